/*
 * Takes one reading of the system clock per call and splits it into local calendar fields and a
 * fraction of a second, from which the time of day or the date is built.
 */
#include "clock.h"

#include "local_time.h"

#include <ctime>

namespace brelvane {
namespace {

struct LocalNow
{
    std::tm fields{};
    double fraction = 0; // of the current second
};

LocalNow ReadLocalNow()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    // Rounding down, not towards zero, keeps the fraction from 0 to below 1.
    const auto wholeSeconds = floor<seconds>(now);
    const std::time_t time = system_clock::to_time_t(wholeSeconds);
    LocalNow local;
    local.fields = localTime(time);
    local.fraction = duration<double>(now - wholeSeconds).count();
    return local;
}

} // namespace

float SystemClock::TimeOfDaySeconds() const
{
    const LocalNow now = ReadLocalNow();
    // 13:30:15.25 gives 46800 + 1800 + 15 + 0.25 = 48615.25.
    const double seconds =
        now.fields.tm_hour * 3600.0 + now.fields.tm_min * 60.0 + now.fields.tm_sec + now.fraction;
    return static_cast<float>(seconds);
}

std::chrono::year_month_day SystemClock::TodaysDate() const
{
    const LocalNow now = ReadLocalNow();
    return std::chrono::year{now.fields.tm_year + 1900} /
           std::chrono::month{static_cast<unsigned>(now.fields.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(now.fields.tm_mday)};
}

} // namespace brelvane
