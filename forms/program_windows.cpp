/*
 * Keeps one constant table pairing each window's design with a function that builds it, so listing
 * the windows and opening one by name read the same rows.
 */
#include "program_windows.h"

#include "about_window.h"
#include "disclaimer_window.h"
#include "lucky_number_window.h"
#include "main_window.h"
#include "odds_calculator.h"
#include "quick_help_window.h"
#include "window_design.h"

#include <algorithm>
#include <array>

namespace brelvane {
namespace {

template <typename Window> std::unique_ptr<QWidget> make(RunTime &runTime, QWidget *parent)
{
    // A class whose constructor takes the RunTime, as OddsCalculator's does, is given it; one like
    // QuickHelpWindow gets only the parent. The branch not chosen is discarded, so it need not
    // compile for that class.
    if constexpr (std::is_constructible_v<Window, RunTime &, QWidget *>) {
        return std::make_unique<Window>(runTime, parent);
    } else {
        return std::make_unique<Window>(parent);
    }
}

// Rows hold addresses only, so the table is a compile-time constant whatever the designs contain.
constexpr std::array Windows{
    ProgramWindow{&MainWindow::Design, &make<MainWindow>, true},
    ProgramWindow{&OddsCalculator::Design, &make<OddsCalculator>},
    ProgramWindow{&LuckyNumberWindow::Design, &make<LuckyNumberWindow>},
    ProgramWindow{&QuickHelpWindow::Design, &make<QuickHelpWindow>},
    ProgramWindow{&AboutWindow::Design, &make<AboutWindow>},
    ProgramWindow{&DisclaimerWindow::Design, &make<DisclaimerWindow>},
};

// The main window first, and only it.
static_assert(Windows.front().mainWindow &&
              std::count_if(Windows.begin(), Windows.end(),
                            [](const ProgramWindow &window) { return window.mainWindow; }) == 1);

} // namespace

const char *ProgramWindow::designName() const
{
    return design->name;
}

std::span<const ProgramWindow> programWindows()
{
    // The span views the static table, so it stays valid after the call.
    return Windows;
}

std::unique_ptr<QWidget> makeProgramWindow(QStringView designName, RunTime &runTime,
                                           QWidget *parent)
{
    for (const ProgramWindow &window : Windows) {
        // The match is exact, case included: "form6" does not find "Form6".
        if (designName == QLatin1String(window.designName())) {
            return window.make(runTime, parent);
        }
    }
    return nullptr;
}

} // namespace brelvane
