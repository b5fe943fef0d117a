#pragma once

#include "mirror_update.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

class QAccessibleEvent;
class QAccessibleInterface;

namespace brelvane {

// Keeps a page's tree of elements the mirror of Qt's accessibility tree of the program's windows,
// which Qt for WebAssembly gives no browser: each control a screen reader finds on a desktop
// (with its role, name, description, states, text and place) becomes an element of the page,
// and what is done to an element is done to its control. It follows Qt's own accessibility
// events, gathers what they changed while the events under way are handled, and then tells the
// page only what changed; a box's text goes over once and then as its edits. Switches Qt's
// accessibility on, which no platform does in a browser, and takes Qt's accessibility events
// while it lives.
class AccessibleMirror final : public QObject
{
    Q_OBJECT
  public:
    using Sink = std::function<void(const MirrorUpdate &update)>;

    explicit AccessibleMirror(Sink tell, QObject *parent = nullptr);
    ~AccessibleMirror() override;
    AccessibleMirror(const AccessibleMirror &) = delete;
    AccessibleMirror &operator=(const AccessibleMirror &) = delete;

    // What the page's user does to an element, done to its control as the desktop's screen
    // readers do it: presses a button or a menu item, selects an option, opens or closes a menu.
    // A control of a window that a modal window keeps from input does nothing.
    void activate(quint32 id);
    // Closes a window, as its title bar's close box does: the page is the windows' window manager.
    void close(quint32 id);
    // Gives a control the keyboard; the page is told where the keyboard is if Qt keeps it.
    void focus(quint32 id);
    // What was typed into a box's element, in any way (a key, a word an on-screen keyboard
    // commits, a paste): the characters from start to end gave way to text. It reaches the box
    // as an input method's text does, then the box selects from anchor to cursor, as the element
    // does. Where the box then holds another number of characters than the element's
    // lengthAfter (it is read-only), the page is given the box's text.
    void edit(quint32 id, int start, int end, const QString &text, int lengthAfter, int anchor,
              int cursor);
    void select(quint32 id, int anchor, int cursor);
    // A box's whole text, for an element that lost its own.
    QString text(quint32 id) const;

    // Tells the page now what it has not been told yet. Otherwise it is told once the events
    // under way have been handled.
    void flush();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // What the page was last told of an object, and which object it was: an id Qt frees may
    // come back for another.
    struct Known
    {
        MirrorNode node;
        QPointer<QObject> object;
    };

    static void takeEvent(QAccessibleEvent *event);
    void handle(QAccessibleEvent *event);
    void schedule();
    // Every object of the shown windows that the page mirrors, each after its parent.
    void collect(QAccessibleInterface *node, quint32 parent, int &index,
                 std::vector<Known> &found) const;
    MirrorNode describe(QAccessibleInterface *node, quint32 parent, int index) const;
    // The mirrored object a focused object is, or lies in.
    quint32 mirroredFocus(QAccessibleInterface *focused) const;
    void queueText(quint32 id, int position, int removed, const QString &inserted);
    void queueWholeText(quint32 id);

    Sink tell_;
    std::map<quint32, Known> known_;
    std::vector<MirrorUpdate::TextChange> texts_;
    std::map<quint32, MirrorUpdate::Selection> selections_;
    std::optional<quint32> focus_;
    // Where the page was last told the focus is.
    quint32 toldFocus_ = 0;
    bool scheduled_ = false;
    // The box an edit from the page is being made in: what it changes, the page has already.
    quint32 editedFromPage_ = 0;
};

} // namespace brelvane
