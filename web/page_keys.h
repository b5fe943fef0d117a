#pragma once

#include <QString>
#include <Qt>

namespace brelvane {

// A key as Qt knows it, from a browser's KeyboardEvent: its key (what it stands for, "Tab",
// "F1", "a") and its code (where it is on the keyboard, "KeyA"). Qt::Key_unknown for one Qt has
// no name for, such as a composing keyboard's "Process".
struct PageKey
{
    Qt::Key key = Qt::Key_unknown;
    // What it types, as Qt's key events carry it; none with Control or Meta held.
    QString text;
};
PageKey pageKey(const QString &key, const QString &code, Qt::KeyboardModifiers modifiers);

// A key pressed or let go in one of the page's elements, delivered to the program as a key
// typed on its windows would be: through Qt's own input, where shortcuts, menus' letters and the
// focus chain take it. Whether the program took it; the page then keeps it from the browser.
bool deliverPageKey(bool pressed, const QString &key, const QString &code,
                    Qt::KeyboardModifiers modifiers);

} // namespace brelvane
