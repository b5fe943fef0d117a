#pragma once

#include "clock.h"
#include "random_generator.h"
#include "runtime.h"

namespace brelvane {

// The run-time on Qt: the application's beep and clipboard, QDialog::exec, the system clock
// and the production random generator.
class QtRunTime final : public RunTime
{
  public:
    void Beep() override;
    void ClearClipboard() override;
    void SetClipboardText(const QString &text) override;
    void ShowModal(QDialog &window) override;
    void EndProgram() override;

    float TimeOfDaySeconds() const override;
    std::chrono::year_month_day TodaysDate() const override;
    RandomSource &Random() override;

  private:
    SystemClock clock_;
    RandomGenerator random_;
};

} // namespace brelvane
