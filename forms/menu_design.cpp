#include "menu_design.h"

#include "design/faces.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace brelvane {

BuiltMenu buildMenuBar(QMenuBar *bar, CheckedMenu checkedEntries)
{
    const char *const context = bar->window()->metaObject()->className();
    // The menus in the design's dialog face, as every other text of the window, not in the
    // desktop's menu font: the bar keeps its height and the window its size.
    bar->setFont(design::font(design::DialogFace));

    QMenu *menu = nullptr;
    std::vector<QAction *> actions;
    for (const MenuDesign &entry : checkedEntries.entries) {
        const QString caption = entry.caption != nullptr
                                    ? QCoreApplication::translate(context, entry.caption)
                                    : QString();
        QAction *action = nullptr;
        switch (entry.kind) {
        case MenuDesign::Kind::Menu:
            menu = bar->addMenu(caption);
            menu->setObjectName(QLatin1String(entry.name));
            menu->setFont(bar->font());
            // Screen readers name a menu by its caption, without the access letter.
            menu->setAccessibleName(QString(caption).remove(u'&'));
            action = menu->menuAction();
            break;
        case MenuDesign::Kind::Item:
            action = menu->addAction(caption);
            break;
        case MenuDesign::Kind::Separator:
            action = menu->addSeparator();
            break;
        case MenuDesign::Kind::Command:
            action = bar->addAction(caption);
            menu = nullptr;
            break;
        }
        // A menu's item in the bar bears the menu's name too.
        action->setObjectName(QLatin1String(entry.name));
        if (entry.shortcut != QKeyCombination()) {
            action->setShortcut(entry.shortcut);
        }
        if (entry.mark != MenuDesign::Mark::None) {
            action->setCheckable(true);
            action->setChecked(entry.mark == MenuDesign::Mark::On);
        }
        actions.push_back(action);
    }
    return BuiltMenu(std::move(actions));
}

} // namespace brelvane
