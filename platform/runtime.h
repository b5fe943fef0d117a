#pragma once

#include "logic/random_source.h"

#include <chrono>
#include <memory>

class QDialog;
class QString;

namespace brelvane {

// What the windows ask of the run-time. The windows receive it instead of reaching for globals,
// so tests can put a recording double in its place.
class RunTime
{
  public:
    virtual ~RunTime() = default;

    virtual void Beep() = 0;
    virtual void ClearClipboard() = 0;
    // Places exactly this plain text on the clipboard, line ends untouched.
    virtual void SetClipboardText(const QString &text) = 0;
    // Shows a window modally and discards it once it has been closed. On a desktop the call
    // returns then; in a browser, where waiting would freeze the page, it returns at once and
    // the window stays modal until it is closed.
    virtual void ShowModal(std::unique_ptr<QDialog> window) = 0;
    // Closes every window and ends the program.
    virtual void EndProgram() = 0;

    virtual float TimeOfDaySeconds() const = 0;
    virtual std::chrono::year_month_day TodaysDate() const = 0;
    // The program's one random source.
    virtual RandomSource &Random() = 0;
};

} // namespace brelvane
