#pragma once

#include "clock.h"
#include "random_generator.h"
#include "runtime.h"

#include <memory>

namespace brelvane {

// The run-time on Qt for the Linux and the Windows desktop: the system clock and the production
// random generator; the beep, the clipboard and modal windows as each has them, what differs in
// a source file of its own (qt_runtime_linux.cpp, qt_runtime_windows.cpp), which the build
// chooses.
class QtRunTime final : public RunTime
{
  public:
    QtRunTime();
    ~QtRunTime() override;
    QtRunTime(const QtRunTime &) = delete;
    QtRunTime &operator=(const QtRunTime &) = delete;

    void Beep() override;
    void ClearClipboard() override;
    void SetClipboardText(const QString &text) override;
    void ShowModal(std::unique_ptr<QDialog> window) override;
    void EndProgram() override;

    float TimeOfDaySeconds() const override;
    std::chrono::year_month_day TodaysDate() const override;
    RandomSource &Random() override;

  private:
    // What the platform keeps for its services, such as the desktop's sound-theme bell.
    struct Platform;

    SystemClock clock_;
    RandomGenerator random_;
    std::unique_ptr<Platform> platform_;
};

} // namespace brelvane
