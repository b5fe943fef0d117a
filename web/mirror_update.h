#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace brelvane {

// An accessible object of the program's windows as the page mirrors it: one element of the
// page's tree, with what a screen reader tells of it.
struct MirrorNode
{
    // What the page makes of an object, from its accessible role.
    enum class Kind
    {
        Window,
        Dialog,
        Group,
        Label,
        TextBox,
        RadioButton,
        Button,
        MenuBar,
        Menu,
        MenuItem,
        Separator,
    };

    quint32 id = 0;
    // The mirrored object it lies in; 0 for a window.
    quint32 parent = 0;
    // Its place among its parent's mirrored objects.
    int index = 0;
    Kind kind = Kind::Group;
    // Its name in the design (its objectName: "Text1", a menu item's "prob"), by which the page's
    // tests find it in every language; empty for what the design does not name.
    QString design;
    QString name;
    QString description;
    // The key that does what it does ("F1"), where it has one.
    QString shortcut;
    // Where it is drawn on the program's screen, in the page's pixels; for a window, its client
    // area, and its frame with the title bar too.
    QRect rect;
    QRect frame;
    bool disabled = false;
    // Whether the Tab key stops at it.
    bool tabStop = false;
    bool checkable = false;
    bool checked = false;
    // A checkable menu item of a group in which only one is checked.
    bool exclusive = false;
    bool readOnly = false;
    // Its text runs right to left, as the program's windows in Hebrew do; a result row's games
    // run left to right in every language.
    bool rightToLeft = false;
    // A box a number is typed into: a phone's keyboard offers digits.
    bool number = false;
    // A menu item that opens a menu, and whether that menu is open.
    bool opensMenu = false;
    bool expanded = false;
    // A window with a close box in its title bar.
    bool closable = false;
    // A window that keeps the others from input while it is open, and a window kept so.
    bool modal = false;
    bool blocked = false;

    bool operator==(const MirrorNode &) const = default;
};

// What changed in the program's windows since the page was last told, in the order the page
// applies it: objects that went, objects new or changed (each after the one it lies in), the
// boxes' texts, their selections, then the focus.
struct MirrorUpdate
{
    // A box's text changed: at a position, a number of characters gave way to others. A new box
    // comes with its whole text (WholeText characters replaced).
    struct TextChange
    {
        static constexpr int WholeText = -1;
        quint32 id = 0;
        int position = 0;
        int removed = 0;
        QString inserted;
        bool operator==(const TextChange &) const = default;
    };
    // A box's selection, from its anchor to its cursor (the same for none).
    struct Selection
    {
        quint32 id = 0;
        int anchor = 0;
        int cursor = 0;
        bool operator==(const Selection &) const = default;
    };

    std::vector<quint32> removed;
    std::vector<MirrorNode> nodes;
    std::vector<TextChange> texts;
    std::vector<Selection> selections;
    std::optional<quint32> focus;

    bool isEmpty() const
    {
        return removed.empty() && nodes.empty() && texts.empty() && selections.empty() &&
               !focus.has_value();
    }
};

// An update as the page reads it: a JSON object of the same fields, each node's kind by its
// name ("textbox"), a rectangle as [left, top, width, height], a text change as [id, position,
// removed, inserted], a selection as [id, anchor, cursor]. Texts stay texts: the page sets them
// as values and text content, never as markup.
QByteArray mirrorUpdateJson(const MirrorUpdate &update);

} // namespace brelvane
