/*
 * Keeps one constant table pairing each window's design name with a function that builds it.
 * Lookups by name walk this table, and callers listing the windows see the same entries, not
 * copies. The main window must stay first, since position alone sets it apart.
 */
#include "program_windows.h"

#include "about_window.h"
#include "disclaimer_window.h"
#include "lucky_number_window.h"
#include "main_window.h"
#include "odds_calculator.h"
#include "quick_help_window.h"

#include <array>

namespace brelvane {
namespace {

template <typename Window> std::unique_ptr<QWidget> make(RunTime &runTime, QWidget *parent)
{
    // The branch not taken is never instantiated, so a window needs only one of the two
    // constructors.
    if constexpr (std::is_constructible_v<Window, RunTime &, QWidget *>) {
        return std::make_unique<Window>(runTime, parent);
    } else {
        return std::make_unique<Window>(parent);
    }
}

constexpr std::array Windows{
    ProgramWindow{"Form1", &make<MainWindow>},
    ProgramWindow{"Form6", &make<OddsCalculator>},
    ProgramWindow{"Form2", &make<LuckyNumberWindow>},
    ProgramWindow{"Form8", &make<QuickHelpWindow>},
    ProgramWindow{"Form3", &make<AboutWindow>},
    ProgramWindow{"Form5", &make<DisclaimerWindow>},
};

} // namespace

bool ProgramWindow::secondary() const
{
    // Compares addresses, not names: a copy of the first entry would count as secondary.
    return this != &Windows.front();
}

std::span<const ProgramWindow> programWindows()
{
    return Windows;
}

std::unique_ptr<QWidget> makeProgramWindow(QStringView designName, RunTime &runTime,
                                           QWidget *parent)
{
    for (const ProgramWindow &window : Windows) {
        if (designName == QLatin1String(window.designName)) {
            return window.make(runTime, parent);
        }
    }
    // The match is exact and case-sensitive: "form1" ends here with null.
    return nullptr;
}

} // namespace brelvane
