#pragma once

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

namespace brelvane::testing {

// What a user does to a line of text, as a script of steps that reads as the user's words:
//   "type:abc"              the keys of a text typed one by one
//   "Ctrl+Shift+Left"       a key as a key sequence names it
//   "commit:ab", "preedit:ab"  an input method committing or composing a text
//   "commit-replacing:-1:1:ab"  an input method committing a text in place of the characters
//                           from a distance from the cursor, as many as given
//   "context-menu"          the context menu asked for, and closed if it opens
//   "click:3", "shift-click:3", "middle-click:3"  a click at a cursor position
//   "click-x:4"             a click 4 pixels from the box's left edge
//   "double-click:3"        a double click on the character after a cursor position
//   "drag:1-4"              the left button pressed at one position and released at another
//   "drop:1:ab"             a text dragged in from elsewhere and dropped at a position
//   "clipboard:ab", "selection:ab"  the clipboard or the primary selection given a text
//   "reader-insert:1:ab" and the like   a screen reader's edit (see screenReader())
// Positions become points through positionAt, the box's own mapping of a point to a position,
// so that the same step lands on the same character in boxes that place their text a pixel
// apart.
class UserSteps
{
  public:
    UserSteps(QWidget *box, std::function<int(QPoint)> positionAt)
        : box_(box)
        , positionAt_(std::move(positionAt))
    {}

    // Performs a step; for a key, says whether the box kept it from the window's shortcuts and
    // whether it took the press or passed it on to the window.
    QString perform(const QString &step) const
    {
        const auto argument = [&step] { return step.mid(step.indexOf(u':') + 1); };
        if (step.startsWith(QLatin1String("type:"))) {
            type(argument());
        } else if (step.startsWith(QLatin1String("commit:"))) {
            QInputMethodEvent event;
            event.setCommitString(argument());
            QApplication::sendEvent(box_, &event);
        } else if (step.startsWith(QLatin1String("commit-replacing:"))) {
            const QString rest = argument();
            QInputMethodEvent event;
            event.setCommitString(rest.section(u':', 2), rest.section(u':', 0, 0).toInt(),
                                  rest.section(u':', 1, 1).toInt());
            QApplication::sendEvent(box_, &event);
        } else if (step == QLatin1String("context-menu")) {
            return contextMenu();
        } else if (step.startsWith(QLatin1String("preedit:"))) {
            QInputMethodEvent event(argument(), {});
            QApplication::sendEvent(box_, &event);
        } else if (step.startsWith(QLatin1String("clipboard:"))) {
            QGuiApplication::clipboard()->setText(argument(), QClipboard::Clipboard);
        } else if (step.startsWith(QLatin1String("selection:"))) {
            QGuiApplication::clipboard()->setText(argument(), QClipboard::Selection);
        } else if (step.startsWith(QLatin1String("click-x:"))) {
            // A click at a distance from the box's left edge, whatever stands there.
            QTest::mouseClick(box_, Qt::LeftButton, {},
                              QPoint(argument().toInt(), box_->height() / 2));
        } else if (step.startsWith(QLatin1String("click:"))) {
            QTest::mouseClick(box_, Qt::LeftButton, {}, pointAt(argument().toInt()));
        } else if (step.startsWith(QLatin1String("shift-click:"))) {
            QTest::mouseClick(box_, Qt::LeftButton, Qt::ShiftModifier, pointAt(argument().toInt()));
        } else if (step.startsWith(QLatin1String("middle-click:"))) {
            QTest::mouseClick(box_, Qt::MiddleButton, {}, pointAt(argument().toInt()));
        } else if (step.startsWith(QLatin1String("double-click:"))) {
            QTest::mouseDClick(box_, Qt::LeftButton, {}, pointOn(argument().toInt()));
        } else if (step.startsWith(QLatin1String("reader-"))) {
            screenReader(step);
        } else if (step.startsWith(QLatin1String("drop:"))) {
            // Text dragged in from elsewhere and dropped at a position: "drop:3:text".
            const QString rest = argument();
            const QPoint point = pointAt(rest.section(u':', 0, 0).toInt());
            QMimeData data;
            data.setText(rest.section(u':', 1));
            QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(box_, &enter);
            if (enter.isAccepted()) {
                QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, {});
                QApplication::sendEvent(box_, &move);
                QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, {});
                QApplication::sendEvent(box_, &drop);
                return drop.isAccepted() ? QStringLiteral("dropped") : QStringLiteral("refused");
            }
            return QStringLiteral("not taken");
        } else if (step.startsWith(QLatin1String("drag-out:"))) {
            // Pressed at a position, dragged out of the box above (negative) or below it.
            const QPoint from = pointAt(argument().section(u':', 0, 0).toInt());
            const int dy = argument().section(u':', 1).toInt();
            const QPoint to(from.x(), dy < 0 ? dy : box_->height() + dy);
            QTest::mousePress(box_, Qt::LeftButton, {}, from);
            QTest::mouseMove(box_, to);
            QTest::mouseRelease(box_, Qt::LeftButton, {}, to);
        } else if (step.startsWith(QLatin1String("drag:"))) {
            const QStringList ends = argument().split(u'-');
            const QPoint from = pointAt(ends.at(0).toInt());
            const QPoint to = pointAt(ends.at(1).toInt());
            QTest::mousePress(box_, Qt::LeftButton, {}, from);
            QTest::mouseMove(box_, to);
            QTest::mouseRelease(box_, Qt::LeftButton, {}, to);
        } else {
            const QKeySequence sequence(step);
            if (sequence.count() != 1) {
                qFatal("not a key: %s", qPrintable(step));
            }
            return press(sequence[0]);
        }
        return {};
    }

    // The point on the box's middle line nearest to the middle of the run of points that stand
    // for a cursor position; beyond the text's ends, the nearest end of the box.
    QPoint pointAt(int position) const
    {
        const int y = box_->height() / 2;
        int first = -1;
        int last = -1;
        for (int x = 0; x < box_->width(); ++x) {
            if (positionAt_(QPoint(x, y)) == position) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        if (first < 0) {
            return QPoint(position <= 0 ? 0 : box_->width() - 1, y);
        }
        return QPoint((first + last) / 2, y);
    }

    // A point on the character after a position, just before its middle, where a point stands
    // for the position itself; past the text's end, the end.
    QPoint pointOn(int position) const
    {
        const int y = box_->height() / 2;
        for (int x = 0; x < box_->width(); ++x) {
            if (positionAt_(QPoint(x, y)) > position) {
                return QPoint(std::max(0, x - 1), y);
            }
        }
        return pointAt(position);
    }

  private:
    // Asks for the box's context menu as a right click does, and closes it if it opens.
    QString contextMenu() const
    {
        const QPoint point(5, box_->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, box_->mapToGlobal(point));
        QApplication::sendEvent(box_, &event);
        // Both the line edit and the box name their menu so.
        std::unique_ptr<QMenu> menu(box_->findChild<QMenu *>(QStringLiteral("qt_edit_menu")));
        if (menu == nullptr) {
            return QStringLiteral("no menu");
        }
        menu->close();
        return QStringLiteral("menu opened");
    }

    // What a screen reader's user does through the box's accessible interfaces:
    // "reader-insert:1:ab", "reader-delete:0-2", "reader-replace:0-2:ab", "reader-value:ab",
    // "reader-cursor:2", "reader-select:1-3".
    void screenReader(const QString &step) const
    {
        QAccessibleInterface *const accessible = QAccessible::queryAccessibleInterface(box_);
        const QString action = step.section(u':', 0, 0);
        const QString where = step.section(u':', 1, 1);
        const QString text = step.section(u':', 2);
        const int from = where.section(u'-', 0, 0).toInt();
        const int to = where.section(u'-', 1, 1).toInt();
        QAccessibleEditableTextInterface *const editable = accessible->editableTextInterface();
        if (action == QLatin1String("reader-value")) {
            accessible->setText(QAccessible::Value, where);
        } else if (action == QLatin1String("reader-cursor")) {
            accessible->textInterface()->setCursorPosition(from);
        } else if (action == QLatin1String("reader-select")) {
            accessible->textInterface()->setSelection(0, from, to);
        } else if (editable == nullptr) {
            return;
        } else if (action == QLatin1String("reader-insert")) {
            editable->insertText(from, text);
        } else if (action == QLatin1String("reader-delete")) {
            editable->deleteText(from, to);
        } else if (action == QLatin1String("reader-replace")) {
            editable->replaceText(from, to, text);
        }
    }

    // A key as a keyboard gives it: the window's shortcuts are asked first, and the box may keep
    // the key from them; then the box gets the press and the release. The text is what an X11
    // keyboard sends with the key.
    QString press(QKeyCombination combination) const
    {
        const Qt::Key key = combination.key();
        const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
        QString text;
        if (modifiers.testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
            text = QChar(key - Qt::Key_A + 1);
        } else if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde &&
                   !modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier |
                                           Qt::MetaModifier)) {
            const QChar c(key);
            text = modifiers.testFlag(Qt::ShiftModifier) ? c : c.toLower();
        } else if (key == Qt::Key_Backspace) {
            text = QStringLiteral("\b");
        } else if (key == Qt::Key_Delete) {
            text = QStringLiteral("\x7f");
        }
        QKeyEvent override(QEvent::ShortcutOverride, key, modifiers, text);
        override.setAccepted(false);
        QApplication::sendEvent(box_, &override);
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(box_, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(box_, &up);
        return QStringLiteral("%1, %2").arg(
            override.isAccepted() ? QStringLiteral("kept from shortcuts")
                                  : QStringLiteral("left to shortcuts"),
            down.isAccepted() ? QStringLiteral("taken") : QStringLiteral("passed on"));
    }

    // Each character as the key that types it, as a keyboard does it; unlike QTest::keyClicks,
    // characters beyond Latin-1 too.
    void type(const QString &text) const
    {
        for (const char32_t c : text.toUcs4()) {
            const QString typed = QString::fromUcs4(&c, 1);
            const auto key = static_cast<Qt::Key>(typed.toUpper().toUcs4().value(0));
            QTest::sendKeyEvent(QTest::Press, box_, key, typed, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, box_, key, typed, Qt::NoModifier);
        }
    }

    QWidget *box_;
    std::function<int(QPoint)> positionAt_;
};

} // namespace brelvane::testing
