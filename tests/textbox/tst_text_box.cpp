/*
 * Drives a TextBox with simulated keys, mouse, input method events and accessibility calls, and
 * compares its text, cursor, selection and laid-out range with expected values. QtTest runs init()
 * and cleanup() around each test function and each data row, so every case starts with a fresh
 * window and box and an empty undo history. Key tests feed scripts to perform(); functions ending
 * in _data fill the rows that the function of the same name fetches. Two cases step outside this
 * frame: composition moves are computed on a bare LineEditor, and the hidden-box case compares
 * against a real QLineEdit in a window of its own.
 */
#include "support/quiet_offscreen.h"
#include "textbox/line_editor.h"
#include "textbox/text_box.h"
#include "textbox/text_box_keys.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QStyleHints>
#include <QtTest>

using namespace Qt::StringLiterals;
using brelvane::TextBox;

namespace {

// A script of what a user does: "type:" and the text typed, or a key as a key sequence names
// it ("Shift+Left", "Ctrl+Z").
void perform(TextBox &box, const QStringList &script)
{
    for (const QString &step : script) {
        if (step.startsWith("type:"_L1)) {
            // The 5 is the length of "type:". Each remaining character becomes its own key click,
            // so "type:12" sends two.
            QTest::keyClicks(&box, step.mid(5));
            continue;
        }
        const QKeySequence sequence(step);
        // "Ctrl+Z" parses to one key combination. A step that names none would leave sequence[0]
        // without a key. A failure here returns from perform() only, and the calling test goes on
        // to its own comparisons.
        QVERIFY2(sequence.count() == 1, qPrintable(step));
        QTest::keyClick(&box, sequence[0].key(), sequence[0].keyboardModifiers());
    }
}

// The count is in UTF-16 units: 1 << 20 is 1048576 characters, two bytes each.
QString megabyteOf(char16_t c)
{
    return QString(1 << 20, QChar(c));
}

} // namespace

class TestTextBox : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { brelvane::testing::quietOffscreenWarnings(); }
    void init();
    void cleanup();

    void editsAsALineEditDoes_data();
    void editsAsALineEditDoes();
    void aReadOnlyBoxSelectsAndCopiesOnly();
    void cutCopyAndPasteUseTheClipboard();
    void setTextEndsAtTheTextAndForgetsTheHistory();
    void tabbingInSelectsAllAndLeavingDeselects();
    void mouseSetsTheCursorAndSelectsWords();
    void inputMethodsCommitAndSeeTheTextNearTheCursor();
    void aCompositionAtTheEndOfALongTextIsInView();
    void movesOverACompositionLandWhereItIsCommitted_data();
    void movesOverACompositionLandWhereItIsCommitted();
    void aReadOnlyBoxDoesNotBlink();
    void laysOutOnlyWhatItShows_data();
    void laysOutOnlyWhatItShows();
    void aBoxBuiltHiddenShowsAsOneBuiltOnScreen_data();
    void aBoxBuiltHiddenShowsAsOneBuiltOnScreen();
    void screenReadersReadAndEditIt();

  private:
    // Owns the box as its parent widget, so resetting the window deletes the box too and leaves
    // the plain pointer below stale until the next init().
    std::unique_ptr<QWidget> window;
    TextBox *box = nullptr;
};

void TestTextBox::init()
{
    window = std::make_unique<QWidget>();
    window->resize(200, 60);
    box = new TextBox(window.get());
    // Narrow on purpose for the long texts: a few hundred digits cannot fit in 65 pixels, so the
    // box has to scroll.
    box->setGeometry(10, 10, 65, 26);
    window->show();
    // Layout is put off until the box is shown, so tests that ask for rectangles or laid-out
    // ranges need the window exposed first. If this fails, QtTest skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    box->setFocus();
}

void TestTextBox::cleanup()
{
    window.reset();
    // Catches any top-level widget a test leaves behind. Windows local to a test are already gone
    // by now.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestTextBox::editsAsALineEditDoes_data()
{
    // Each script starts with the cursor at the end of the text, where setText() leaves it. The
    // expected cursor counts UTF-16 units, not visible characters.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("cursor");

    QTest::newRow("typing appends") << u""_s << QStringList{u"type:12"_s} << u"12"_s << 2;
    QTest::newRow("backspace takes the last character")
        << u"123"_s << QStringList{u"Backspace"_s} << u"12"_s << 2;
    QTest::newRow("typing after Left inserts")
        << u"13"_s << QStringList{u"Left"_s, u"type:2"_s} << u"123"_s << 2;
    QTest::newRow("Home then Delete")
        << u"123"_s << QStringList{u"Home"_s, u"Del"_s} << u"23"_s << 0;
    // The cursor goes from 5 to 3 and selects "45"; the x replaces both, which gives "123x" with
    // the cursor after it at 4.
    QTest::newRow("typing replaces a selection")
        << u"12345"_s << QStringList{u"Shift+Left"_s, u"Shift+Left"_s, u"type:x"_s} << u"123x"_s
        << 4;
    QTest::newRow("select all then backspace")
        << u"123"_s << QStringList{u"Ctrl+A"_s, u"Backspace"_s} << u""_s << 0;
    // The stops are word starts: from 8 to 6, then to 3.
    QTest::newRow("word by word to the left")
        << u"12 34 56"_s << QStringList{u"Ctrl+Left"_s, u"Ctrl+Left"_s} << u"12 34 56"_s << 3;
    // A move to the right passes the word and the blank after it, so from 0 it lands on 3, not 2.
    QTest::newRow("word by word to the right")
        << u"12 34 56"_s << QStringList{u"Home"_s, u"Ctrl+Right"_s} << u"12 34 56"_s << 3;
    QTest::newRow("a word deleted backwards")
        << u"12 34"_s << QStringList{u"Ctrl+Backspace"_s} << u"12 "_s << 3;
    QTest::newRow("undo takes back a run of typing")
        << u""_s << QStringList{u"type:123"_s, u"Ctrl+Z"_s} << u""_s << 0;
    // Left puts the cursor at 1 and typing makes "1x2". Undo takes back only the x, because the
    // move ended the run that typed "12".
    QTest::newRow("a move starts a new run")
        << u""_s << QStringList{u"type:12"_s, u"Left"_s, u"type:x"_s, u"Ctrl+Z"_s} << u"12"_s << 1;
    QTest::newRow("redo puts it back")
        << u""_s << QStringList{u"type:12"_s, u"Ctrl+Z"_s, u"Ctrl+Shift+Z"_s} << u"12"_s << 2;
    // The e and its combining accent are two units but one cursor step, so Right goes from 0 to 2.
    QTest::newRow("a letter with its accent is one step")
        << u"e\u0301x"_s << QStringList{u"Home"_s, u"Right"_s} << u"e\u0301x"_s << 2;
    // Backspace is finer than a cursor step: it removes the last code point only, and the e stays.
    QTest::newRow("backspace takes the accent off its letter")
        << u"e\u0301"_s << QStringList{u"Backspace"_s} << u"e"_s << 1;
    // The character is stored as a surrogate pair. Stopping at 1 would leave the cursor between
    // its halves.
    QTest::newRow("a character outside the BMP is one step")
        << u"\U0001F600"_s << QStringList{u"Home"_s, u"Right"_s} << u"\U0001F600"_s << 2;
    // Key events such as Return can carry a control character as their text, which must not end up
    // in the line.
    QTest::newRow("Return and Escape type nothing")
        << u"5"_s << QStringList{u"Return"_s, u"Esc"_s, u"Ctrl+Q"_s} << u"5"_s << 1;
}

void TestTextBox::editsAsALineEditDoes()
{
    QFETCH(QString, text);
    QFETCH(QStringList, script);
    QFETCH(QString, result);
    QFETCH(int, cursor);
    box->setText(text);
    perform(*box, script);
    QCOMPARE(box->text(), result);
    QCOMPARE(box->cursorPosition(), cursor);
}

void TestTextBox::aReadOnlyBoxSelectsAndCopiesOnly()
{
    box->setText(u"  7059052 to one"_s);
    box->setReadOnly(true);
    perform(*box, {u"type:123"_s, u"Backspace"_s, u"Ctrl+V"_s, u"Ctrl+X"_s, u"Ctrl+Z"_s});
    QCOMPARE(box->text(), u"  7059052 to one"_s);
    perform(*box, {u"Ctrl+A"_s, u"Ctrl+C"_s});
    QCOMPARE(QGuiApplication::clipboard()->text(), u"  7059052 to one"_s);
    // setText() dropped the history before the keys were sent, so this also shows that the refused
    // edits recorded nothing.
    QVERIFY(!box->isUndoAvailable());
}

void TestTextBox::cutCopyAndPasteUseTheClipboard()
{
    box->setText(u"6 numbers"_s);
    perform(*box, {u"Shift+Home"_s, u"Ctrl+X"_s});
    QCOMPARE(QGuiApplication::clipboard()->text(), u"6 numbers"_s);
    QCOMPARE(box->text(), QString());
    // Replaces what the cut left on the clipboard, so the paste is checked against text from
    // outside the box.
    QGuiApplication::clipboard()->setText(u"44"_s);
    perform(*box, {u"Ctrl+V"_s, u"Ctrl+V"_s});
    QCOMPARE(box->text(), u"4444"_s);
    // Each paste is an undo step of its own, unlike a run of typing: one undo turns "4444" into
    // "44".
    perform(*box, {u"Ctrl+Z"_s});
    QCOMPARE(box->text(), u"44"_s);
}

void TestTextBox::setTextEndsAtTheTextAndForgetsTheHistory()
{
    // Gives the box something to undo first; without it the check for an empty history would prove
    // little.
    perform(*box, {u"type:12"_s});
    box->setText(megabyteOf(u'7'));
    QCOMPARE(box->cursorPosition(), 1 << 20);
    QVERIFY(!box->hasSelectedText());
    // Clearing a megabyte keeps no megabyte to undo.
    box->setText({});
    QVERIFY(!box->isUndoAvailable());
    QCOMPARE(box->laidOutRange(), std::make_pair(0, 0));
}

void TestTextBox::tabbingInSelectsAllAndLeavingDeselects()
{
    auto *const other = new TextBox(window.get());
    other->setGeometry(100, 10, 65, 26);
    // A child added to a window that is already visible stays hidden until it is shown, and Tab
    // passes over hidden widgets.
    other->show();
    // QApplication::focusWidget() reports a widget only while its window is active.
    QApplication::setActiveWindow(window.get());
    other->setText(u"45"_s);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), other);
    QCOMPARE(other->selectedText(), u"45"_s);
    // Tab moves the focus on from the second box, and losing it this way must clear the selection.
    QTest::keyClick(other, Qt::Key_Tab);
    QVERIFY(!other->hasSelectedText());
}

void TestTextBox::mouseSetsTheCursorAndSelectsWords()
{
    box->setText(u"12 34"_s);
    // Four pixels from the left edge is still before the middle of the first digit, so the click
    // lands at 0.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QCOMPARE(box->cursorPosition(), 0);
    // Position 4 is the digit 4 in "12 34". A null rectangle would mean it is not laid out, and
    // its center would be no place to click.
    const QRect four = box->characterRect(4);
    QVERIFY(!four.isNull());
    QTest::mouseDClick(box, Qt::LeftButton, {}, four.center());
    QCOMPARE(box->selectedText(), u"34"_s);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    // Dragging from 0 to the center of the 4 ends the selection before that digit: 0 to 4 is "12
    // 3".
    QTest::mouseMove(box, four.center());
    QTest::mouseRelease(box, Qt::LeftButton, {}, four.center());
    QCOMPARE(box->selectedText(), u"12 3"_s);
}

void TestTextBox::inputMethodsCommitAndSeeTheTextNearTheCursor()
{
    box->setText(u"1"_s);
    // Carries only a composition, nothing committed, so text() must not change yet. The commit
    // below replaces the "2" being composed, which gives "123" and not "1223".
    QInputMethodEvent composing(u"2"_s, {});
    QApplication::sendEvent(box, &composing);
    QCOMPARE(box->text(), u"1"_s);
    QInputMethodEvent committed;
    committed.setCommitString(u"23"_s);
    QApplication::sendEvent(box, &committed);
    QCOMPARE(box->text(), u"123"_s);

    box->setText(megabyteOf(u'9'));
    const QString surrounding = box->inputMethodQuery(Qt::ImSurroundingText).toString();
    QVERIFY2(surrounding.size() < 2048, qPrintable(QString::number(surrounding.size())));
    // The cursor is reported relative to the surrounding text, not to the whole. It stands at the
    // end, so it equals the excerpt's length and not 1048576.
    QCOMPARE(box->inputMethodQuery(Qt::ImCursorPosition).toInt(), surrounding.size());
    QVERIFY(!box->inputMethodQuery(Qt::ImCursorRectangle).toRect().isEmpty());
}

void TestTextBox::aCompositionAtTheEndOfALongTextIsInView()
{
    box->setText(QString(300, u'8'));
    QInputMethodEvent composing(u"composition"_s, {});
    QApplication::sendEvent(box, &composing);
    // The cursor follows the composition, so the box must scroll past 300 digits and the composed
    // text too, although text() holds only the digits.
    QVERIFY2(box->rect().contains(box->cursorRect().center()),
             qPrintable(u"cursor at %1, laid out %2-%3"_s.arg(box->cursorRect().center().x())
                            .arg(box->laidOutRange().first)
                            .arg(box->laidOutRange().second)));
    QCOMPARE(box->text(), QString(300, u'8'));
}

void TestTextBox::movesOverACompositionLandWhereItIsCommitted_data()
{
    using Target = brelvane::KeyCommand::Target;
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("position");
    // The text is 8 long with the cursor at its end; "ab" makes it 10, and the move ends after the
    // composition.
    QTest::newRow("a word on from the end")
        << u"中文输入法 测试"_s << 8 << int(Target::NextWord) << 10;
    // With "ab" in front the text reads "ab12 34", whose next word starts at 5. Without the
    // composition it would be 3.
    QTest::newRow("a word on into the text") << u"12 34"_s << 0 << int(Target::NextWord) << 5;
    QTest::newRow("a word back") << u"12 34"_s << 5 << int(Target::PreviousWord) << 3;
    // One step from 0 passes only the "a". Without the composition it would pass the whole
    // surrogate pair and land on 2.
    QTest::newRow("a character on") << u"\U0001F600"_s << 0 << int(Target::NextCharacter) << 1;
    // End leaves the composition out: 5, not 7.
    QTest::newRow("the end is the text's") << u"12 34"_s << 2 << int(Target::End) << 5;
}

// While an input method composes "ab" at the cursor, a move by characters or words counts the
// composition as text, so that it lands right once the input method commits it (the line edit's
// way); the comparison with the line edit sees only where it lands when the composition is
// dropped, within the text.
void TestTextBox::movesOverACompositionLandWhereItIsCommitted()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, target);
    QFETCH(int, position);
    brelvane::LineEditor editor;
    editor.setText(text);
    editor.moveCursor(cursor, false);
    brelvane::KeyCommand move{brelvane::KeyCommand::Action::Move};
    move.target = static_cast<brelvane::KeyCommand::Target>(target);
    QCOMPARE(brelvane::destination(editor, move, Qt::LeftToRight, u"ab"_s), position);
    // A word deleted forwards ends where a word move does.
    if (move.target == brelvane::KeyCommand::Target::NextWord) {
        QCOMPARE(brelvane::wordEnd(editor, true, u"ab"_s), position);
    }
}

void TestTextBox::aReadOnlyBoxDoesNotBlink()
{
    struct BlinkCounter final : QObject
    {
        int blinks = 0;
        bool eventFilter(QObject * /*watched*/, QEvent *event) override
        {
            // Adds one for each timer event sent to the box. Returning false passes the event on,
            // so counting does not stop the blinking it measures.
            blinks += event->type() == QEvent::Timer;
            return false;
        }
    } counter;
    box->installEventFilter(&counter);
    box->setReadOnly(true);
    box->setFocus();
    // The flash time covers the cursor both on and off, so a blinking cursor would have fired its
    // timer within this wait.
    QTest::qWait(QGuiApplication::styleHints()->cursorFlashTime());
    QCOMPARE(counter.blinks, 0);
    box->setReadOnly(false);
    // Also proves that the filter does see blinks, so the zero above was not an empty result.
    QTRY_VERIFY(counter.blinks > 0);
}

void TestTextBox::laysOutOnlyWhatItShows_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a megabyte of digits") << megabyteOf(u'9');
    // All the accents belong to one letter, so a layout that may only be cut between whole
    // characters would take in all 100001 units.
    QTest::newRow("a letter with 100000 accents") << u"a"_s + QString(100000, QChar(0x0301));
    QString mixed;
    for (int i = 0; i < (1 << 18); ++i) {
        // The literal holds nine characters, the last an explicit NUL, so index 8 yields that NUL
        // and not the terminator. Appending one by one keeps the NULs inside the text.
        mixed += QChar(u"7a\u05D0\u0627\u4E00 \u0301.\u0000"[i % 9]);
    }
    QTest::newRow("mixed scripts, blanks and NULs") << mixed;
}

void TestTextBox::laysOutOnlyWhatItShows()
{
    QFETCH(QString, text);
    const int size = static_cast<int>(text.size());
    box->setText(text);
    const auto shownLength = [this] {
        const auto [start, end] = box->laidOutRange();
        return end - start;
    };
    // The cursor at the end is on screen, with no more text laid out than a box can hold.
    QCOMPARE(box->laidOutRange().second, size);
    QVERIFY2(shownLength() < 20000, qPrintable(QString::number(shownLength())));
    // Painting is part of the test: it has to cope with a layout that covers only a piece of the
    // text.
    box->grab();
    QTest::keyClick(box, Qt::Key_Home);
    QCOMPARE(box->laidOutRange().first, 0);
    QVERIFY(shownLength() < 20000);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, u"5"_s);
    QCOMPARE(box->text().size(), size + 1);
    QCOMPARE(box->laidOutRange().second, size + 1);
    QVERIFY(!box->cursorRect().isEmpty());
    box->grab();
}

void TestTextBox::aBoxBuiltHiddenShowsAsOneBuiltOnScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a text that fits") << u"49"_s;
    QTest::newRow("a text wider than the box") << QString(100, u'8');
    QTest::newRow("right-to-left, wider than the box")
        << u"\u05E9\u05DC\u05D5\u05DD 12 "_s.repeated(8);
}

// A box off screen puts off laying its text out until it is shown, as a line edit puts off
// scrolling until it paints: changed while hidden, then shown, both show the cursor at the same
// place, however the changes would have scrolled the text one by one.
void TestTextBox::aBoxBuiltHiddenShowsAsOneBuiltOnScreen()
{
    QFETCH(QString, text);
    QWidget hiddenWindow;
    hiddenWindow.resize(window->size());
    auto *const hidden = new TextBox(&hiddenWindow);
    auto *const lineEdit = new QLineEdit(&hiddenWindow);
    // Generic because the two boxes share only QWidget, which has no setText() or
    // setCursorPosition(). Width, font and cursor each change what would be scrolled into view, so
    // a box that scrolled at every step could end up elsewhere.
    const auto build = [&text](auto *each, int top) {
        each->setGeometry(10, top, 40, 20);
        each->setText(text);
        each->setFont(QFont(each->font().family(), 14));
        each->setCursorPosition(3);
        each->setGeometry(10, top, 65, 26);
    };
    build(hidden, 10);
    build(lineEdit, 40);
    hiddenWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hiddenWindow));
    // Where along the box the cursor stands (the scroll), in each box's own coordinates.
    const auto cursorAt = [](const QWidget *each) {
        return each->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    };
    QCOMPARE(cursorAt(hidden), cursorAt(lineEdit));
}

void TestTextBox::screenReadersReadAndEditIt()
{
    box->setAccessibleName(u"Number of Games"_s);
    box->setText(u"15"_s);
    // Qt's accessibility cache owns the interface. It is not deleted here and stays usable through
    // the later changes to the box.
    QAccessibleInterface *const accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), u"Number of Games"_s);
    QCOMPARE(accessible->text(QAccessible::Value), u"15"_s);
    QVERIFY(accessible->state().editable);
    QAccessibleTextInterface *const text = accessible->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 2);
    QCOMPARE(text->cursorPosition(), 2);
    int start = 0;
    int end = 0;
    QCOMPARE(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end), u"15"_s);
    // Where QLineEdit's interface never answers: the word at the blanks that start a text, and
    // at its end.
    box->setText(u"  7059052 to one"_s);
    // A run of blanks counts as a word of its own, here 0 to 2.
    QCOMPARE(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end), u"  "_s);
    QCOMPARE(std::pair(start, end), std::pair(0, 2));
    // Offset -1 stands for the end of the text. No word starts there, so the answer is empty with
    // both bounds -1, while the word before it is "one".
    QCOMPARE(text->textAtOffset(-1, QAccessible::WordBoundary, &start, &end), QString());
    QCOMPARE(std::pair(start, end), std::pair(-1, -1));
    QCOMPARE(text->textBeforeOffset(-1, QAccessible::WordBoundary, &start, &end), u"one"_s);
    box->setText(u"15"_s);
    QAccessibleEditableTextInterface *const editable = accessible->editableTextInterface();
    QVERIFY(editable != nullptr);
    editable->insertText(0, u"1"_s);
    QCOMPARE(box->text(), u"115"_s);
    // The end offset is exclusive: 0 to 3 covers all of "115".
    editable->replaceText(0, 3, u"7"_s);
    QCOMPARE(box->text(), u"7"_s);

    box->setReadOnly(true);
    QVERIFY(accessible->state().readOnly);
    // Asked for again rather than reusing the earlier pointer, since the answer depends on the
    // box's present state.
    QVERIFY(accessible->editableTextInterface() == nullptr);
    // Setting the value is a second way to edit, beside the editable interface, and a read-only
    // box must refuse it as well.
    accessible->setText(QAccessible::Value, u"8"_s);
    QCOMPARE(box->text(), u"7"_s);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestTextBox)
#include "tst_text_box.moc"
