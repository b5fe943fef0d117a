/*
 * Serialises one update into compact JSON bytes for the page. mirrorUpdateJson builds an array
 * from each list and passes every node through nodeJson, which gets its kind from kindName and its
 * two rectangles from rectJson. No state is kept between calls, so the bytes depend on the
 * argument alone. The key names and the order inside the arrays are what the reader must match, so
 * a change here needs the same change there.
 */
#include "mirror_update.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace brelvane {
namespace {

using namespace Qt::StringLiterals;
using Kind = MirrorNode::Kind;

QString kindName(Kind kind)
{
    // There is no default case, so a compiler can warn when a new Kind has no name here.
    switch (kind) {
    case Kind::Window:
        return u"window"_s;
    case Kind::Dialog:
        return u"dialog"_s;
    case Kind::Group:
        return u"group"_s;
    case Kind::Label:
        return u"label"_s;
    case Kind::TextBox:
        return u"textbox"_s;
    case Kind::RadioButton:
        return u"radio"_s;
    case Kind::Button:
        return u"button"_s;
    case Kind::MenuBar:
        return u"menubar"_s;
    case Kind::Menu:
        return u"menu"_s;
    case Kind::MenuItem:
        return u"menuitem"_s;
    case Kind::Separator:
        return u"separator"_s;
    }
    return {};
}

QJsonArray rectJson(const QRect &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QJsonObject nodeJson(const MirrorNode &node)
{
    // Every field is written, false and empty ones too, so a node replaces what was known of it
    // without merging. A field added to MirrorNode must be added here as well: its operator==
    // would notice the change, but the JSON would not carry it.
    return {
        {u"id"_s, static_cast<qint64>(node.id)},
        {u"parent"_s, static_cast<qint64>(node.parent)},
        {u"index"_s, node.index},
        {u"kind"_s, kindName(node.kind)},
        {u"design"_s, node.design},
        {u"name"_s, node.name},
        {u"description"_s, node.description},
        {u"shortcut"_s, node.shortcut},
        {u"rect"_s, rectJson(node.rect)},
        {u"frame"_s, rectJson(node.frame)},
        {u"disabled"_s, node.disabled},
        {u"tabStop"_s, node.tabStop},
        {u"checkable"_s, node.checkable},
        {u"checked"_s, node.checked},
        {u"exclusive"_s, node.exclusive},
        {u"readOnly"_s, node.readOnly},
        {u"rightToLeft"_s, node.rightToLeft},
        {u"number"_s, node.number},
        {u"opensMenu"_s, node.opensMenu},
        {u"expanded"_s, node.expanded},
        {u"closable"_s, node.closable},
        {u"modal"_s, node.modal},
        {u"blocked"_s, node.blocked},
    };
}

} // namespace

QByteArray mirrorUpdateJson(const MirrorUpdate &update)
{
    QJsonArray removed;
    for (const quint32 id : update.removed) {
        // QJsonValue has no constructor for quint32, and int would turn 2147483649 into
        // -2147483647; qint64 holds every id.
        removed.append(static_cast<qint64>(id));
    }
    QJsonArray nodes;
    for (const MirrorNode &node : update.nodes) {
        nodes.append(nodeJson(node));
    }
    QJsonArray texts;
    for (const MirrorUpdate::TextChange &change : update.texts) {
        // The explicit QJsonArray nests each change as one element: id 7, position 2, removed 1
        // and "ab" give [7,2,1,"ab"]. WholeText goes over as -1.
        texts.append(QJsonArray{static_cast<qint64>(change.id), change.position, change.removed,
                                change.inserted});
    }
    QJsonArray selections;
    for (const MirrorUpdate::Selection &selection : update.selections) {
        selections.append(
            QJsonArray{static_cast<qint64>(selection.id), selection.anchor, selection.cursor});
    }
    QJsonObject json{
        {u"removed"_s, removed},
        {u"nodes"_s, nodes},
        {u"texts"_s, texts},
        {u"selections"_s, selections},
    };
    // The key is left out when there is no value, while a focus of 0 is still written, so the two
    // stay distinct.
    if (update.focus.has_value()) {
        json.insert(u"focus"_s, static_cast<qint64>(*update.focus));
    }
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

} // namespace brelvane
