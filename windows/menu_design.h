#pragma once

#include <QKeyCombination>
#include <span>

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
    Mark mark = Mark::None;   // whether it carries a check mark, and whether it does at start
    QAction **slot = nullptr; // where the window's code keeps it, if it acts on it
};

// Builds the bar's menus and commands in the order of their entries, in the design's dialog
// face. Call in the constructor of the window's own class, which gives the translations'
// context.
void buildMenuBar(QMenuBar *bar, std::span<const MenuDesign> entries);

} // namespace brelvane
