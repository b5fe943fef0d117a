/*
 * Creates the Qt run-time and serves time, date and random numbers from the clock and generator it
 * owns. Ending the program closes its windows before quitting the event loop.
 */
#include "qt_runtime.h"

#include "platform_runtime.h"

#include <QApplication>

namespace brelvane {

std::unique_ptr<RunTime> makePlatformRunTime()
{
    return std::make_unique<QtRunTime>();
}

void QtRunTime::EndProgram()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

float QtRunTime::TimeOfDaySeconds() const
{
    return clock_.TimeOfDaySeconds();
}

std::chrono::year_month_day QtRunTime::TodaysDate() const
{
    return clock_.TodaysDate();
}

RandomSource &QtRunTime::Random()
{
    return random_;
}

} // namespace brelvane
