#include "accessible_mirror.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QScreen>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <algorithm>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace brelvane {
namespace {

using Kind = MirrorNode::Kind;

// Qt calls its update handler without a context: the one mirror is reached from it through this.
AccessibleMirror *theMirror = nullptr;
QAccessible::UpdateHandler earlierHandler = nullptr;

// What the page makes of each role the program's windows hold. An object of another role, such
// as a window's client area, is no element of its own: what it holds lies in its parent's.
// A notification is told through the page's live region, not mirrored.
constexpr std::pair<QAccessible::Role, Kind> KindOfRole[] = {
    {QAccessible::Window, Kind::Window},        {QAccessible::Dialog, Kind::Dialog},
    {QAccessible::Grouping, Kind::Group},       {QAccessible::StaticText, Kind::Label},
    {QAccessible::EditableText, Kind::TextBox}, {QAccessible::RadioButton, Kind::RadioButton},
    {QAccessible::PushButton, Kind::Button},    {QAccessible::Button, Kind::Button},
    {QAccessible::MenuBar, Kind::MenuBar},      {QAccessible::PopupMenu, Kind::Menu},
    {QAccessible::MenuItem, Kind::MenuItem},    {QAccessible::Separator, Kind::Separator},
};

std::optional<Kind> kindOf(QAccessibleInterface *node)
{
    const QAccessible::Role role = node->role();
    const auto *const found =
        std::find_if(std::begin(KindOfRole), std::end(KindOfRole),
                     [role](const auto &entry) { return entry.first == role; });
    if (found == std::end(KindOfRole)) {
        return std::nullopt;
    }
    return found->second;
}

quint32 idOf(QAccessibleInterface *node)
{
    return node != nullptr ? QAccessible::uniqueId(node) : 0;
}

QWidget *widgetOf(QAccessibleInterface *node)
{
    return node != nullptr && node->object() != nullptr && node->object()->isWidgetType()
               ? static_cast<QWidget *>(node->object())
               : nullptr;
}

// The window a control is in: the one its widget is in, or, for a menu item, its menu's.
QWidget *windowOf(QAccessibleInterface *node)
{
    for (; node != nullptr; node = node->parent()) {
        if (QWidget *const widget = widgetOf(node)) {
            return widget->window();
        }
    }
    return nullptr;
}

// Whether a modal window keeps a window from input, as it keeps the mouse and the keyboard.
bool isBlocked(const QWidget *window)
{
    const QWidget *const modal = QApplication::activeModalWidget();
    return window != nullptr && modal != nullptr && window != modal &&
           !modal->isAncestorOf(window) && !window->isAncestorOf(modal);
}

// A box's selection as the page keeps it: from its anchor to its cursor.
std::pair<int, int> selectionOf(const QAccessibleTextInterface &text)
{
    const int cursor = text.cursorPosition();
    if (text.selectionCount() == 0) {
        return {cursor, cursor};
    }
    int start = 0;
    int end = 0;
    text.selection(0, &start, &end);
    return {cursor == start ? end : start, cursor};
}

// A menu's command closes the open menus first, as a click on it does.
void closeMenus()
{
    while (QWidget *const popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

} // namespace

AccessibleMirror::AccessibleMirror(Sink tell, QObject *parent)
    : QObject(parent)
    , tell_(std::move(tell))
{
    Q_ASSERT(theMirror == nullptr);
    theMirror = this;
    // No platform switches accessibility on in a browser: without it, Qt's widgets tell nothing.
    if (QPlatformAccessibility *const platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        platform->setActive(true);
    }
    earlierHandler = QAccessible::installUpdateHandler(&AccessibleMirror::takeEvent);
    QCoreApplication::instance()->installEventFilter(this);
    schedule();
}

AccessibleMirror::~AccessibleMirror()
{
    QAccessible::installUpdateHandler(earlierHandler);
    theMirror = nullptr;
    if (QCoreApplication *const application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

void AccessibleMirror::takeEvent(QAccessibleEvent *event)
{
    if (theMirror != nullptr) {
        theMirror->handle(event);
    }
}

void AccessibleMirror::handle(QAccessibleEvent *event)
{
    const quint32 id = idOf(event->accessibleInterface());
    const bool fromPage = id != 0 && id == editedFromPage_;
    switch (event->type()) {
    case QAccessible::TextInserted:
        if (!fromPage) {
            const auto *const inserted = static_cast<QAccessibleTextInsertEvent *>(event);
            queueText(id, inserted->changePosition(), 0, inserted->textInserted());
        }
        break;
    case QAccessible::TextRemoved:
        if (!fromPage) {
            const auto *const removed = static_cast<QAccessibleTextRemoveEvent *>(event);
            queueText(id, removed->changePosition(),
                      static_cast<int>(removed->textRemoved().size()), {});
        }
        break;
    case QAccessible::TextUpdated:
        if (!fromPage) {
            const auto *const updated = static_cast<QAccessibleTextUpdateEvent *>(event);
            queueText(id, updated->changePosition(),
                      static_cast<int>(updated->textRemoved().size()), updated->textInserted());
        }
        break;
    case QAccessible::TextCaretMoved:
        if (!fromPage) {
            const int cursor = static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition();
            selections_[id] = {id, cursor, cursor};
        }
        break;
    case QAccessible::TextSelectionChanged:
        if (!fromPage) {
            const auto *const selection = static_cast<QAccessibleTextSelectionEvent *>(event);
            const int cursor = selection->cursorPosition();
            const int anchor = cursor == selection->selectionStart() ? selection->selectionEnd()
                                                                     : selection->selectionStart();
            selections_[id] = {id, anchor, cursor};
        }
        break;
    case QAccessible::Focus:
        focus_ = id;
        break;
    default:
        // Anything else may change what the page shows of a window: it is read afresh.
        break;
    }
    schedule();
}

bool AccessibleMirror::eventFilter(QObject *watched, QEvent *event)
{
    // What moves or changes a control without an accessibility event of its own: a window
    // dragged or placed, a menu's command changed while its menu is shut, a window blocked.
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            schedule();
        }
        break;
    case QEvent::ActionChanged:
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked:
        schedule();
        break;
    default:
        break;
    }
    return false;
}

void AccessibleMirror::schedule()
{
    if (!scheduled_) {
        scheduled_ = true;
        QMetaObject::invokeMethod(this, &AccessibleMirror::flush, Qt::QueuedConnection);
    }
}

void AccessibleMirror::queueText(quint32 id, int position, int removed, const QString &inserted)
{
    // An empty row written empty again changes nothing.
    if (removed == 0 && inserted.isEmpty()) {
        return;
    }
    texts_.push_back({id, position, removed, inserted});
}

void AccessibleMirror::queueWholeText(quint32 id)
{
    texts_.push_back({id, 0, MirrorUpdate::TextChange::WholeText, text(id)});
}

void AccessibleMirror::collect(QAccessibleInterface *node, quint32 parent, int &index,
                               std::vector<Known> &found) const
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *const child = node->child(i);
        if (child == nullptr || !child->isValid() || child->state().invisible) {
            continue;
        }
        if (const std::optional<Kind> kind = kindOf(child); !kind.has_value()) {
            // What it holds takes its place among its siblings.
            if (child->role() != QAccessible::Notification) {
                collect(child, parent, index, found);
            }
            continue;
        }
        found.push_back({describe(child, parent, index++), child->object()});
        int childIndex = 0;
        collect(child, found.back().node.id, childIndex, found);
    }
}

MirrorNode AccessibleMirror::describe(QAccessibleInterface *node, quint32 parent, int index) const
{
    const QAccessible::State state = node->state();
    MirrorNode mirrored;
    mirrored.id = idOf(node);
    mirrored.parent = parent;
    mirrored.index = index;
    mirrored.kind = *kindOf(node);
    if (const QObject *const object = node->object()) {
        mirrored.design = object->objectName();
    }
    mirrored.name = node->text(QAccessible::Name);
    mirrored.description = node->text(QAccessible::Description);
    // Said the same in every language: the page names keys as the web does.
    mirrored.shortcut =
        QKeySequence::fromString(node->text(QAccessible::Accelerator), QKeySequence::NativeText)
            .toString(QKeySequence::PortableText);
    const QPoint screen = QGuiApplication::primaryScreen()->geometry().topLeft();
    // A widget where it is drawn, all of it: Qt tells an option button's place as where the
    // style would put a one-line caption, and this program's option buttons wrap theirs.
    const QWidget *const drawn = widgetOf(node);
    mirrored.rect =
        (drawn != nullptr ? QRect(drawn->mapToGlobal(QPoint()), drawn->size()) : node->rect())
            .translated(-screen);
    mirrored.disabled = state.disabled;
    mirrored.checkable = state.checkable;
    mirrored.checked = state.checked;
    mirrored.readOnly = state.readOnly || (mirrored.kind == Kind::TextBox && !state.editable);
    if (const QWidget *const widget = widgetOf(node)) {
        mirrored.tabStop = widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0;
        mirrored.rightToLeft = widget->layoutDirection() == Qt::RightToLeft;
        mirrored.number = mirrored.kind == Kind::TextBox &&
                          (widget->inputMethodHints() & (Qt::ImhPreferNumbers | Qt::ImhDigitsOnly |
                                                         Qt::ImhFormattedNumbersOnly)) != 0;
        if (mirrored.kind == Kind::Window || mirrored.kind == Kind::Dialog) {
            mirrored.frame = widget->frameGeometry().translated(-screen);
            const Qt::WindowFlags flags = widget->windowFlags();
            mirrored.closable = !flags.testFlag(Qt::CustomizeWindowHint) ||
                                flags.testFlag(Qt::WindowCloseButtonHint);
            mirrored.modal = widget->isModal();
            mirrored.blocked = isBlocked(widget);
        }
    }
    if (mirrored.kind == Kind::MenuItem) {
        const auto *const action = qobject_cast<const QAction *>(node->object());
        mirrored.exclusive = action != nullptr && action->actionGroup() != nullptr &&
                             action->actionGroup()->isExclusive();
        QAccessibleInterface *const menu = node->childCount() > 0 ? node->child(0) : nullptr;
        mirrored.opensMenu = menu != nullptr;
        mirrored.expanded = menu != nullptr && !menu->state().invisible;
    }
    return mirrored;
}

quint32 AccessibleMirror::mirroredFocus(QAccessibleInterface *focused) const
{
    for (QAccessibleInterface *node = focused; node != nullptr; node = node->parent()) {
        if (const auto known = known_.find(idOf(node)); known != known_.end()) {
            return known->first;
        }
        if (node->role() == QAccessible::Application) {
            break;
        }
    }
    return 0;
}

void AccessibleMirror::flush()
{
    scheduled_ = false;
    std::vector<Known> found;
    int index = 0;
    if (QAccessibleInterface *const application =
            QAccessible::queryAccessibleInterface(QCoreApplication::instance())) {
        collect(application, 0, index, found);
    }
    // A menu that pops up on its own (a box's menu) is none of the application's windows, as Qt
    // tells them: the page is given it as a window of its own, as a screen reader is told of it.
    if (QWidget *const popup = QApplication::activePopupWidget();
        popup != nullptr && std::none_of(found.begin(), found.end(), [popup](const Known &known) {
            return known.object == popup;
        })) {
        if (QAccessibleInterface *const menu = QAccessible::queryAccessibleInterface(popup);
            menu != nullptr && kindOf(menu) == Kind::Menu) {
            found.push_back({describe(menu, 0, index++), popup});
            int childIndex = 0;
            collect(menu, found.back().node.id, childIndex, found);
        }
    }

    MirrorUpdate update;
    std::map<quint32, Known> now;
    std::vector<quint32> added;
    for (Known &entry : found) {
        const quint32 id = entry.node.id;
        const auto before = known_.find(id);
        const bool same = before != known_.end() && before->second.object == entry.object &&
                          before->second.node.kind == entry.node.kind;
        if (before != known_.end() && !same) {
            update.removed.push_back(id);
        }
        if (!same) {
            added.push_back(id);
            update.nodes.push_back(entry.node);
        } else if (!(before->second.node == entry.node)) {
            update.nodes.push_back(entry.node);
        }
        now.emplace(id, std::move(entry));
    }
    for (const auto &[id, known] : known_) {
        if (!now.contains(id)) {
            update.removed.push_back(id);
        }
    }
    known_ = std::move(now);

    // A box new to the page comes with its whole text and its selection as they are now, which
    // hold every edit made before it was told.
    const auto isNew = [&added](quint32 id) {
        return std::find(added.begin(), added.end(), id) != added.end();
    };
    for (MirrorUpdate::TextChange &change : texts_) {
        if (known_.contains(change.id) && !isNew(change.id)) {
            update.texts.push_back(std::move(change));
        }
    }
    texts_.clear();
    for (const quint32 id : added) {
        if (known_.at(id).node.kind != Kind::TextBox) {
            continue;
        }
        queueWholeText(id);
        update.texts.push_back(std::move(texts_.back()));
        texts_.clear();
        if (const QAccessibleTextInterface *const text =
                QAccessible::accessibleInterface(id)->textInterface()) {
            const auto [anchor, cursor] = selectionOf(*text);
            selections_[id] = {id, anchor, cursor};
        }
    }
    for (const auto &[id, selection] : selections_) {
        if (known_.contains(id)) {
            update.selections.push_back(selection);
        }
    }
    selections_.clear();
    if (focus_.has_value()) {
        if (const quint32 focused = mirroredFocus(QAccessible::accessibleInterface(*focus_))) {
            update.focus = focused;
        }
        focus_.reset();
    }
    // The page is told where Qt's focus is from the first, and again where the page's went with
    // its element (a window that closed): Qt's may have come back to where it was without an
    // event of its own.
    if (!update.focus.has_value() && !known_.contains(toldFocus_)) {
        QWidget *const focused = QApplication::focusWidget() != nullptr
                                     ? QApplication::focusWidget()
                                     : QApplication::activeWindow();
        if (const quint32 id = mirroredFocus(QAccessible::queryAccessibleInterface(focused))) {
            update.focus = id;
        }
    }
    if (update.focus.has_value()) {
        toldFocus_ = *update.focus;
    }
    if (!update.isEmpty()) {
        tell_(update);
    }
}

void AccessibleMirror::activate(quint32 id)
{
    QAccessibleInterface *const control = QAccessible::accessibleInterface(id);
    if (control == nullptr || !known_.contains(id) || isBlocked(windowOf(control))) {
        return;
    }
    QAccessibleActionInterface *const actions = control->actionInterface();
    const QStringList names = actions != nullptr ? actions->actionNames() : QStringList();
    if (names.isEmpty()) {
        return;
    }
    QAccessibleInterface *const container = control->parent();
    if (control->role() == QAccessible::MenuItem && container != nullptr &&
        container->role() == QAccessible::PopupMenu &&
        names.first() != QAccessibleActionInterface::showMenuAction()) {
        closeMenus();
    }
    actions->doAction(names.first());
}

void AccessibleMirror::close(quint32 id)
{
    QWidget *const window = widgetOf(QAccessible::accessibleInterface(id));
    if (window != nullptr && known_.contains(id) && window->isWindow() && !isBlocked(window)) {
        window->close();
    }
}

void AccessibleMirror::focus(quint32 id)
{
    QAccessibleInterface *const control = QAccessible::accessibleInterface(id);
    QWidget *const widget = widgetOf(control);
    if (widget == nullptr || !known_.contains(id) || widget->hasFocus()) {
        return;
    }
    if (isBlocked(widget->window()) || widget->focusPolicy() == Qt::NoFocus) {
        // Qt keeps the keyboard where it is: the page follows it back.
        focus_ = idOf(QAccessible::queryAccessibleInterface(QApplication::focusWidget()));
        schedule();
        return;
    }
    widget->window()->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
}

void AccessibleMirror::edit(quint32 id, int start, int end, const QString &text, int lengthAfter,
                            int anchor, int cursor)
{
    QAccessibleInterface *const box = QAccessible::accessibleInterface(id);
    QAccessibleTextInterface *const boxText = box != nullptr ? box->textInterface() : nullptr;
    QWidget *const widget = widgetOf(box);
    if (boxText == nullptr || widget == nullptr || !known_.contains(id)) {
        return;
    }
    if (!isBlocked(widget->window())) {
        const int size = boxText->characterCount();
        start = std::clamp(start, 0, size);
        end = std::clamp(end, start, size);
        editedFromPage_ = id;
        if (!widget->hasFocus()) {
            widget->setFocus(Qt::OtherFocusReason);
        }
        boxText->setCursorPosition(start);
        QInputMethodEvent typed;
        typed.setCommitString(text, 0, end - start);
        QCoreApplication::sendEvent(widget, &typed);
        editedFromPage_ = 0;
    }
    if (boxText->characterCount() != lengthAfter) {
        queueWholeText(id);
        schedule();
        return;
    }
    select(id, anchor, cursor);
}

void AccessibleMirror::select(quint32 id, int anchor, int cursor)
{
    QAccessibleInterface *const box = QAccessible::accessibleInterface(id);
    QAccessibleTextInterface *const boxText = box != nullptr ? box->textInterface() : nullptr;
    if (boxText == nullptr || !known_.contains(id)) {
        return;
    }
    if (selectionOf(*boxText) == std::pair(anchor, cursor)) {
        return;
    }
    editedFromPage_ = id;
    if (anchor == cursor) {
        boxText->setCursorPosition(cursor);
    } else {
        boxText->setSelection(0, anchor, cursor);
    }
    editedFromPage_ = 0;
}

QString AccessibleMirror::text(quint32 id) const
{
    QAccessibleInterface *const box = QAccessible::accessibleInterface(id);
    const QAccessibleTextInterface *const boxText = box != nullptr ? box->textInterface() : nullptr;
    return boxText != nullptr ? boxText->text(0, boxText->characterCount()) : QString();
}

} // namespace brelvane
