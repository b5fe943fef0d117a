#pragma once

#include <chrono>

namespace brelvane {

// The clock as the program asks it; tests put a fixed clock in its place.
class Clock
{
  public:
    virtual ~Clock() = default;
    // Local time of day: seconds since midnight, with their fraction.
    virtual float TimeOfDaySeconds() const = 0;
    // Today's local date.
    virtual std::chrono::year_month_day TodaysDate() const = 0;
};

// The machine's clock in its local time zone.
class SystemClock final : public Clock
{
  public:
    float TimeOfDaySeconds() const override;
    std::chrono::year_month_day TodaysDate() const override;
};

} // namespace brelvane
