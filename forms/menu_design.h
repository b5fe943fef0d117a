#pragma once

#include <QKeyCombination>
#include <span>
#include <string_view>
#include <vector>

class QAction;
class QMenuBar;

namespace brelvane {

// One entry of a menu bar's design. A menu holds the items and separators that follow it, up
// to the next entry on the bar itself.
struct MenuDesign
{
    enum class Kind
    {
        Menu,      // on the bar: opens its menu
        Item,      // in the menu above it
        Separator, // in the menu above it
        Command,   // on the bar itself, with no menu of its own
    };
    enum class Mark
    {
        None,
        Off,
        On,
    };

    const char *name; // the design name, its object name: "lohi"
    Kind kind;
    const char *caption = nullptr; // "&" marks the access letter
    QKeyCombination shortcut = {};
    Mark mark = Mark::None; // whether it carries a check mark, and whether it does at start
};

// A menu bar's entries, checked as the window is compiled (checkedMenu() makes it, and nothing
// else can). An entry that is wrong fails the build: an item or a separator before any menu, or
// after a command on the bar; two entries of one name; a check mark on what is no item.
class CheckedMenu
{
  public:
    std::span<const MenuDesign> entries;

  private:
    consteval explicit CheckedMenu(std::span<const MenuDesign> checkedEntries)
        : entries(checkedEntries)
    {}
    template <std::size_t N>
    friend consteval CheckedMenu checkedMenu(const MenuDesign (&entries)[N]);
};

// A failed check names its fault where the compiler stops: at the throw below that fails.
template <std::size_t N> consteval CheckedMenu checkedMenu(const MenuDesign (&entries)[N])
{
    bool inMenu = false;
    for (std::size_t entry = 0; entry < N; ++entry) {
        const MenuDesign &design = entries[entry];
        for (std::size_t other = 0; other < entry; ++other) {
            if (std::string_view(entries[other].name) == std::string_view(design.name)) {
                throw "two entries have one name";
            }
        }
        switch (design.kind) {
        case MenuDesign::Kind::Menu:
            inMenu = true;
            break;
        case MenuDesign::Kind::Command:
            inMenu = false;
            break;
        case MenuDesign::Kind::Item:
        case MenuDesign::Kind::Separator:
            if (!inMenu) {
                throw "an item or a separator stands in no menu";
            }
            break;
        }
        if (design.mark != MenuDesign::Mark::None && design.kind != MenuDesign::Kind::Item) {
            throw "only an item carries a check mark";
        }
    }
    return CheckedMenu(entries);
}

// An entry the window's code acts on, found by its design name as the window is compiled: a
// name no entry has fails the build.
struct KeptAction
{
    std::size_t entry;
};

template <std::size_t N>
consteval KeptAction keptAction(const MenuDesign (&entries)[N], std::string_view name)
{
    for (std::size_t entry = 0; entry < N; ++entry) {
        if (std::string_view(entries[entry].name) == name) {
            return {entry};
        }
    }
    throw "no entry has the name of the action kept";
}

// The actions a menu bar was built with, one for each entry.
class BuiltMenu
{
  public:
    explicit BuiltMenu(std::vector<QAction *> actions)
        : actions_(std::move(actions))
    {}

    QAction *get(KeptAction action) const { return actions_.at(action.entry); }

  private:
    std::vector<QAction *> actions_;
};

// Builds the bar's menus and commands in the order of their entries, in the design's dialog
// face. Call in the constructor of the window's own class, which gives the translations'
// context.
BuiltMenu buildMenuBar(QMenuBar *bar, CheckedMenu entries);

} // namespace brelvane
