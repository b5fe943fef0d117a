/*
 * Maps a design name to a newly built window by exact, case-sensitive comparison, and hands it to
 * the caller as an owned plain QWidget, so reaching a concrete window's own members takes a cast.
 */
#pragma once

#include "platform/runtime.h"
#include "windows/about_window.h"
#include "windows/disclaimer_window.h"
#include "windows/lucky_number_window.h"
#include "windows/main_window.h"
#include "windows/odds_calculator.h"
#include "windows/quick_help_window.h"

#include <QString>
#include <memory>

namespace brelvane::testing {

// A window of the program by its design name, built as its opening builds it.
inline std::unique_ptr<QWidget> makeWindow(const QString &design, RunTime &runTime)
{
    if (design == QLatin1String("Form1")) {
        return std::make_unique<MainWindow>(runTime);
    }
    if (design == QLatin1String("Form2")) {
        return std::make_unique<LuckyNumberWindow>(runTime);
    }
    if (design == QLatin1String("Form6")) {
        return std::make_unique<OddsCalculator>(runTime);
    }
    // From here on the windows are built without runTime.
    if (design == QLatin1String("Form8")) {
        return std::make_unique<QuickHelpWindow>();
    }
    if (design == QLatin1String("Form3")) {
        return std::make_unique<AboutWindow>();
    }
    if (design == QLatin1String("Form5")) {
        return std::make_unique<DisclaimerWindow>();
    }
    // An unmatched name, such as "form1" in lower case, gives null, so check the result before
    // use.
    return nullptr;
}

} // namespace brelvane::testing
