#pragma once

#include <chrono>

namespace brelvane {

// The machine's clock in its local time zone. Windows ask the RunTime for the time, which tests
// replace as a whole.
class SystemClock final
{
  public:
    // Local time of day: seconds since midnight, with their fraction.
    float TimeOfDaySeconds() const;
    // Today's local date.
    std::chrono::year_month_day TodaysDate() const;
};

} // namespace brelvane
