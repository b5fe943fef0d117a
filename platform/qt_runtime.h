#pragma once

#include "clock.h"
#include "random_generator.h"
#include "runtime.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include "sound_theme_bell.h"
#endif

namespace brelvane {

// The run-time on Qt: the beep (the window system's bell, or the desktop's bell sound where the
// window system has none), the application's clipboard, QDialog::exec, the system clock and the
// production random generator.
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
#ifndef Q_OS_WIN
    SoundThemeBell bell_;
#endif
};

} // namespace brelvane
