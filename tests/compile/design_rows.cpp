// Design rows that are wrong, each of which must fail to build (tests/compile/CMakeLists.txt
// builds this file once for each, with its name defined, and once with none, which must build).
#include "forms/menu_design.h"
#include "forms/window_design.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>

namespace brelvane {
namespace {

using Kind = ControlKind;
using Menu = MenuDesign::Kind;

// checked takes the window's class as its template argument. This class and the next differ only
// in their base, so the same closing button row builds here and fails there.
class SomeDialog : public QDialog
{
};

class SomeMainWindow : public QMainWindow
{
};

// Nothing calls this function. The rows are judged while the compiler works out the constexpr
// variables, so building it is the whole test. The maybe_unused marks keep a warning about an
// unused name from failing a build in place of the bad row.
[[maybe_unused]] void designs()
{
#if defined(TEXT_BOX_KEPT_AS_A_LABEL)
    // The array is static so that it has a fixed address, which a constexpr result may refer to.
    static constexpr ControlDesign controls[]{{.name = "Text1", .kind = Kind::TextBox}};
    // The row says TextBox and the caller asks for a QLabel; the last branch asks for the same
    // name as a TextBox and builds.
    [[maybe_unused]] constexpr auto box = kept<QLabel>(controls, "Text1");
#elif defined(LOCKED_LABEL)
    static constexpr ControlDesign controls[]{
        {.name = "Label1", .kind = Kind::Label, .traits = Trait::Locked}};
    [[maybe_unused]] constexpr auto rows = checked<SomeDialog>(controls);
#elif defined(CLOSING_BUTTON_OUTSIDE_A_DIALOG)
    static constexpr ControlDesign controls[]{
        {.name = "Command1", .kind = Kind::CommandButton, .traits = Trait::ClosesWindow}};
    [[maybe_unused]] constexpr auto rows = checked<SomeMainWindow>(controls);
#elif defined(FRAME_NAMED_BEFORE_ITS_ROW)
    // Order is the only mistake here: both rows return in the last branch with Frame1 first.
    static constexpr ControlDesign controls[]{
        {.name = "Option1", .kind = Kind::OptionButton, .frame = "Frame1"},
        {.name = "Frame1", .kind = Kind::Frame}};
    [[maybe_unused]] constexpr auto rows = checked<SomeDialog>(controls);
#elif defined(ITEM_BEFORE_ANY_MENU)
    static constexpr MenuDesign entries[]{{.name = "clip", .kind = Menu::Item},
                                          {.name = "F", .kind = Menu::Menu}};
    [[maybe_unused]] constexpr auto menu = checkedMenu(entries);
#else
    // The same rows set right build.
    static constexpr ControlDesign controls[]{
        {.name = "Frame1", .kind = Kind::Frame},
        {.name = "Option1", .kind = Kind::OptionButton, .frame = "Frame1"},
        {.name = "Text1", .kind = Kind::TextBox, .traits = Trait::Locked},
        {.name = "Label1", .kind = Kind::Label, .traits = Trait::Centred},
        {.name = "Command1", .kind = Kind::CommandButton, .traits = Trait::ClosesWindow}};
    [[maybe_unused]] constexpr auto box = kept<TextBox>(controls, "Text1");
    [[maybe_unused]] constexpr auto rows = checked<SomeDialog>(controls);
    static constexpr MenuDesign entries[]{{.name = "F", .kind = Menu::Menu},
                                          {.name = "clip", .kind = Menu::Item}};
    [[maybe_unused]] constexpr auto menu = checkedMenu(entries);
    // Looks up the item by name in the entries just checked, so this lookup must build too.
    [[maybe_unused]] constexpr auto copy = keptAction(entries, "clip");
#endif
}

} // namespace
} // namespace brelvane
