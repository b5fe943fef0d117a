#pragma once

#include "platform/clock.h"
#include "platform/random_generator.h"
#include "platform/runtime.h"

#include <memory>

namespace brelvane {

// The run-time in a browser page: the system clock and the production random generator as on a
// desktop; the beep and the clipboard through the page (web/page.js), and windows that are modal
// without holding the browser. Beside them, what a page does for the windows where a desktop's
// window manager and screen readers would: it places the windows in the page, mirrors them for
// the browser's screen readers and tells them results, and learns when the program is ready and
// when it has ended.
class PageRunTime final : public RunTime
{
  public:
    PageRunTime();
    ~PageRunTime() override;
    PageRunTime(const PageRunTime &) = delete;
    PageRunTime &operator=(const PageRunTime &) = delete;

    void Beep() override;
    void ClearClipboard() override;
    void SetClipboardText(const QString &text) override;
    void ShowModal(std::unique_ptr<QDialog> window) override;
    void EndProgram() override;

    float TimeOfDaySeconds() const override;
    std::chrono::year_month_day TodaysDate() const override;
    RandomSource &Random() override;

  private:
    struct PageServices;

    SystemClock clock_;
    RandomGenerator random_;
    std::unique_ptr<PageServices> services_;
};

} // namespace brelvane
