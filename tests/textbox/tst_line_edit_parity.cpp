// The text box against Qt's own line edit: a QLineEdit without its length limit and a TextBox of
// the same font and size are given the same steps, from a table and from seeded random scripts,
// and after each step they must agree on the text, the cursor and where it stands, the selection,
// what can be undone and redone, the clipboard and the primary selection, whether each key was
// kept from the window's shortcuts and taken; and, for the same texts, on every answer of their
// text interfaces to a screen reader. (What assistive technologies are told as things change
// needs a screen reader listening; the Orca test hears the caret move.)
//
// Where they differ on purpose:
// - The line edit refuses text beyond its maximum length; the box has none. The line edit here
//   has its limit lifted, so no step reaches it.
// - After redoing the removal of a one-character selection that had the cursor at its start,
//   the line edit keeps a phantom selection from -1 to 1 (so marked in its history), which the
//   next typing removes along with the character before the cursor, and which it copies to the
//   primary selection. The box has none; the comparison clears the line edit's.
// - A screen reader may change the text of a read-only line edit through its accessible
//   interfaces (its value, or an insertion); a read-only box offers no editable interface and
//   keeps its value. The box's own test checks that.
// - The line edit takes an input method's text into a read-only box; the box does not. No input
//   method sends any, as both tell input methods they take no input then, so the random
//   scripts send none.
// - Where the text stands: the line edit lays out its whole text and scrolls it by pixels; so
//   does the box while the text is short (under 128 characters). A longer text the box lays
//   out in part, from the character at the box's edge, so it may stand a pixel off, and its
//   cursor is not compared. Both scroll only as far as keeps the cursor in view, but the line
//   edit works out its scroll as it paints, the box as each edit happens: within one action
//   that moves the cursor out of view and edits (a drag past the edge, a middle click on a
//   scrolled text) the two may end a character apart, so the random scripts use the mouse
//   only while the text fits in the box. The line edit may also take more than one paint to
//   come to rest (a text that leaves its cursor out of view, where a right-to-left text took
//   the place of a scrolled one): the box takes the scroll it comes to rest at, and the
//   comparison paints the line edit until it does.
// - While an input method composes, both find where a move by characters or words goes, and
//   the word to delete, in the text with the composition, then end the composition: the input
//   method is asked to commit it, and here, with none to do so, it is dropped. So the move may
//   end past the end of the text, as far as the composition reached: the line edit's cursor or
//   selection then stands beyond its text (where it deletes nothing, and puts what is typed
//   next after blanks it adds), the box's at its end. The comparison takes a cursor beyond the
//   end as at the end and a selection of nothing as none; the scripts type nothing after.
// - Where the text is shortened to end before the place a composition stood (Meta+Backspace
//   at the end of a composition, say), the line edit shows the composition at that place, after
//   a blank, with its cursor inside it; the box shows it at the cursor. No script does so.
// - An empty line edit takes the keyboard's input direction, an empty box its window's: asking
//   Qt 6.4's Wayland input context crashes on a compositor without text input. On every
//   platform the comparison runs on, the two are the same.
// - Qt 6.4's text interface of the line edit loops for ever when asked the word or sentence at
//   the end of its text, at a blank (the blanks that start "  7059052 to one"), or at the cursor
//   given as -2; the box answers. The comparison asks the line edit for -2 at the cursor's
//   offset and leaves the others out; the box's own test checks its answers there.
#include "support/quiet_offscreen.h"
#include "support/user_steps.h"
#include "textbox/text_box.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStyleHints>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;
using brelvane::TextBox;
using brelvane::testing::UserSteps;

namespace {

// Everything a user can tell about a line of text.
struct Snapshot
{
    QString text;
    int cursor = 0;
    int selectionStart = -1;
    QString selected;
    bool undo = false;
    bool redo = false;
    QString clipboard;
    QString primary;
    QString key;
    int cursorX = 0;

    bool operator==(const Snapshot &) const = default;

    QString describe() const
    {
        return u"text '%1' cursor %2 selection %3 '%4' undo %5 redo %6 clipboard '%7' primary '%8' "
               u"key: %9 cursor at x %10"_s.arg(text)
                   .arg(cursor)
                   .arg(selectionStart)
                   .arg(selected)
                   .arg(undo)
                   .arg(redo)
                   .arg(clipboard, primary, key)
                   .arg(cursorX);
    }
};

template <typename Box> Snapshot snapshotOf(Box &box)
{
    // Painted first: the line edit places its text, and so its cursor, as it paints, and may
    // take more than one paint to come to rest (see above).
    QRect cursorRect;
    for (int paint = 0; paint < 4; ++paint) {
        box.repaint();
        const QRect painted = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        if (paint > 0 && painted == cursorRect) {
            break;
        }
        cursorRect = painted;
    }
    Snapshot snapshot;
    snapshot.text = box.text();
    // A cursor the line edit leaves past the end of its text stands at the end, and a selection
    // of nothing is none (see above).
    snapshot.cursor = std::min(box.cursorPosition(), static_cast<int>(box.text().size()));
    const bool selected =
        box.hasSelectedText() && box.selectionStart() >= 0 && !box.selectedText().isEmpty();
    snapshot.selectionStart = selected ? box.selectionStart() : -1;
    snapshot.selected = selected ? box.selectedText() : QString();
    snapshot.undo = box.isUndoAvailable();
    snapshot.redo = box.isRedoAvailable();
    // Where the cursor stands, for a text that the box lays out whole (see above).
    if (box.text().size() < 128) {
        snapshot.cursorX = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    }
    QClipboard *const clipboard = QGuiApplication::clipboard();
    snapshot.clipboard = clipboard->text(QClipboard::Clipboard);
    if (clipboard->supportsSelection()) {
        snapshot.primary = clipboard->text(QClipboard::Selection);
    }
    return snapshot;
}

} // namespace

class TestLineEditParity : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void behavesAsTheLineEdit_data();
    void behavesAsTheLineEdit();
    void randomScriptsBehaveAlike_data();
    void randomScriptsBehaveAlike();
    void screenReadersReadTheSame_data();
    void screenReadersReadTheSame();
    void theContextMenuOffersTheSame_data();
    void theContextMenuOffersTheSame();
    void looksTheSame_data();
    void looksTheSame();

  private:
    // Gives both boxes a text, their histories and the clipboards cleared.
    void start(const QString &text, bool readOnly = false);
    // Performs a step on both, each from the same clipboards, and compares what follows.
    void performOnBoth(const QString &step, int index);

    std::unique_ptr<QWidget> referenceWindow;
    std::unique_ptr<QWidget> boxWindow;
    QLineEdit *reference = nullptr;
    TextBox *box = nullptr;
};

void TestLineEditParity::initTestCase()
{
    brelvane::testing::quietOffscreenWarnings();
}

void TestLineEditParity::init()
{
    // Each in a window of its own, both with the focus, as a user sees one box at a time.
    referenceWindow = std::make_unique<QWidget>();
    boxWindow = std::make_unique<QWidget>();
    reference = new QLineEdit(referenceWindow.get());
    reference->setMaxLength(std::numeric_limits<int>::max());
    box = new TextBox(boxWindow.get());
    for (QWidget *const widget : {static_cast<QWidget *>(reference), static_cast<QWidget *>(box)}) {
        widget->setGeometry(10, 10, 160, 26);
        widget->window()->resize(200, 50);
        widget->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget->window()));
        widget->setFocus();
    }
}

void TestLineEditParity::cleanup()
{
    referenceWindow.reset();
    boxWindow.reset();
}

void TestLineEditParity::start(const QString &text, bool readOnly)
{
    reference->setText(text);
    box->setText(text);
    reference->setReadOnly(readOnly);
    box->setReadOnly(readOnly);
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
}

void TestLineEditParity::performOnBoth(const QString &step, int index)
{
    QClipboard *const clipboard = QGuiApplication::clipboard();
    const QString clipboardBefore = clipboard->text(QClipboard::Clipboard);
    const QString primaryBefore = clipboard->text(QClipboard::Selection);
    const auto restoreClipboards = [&] {
        clipboard->setText(clipboardBefore, QClipboard::Clipboard);
        if (clipboard->supportsSelection()) {
            clipboard->setText(primaryBefore, QClipboard::Selection);
        }
    };

    const Snapshot before = snapshotOf(*reference);
    const QString referenceKey = UserSteps(reference, [this](QPoint point) {
                                     return reference->cursorPositionAt(point);
                                 }).perform(step);
    // The line edit's phantom selection (see above) is cleared, so that it eats no text later,
    // and what it put in the primary selection taken back.
    if (reference->hasSelectedText() && reference->selectionStart() < 0) {
        reference->deselect();
        if (clipboard->supportsSelection()) {
            clipboard->setText(primaryBefore, QClipboard::Selection);
        }
    }
    Snapshot expected = snapshotOf(*reference);
    expected.key = referenceKey;

    restoreClipboards();
    const QString boxKey =
        UserSteps(box, [this](QPoint point) { return box->positionAt(point); }).perform(step);
    Snapshot actual = snapshotOf(*box);
    actual.key = boxKey;

    // BRELVANE_PARITY_TRACE=1 prints every step, to follow a script up to where it parts.
    if (qEnvironmentVariableIsSet("BRELVANE_PARITY_TRACE")) {
        qInfo("%d %s\n   line edit: %s\n    text box: %s", index, qPrintable(step),
              qPrintable(expected.describe()), qPrintable(actual.describe()));
    }
    if (!(actual == expected)) {
        QFAIL(qPrintable(
            u"step %1 (%2)\n      before: %3\n   line edit: %4\n    text box: %5"_s.arg(index).arg(
                step, before.describe(), expected.describe(), actual.describe())));
    }
}

void TestLineEditParity::behavesAsTheLineEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("script");

    // Undo steps.
    QTest::newRow("a run of backspaces is undone at once")
        << u"12345"_s << QStringList{u"Backspace"_s, u"Backspace"_s, u"Backspace"_s, u"Ctrl+Z"_s};
    QTest::newRow("a run of deletes is undone at once")
        << u"12345"_s << QStringList{u"Home"_s, u"Del"_s, u"Del"_s, u"Ctrl+Z"_s};
    QTest::newRow("typing over a selection is undone with what it replaced")
        << u"12345"_s << QStringList{u"Shift+Left"_s, u"Shift+Left"_s, u"type:ab"_s, u"Ctrl+Z"_s};
    QTest::newRow("typing with an emoji is one step")
        << u""_s << QStringList{u"type:a\U0001F600b"_s, u"Ctrl+Z"_s};
    QTest::newRow("an input method's commit joins the typing around it")
        << u""_s << QStringList{u"type:a"_s, u"commit:\u00E9"_s, u"type:b"_s, u"Ctrl+Z"_s};
    QTest::newRow("a cursor key that does not move keeps the run")
        << u""_s << QStringList{u"type:ab"_s, u"Right"_s, u"type:c"_s, u"Ctrl+Z"_s};
    QTest::newRow("a move splits the run")
        << u""_s << QStringList{u"type:ab"_s, u"Left"_s, u"type:c"_s, u"Ctrl+Z"_s};
    QTest::newRow("backspaces after typing")
        << u""_s
        << QStringList{u"type:abc"_s, u"Backspace"_s, u"Backspace"_s, u"Ctrl+Z"_s, u"Ctrl+Z"_s};
    QTest::newRow("a selection let go ends the run")
        << u"12 34"_s << QStringList{u"Ctrl+Backspace"_s, u"Ctrl+A"_s, u"End"_s,
                                     u"type:a"_s,         u"Ctrl+Z"_s, u"Ctrl+Z"_s};
    QTest::newRow("undo, redo and typing on")
        << u""_s
        << QStringList{u"type:ab"_s, u"Ctrl+Z"_s, u"Ctrl+Shift+Z"_s, u"type:c"_s, u"Ctrl+Z"_s};
    QTest::newRow("paste is a step of its own")
        << u"1"_s << QStringList{u"clipboard:23"_s, u"type:x"_s, u"Ctrl+V"_s,
                                 u"type:y"_s,       u"Ctrl+Z"_s, u"Ctrl+Z"_s};
    QTest::newRow("redo after undo")
        << u""_s << QStringList{u"type:ab"_s, u"Backspace"_s,    u"Ctrl+Z"_s,
                                u"Ctrl+Z"_s,  u"Ctrl+Shift+Z"_s, u"Ctrl+Y"_s};

    // Words.
    QTest::newRow("word moves stop at a decimal point")
        << u"12 34.5"_s
        << QStringList{u"Ctrl+Left"_s, u"Ctrl+Left"_s, u"Ctrl+Left"_s, u"Ctrl+Right"_s,
                       u"Ctrl+Right"_s};
    QTest::newRow("word moves stop at a hyphen")
        << u"four-five six"_s
        << QStringList{u"Home"_s, u"Ctrl+Right"_s, u"Ctrl+Right"_s, u"Ctrl+Right"_s,
                       u"Ctrl+Left"_s};
    QTest::newRow("a word deleted backwards stops at punctuation")
        << u"12 34.5"_s << QStringList{u"Ctrl+Backspace"_s, u"Ctrl+Backspace"_s};
    QTest::newRow("a word deleted forwards stops at punctuation")
        << u"four-five"_s << QStringList{u"Home"_s, u"Ctrl+Del"_s, u"Ctrl+Del"_s};
    QTest::newRow("word moves over blanks and commas")
        << u" 1, 22,  333 "_s
        << QStringList{u"Home"_s, u"Ctrl+Right"_s, u"Ctrl+Right"_s, u"Ctrl+Right"_s,
                       u"Ctrl+Shift+Left"_s};
    QTest::newRow("a double click selects the digits after a point")
        << u"34.5"_s << QStringList{u"double-click:3"_s};
    QTest::newRow("a double click on a blank selects the word before")
        << u"12 34"_s << QStringList{u"double-click:2"_s};
    QTest::newRow("a double click on letters and an emoji")
        << u"ab\U0001F600cd ef"_s << QStringList{u"double-click:1"_s};

    // Selections and the clipboards.
    QTest::newRow("Left and Right with a selection")
        << u"12345"_s
        << QStringList{u"Shift+Left"_s, u"Shift+Left"_s, u"Left"_s, u"Shift+Right"_s, u"Right"_s};
    QTest::newRow("selecting with keys")
        << u"12 34 56"_s
        << QStringList{u"Shift+Left"_s, u"Ctrl+Shift+Left"_s, u"Shift+Home"_s, u"Ctrl+A"_s,
                       u"Shift+End"_s};
    QTest::newRow("cut, copy and paste")
        << u"12 34"_s << QStringList{u"Shift+Home"_s, u"Ctrl+C"_s, u"End"_s,      u"Ctrl+V"_s,
                                     u"Shift+Left"_s, u"Ctrl+X"_s, u"Shift+Ins"_s};
    QTest::newRow("pasting nothing over nothing")
        << u"12"_s << QStringList{u"Ctrl+V"_s, u"Ctrl+Z"_s};
    QTest::newRow("the mouse") << u"12 34 56"_s
                               << QStringList{u"click:1"_s, u"shift-click:5"_s, u"drag:7-3"_s,
                                              u"click:8"_s};
    QTest::newRow("dragging out of the box above and below")
        << u"12 34 56"_s << QStringList{u"drag-out:3:20"_s, u"drag-out:5:-20"_s};
    QTest::newRow("dragging out of a right-to-left text")
        << u"\u05E9\u05DC\u05D5\u05DD 12"_s << QStringList{u"drag-out:2:20"_s, u"drag-out:3:-20"_s};
    QTest::newRow("the middle button pastes the primary selection")
        << u"12"_s << QStringList{u"selection:x"_s, u"middle-click:1"_s};
    QTest::newRow("a click after a double click selects all")
        << u"12 34"_s << QStringList{u"double-click:1"_s, u"click:1"_s, u"click:1"_s};
    QTest::newRow("the middle button with nothing to paste")
        << u"12"_s << QStringList{u"middle-click:1"_s, u"type:x"_s, u"Ctrl+Z"_s};

    // Right-to-left text.
    QTest::newRow("Hebrew typed into an empty box")
        << u""_s
        << QStringList{u"type:\u05E9\u05DC\u05D5\u05DD"_s,
                       u"Left"_s,
                       u"Left"_s,
                       u"Right"_s,
                       u"Home"_s,
                       u"Ctrl+Left"_s,
                       u"Shift+Left"_s};
    QTest::newRow("Arabic with digits") << u"\u0645\u0631\u062D\u0628\u0627 45 \u0628\u0643\u0645"_s
                                        << QStringList{u"Home"_s,      u"Left"_s,  u"Ctrl+Left"_s,
                                                       u"Ctrl+Left"_s, u"Right"_s, u"Shift+End"_s};
    QTest::newRow("clicks at the edges of a right-to-left text")
        << u"\u05E9\u05DC\u05D5\u05DD 123 \u05E2\u05D5\u05DC\u05DD"_s
        << QStringList{u"click-x:3"_s, u"click-x:150"_s, u"click-x:3"_s};

    // Where the text and the cursor stand, and how a long text scrolls.
    QTest::newRow("a long text scrolled by the keys")
        << u"12 34.5, six-seven, eight-nine, ten-eleven"_s << QStringList{u"Home"_s,
                                                                          u"Ctrl+Right"_s,
                                                                          u"End"_s,
                                                                          u"Ctrl+Left"_s,
                                                                          u"Ctrl+Left"_s,
                                                                          u"Home"_s,
                                                                          u"Right"_s,
                                                                          u"End"_s,
                                                                          u"Backspace"_s,
                                                                          u"Backspace"_s,
                                                                          u"Ctrl+Backspace"_s,
                                                                          u"Ctrl+Backspace"_s,
                                                                          u"Ctrl+Backspace"_s};
    QTest::newRow("a right-to-left text pasted over a scrolled one")
        << u"12 34.5, six-seven, eight-nine, ten-eleven, twelve-thirteen, fourteen-fifteen"_s
        << QStringList{u"clipboard:\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD, "
                       u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD, "
                       u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD 12"_s,
                       u"Ctrl+A"_s, u"Ctrl+V"_s, u"Home"_s, u"End"_s};
    QTest::newRow("a composition at the end of a long text")
        << u"12 34.5, six-seven, eight-nine, ten"_s
        << QStringList{u"preedit:composition"_s, u"commit:composition"_s};

    // The keys of X11 and the modifiers of Backspace.
    QTest::newRow("Ctrl+K deletes to the end onto the clipboard")
        << u"12 34"_s << QStringList{u"Home"_s, u"Right"_s, u"Ctrl+K"_s, u"Ctrl+Z"_s};
    QTest::newRow("Ctrl+U deletes the line onto the clipboard")
        << u"12 34"_s << QStringList{u"Left"_s, u"Ctrl+U"_s, u"Ctrl+Z"_s};
    QTest::newRow("Ctrl+Shift+Insert pastes the primary selection")
        << u"12"_s << QStringList{u"clipboard:c"_s, u"selection:p"_s, u"Ctrl+Shift+Ins"_s};
    QTest::newRow("Backspace with modifiers")
        << u"12 34 56"_s
        << QStringList{u"Ctrl+Shift+Backspace"_s, u"Meta+Backspace"_s, u"Alt+Backspace"_s,
                       u"Shift+Backspace"_s};
    QTest::newRow("Control with Up, Down, Home and End")
        << u"12 34"_s
        << QStringList{u"Ctrl+Up"_s, u"Ctrl+Home"_s, u"Ctrl+Down"_s, u"Ctrl+End"_s,
                       u"Ctrl+Shift+Home"_s};
    QTest::newRow("the keypad's keys")
        << u"12 34"_s
        << QStringList{u"Num+Home"_s, u"Num+Right"_s, u"Shift+Num+End"_s, u"Num+5"_s,
                       u"Num+Left"_s, u"Num+Del"_s,   u"Ctrl+Num+Left"_s, u"Num+Enter"_s};
    QTest::newRow("keys the window has")
        << u"12"_s
        << QStringList{u"Shift+Home"_s, u"Return"_s, u"Esc"_s,    u"Tab"_s,    u"Up"_s,
                       u"F1"_s,         u"Alt+F"_s,  u"Ctrl+Q"_s, u"Ctrl+D"_s, u"Ctrl+Backspace"_s,
                       u"Ctrl+Del"_s};

    // A screen reader's edits: as the text set anew, nothing to undo.
    QTest::newRow("edits through the accessible interfaces")
        << u"12 34"_s << QStringList{u"type:5"_s,
                                     u"reader-insert:1:ab"_s,
                                     u"reader-delete:0-2"_s,
                                     u"reader-replace:1-3:z"_s,
                                     u"reader-cursor:2"_s,
                                     u"reader-select:1-3"_s,
                                     u"reader-value:789"_s,
                                     u"Ctrl+Z"_s};

    // Drag and drop.
    QTest::newRow("text dropped in")
        << u"12 34"_s << QStringList{u"drop:2:ab"_s, u"type:c"_s, u"Ctrl+Z"_s, u"Ctrl+Z"_s};

    // Input methods.
    QTest::newRow("a composition and its commit")
        << u"12"_s << QStringList{u"preedit:a"_s, u"preedit:ab"_s, u"commit:ab"_s};
    QTest::newRow("a composition over a selection")
        << u"12"_s << QStringList{u"Shift+Left"_s, u"preedit:a"_s, u"commit:a"_s};
    QTest::newRow("undo after an input method replaced the last character")
        << u"中文输入法 测试"_s
        << QStringList{u"commit-replacing:-1:1:式"_s, u"Ctrl+Z"_s, u"Ctrl+Y"_s};
    QTest::newRow("undo after an input method replaced an emoji")
        << u"ab\U0001F600"_s << QStringList{u"commit-replacing:-2:2:c"_s, u"Ctrl+Z"_s};
    QTest::newRow("undo after an input method replaced an accent")
        << u"cafe\u0301"_s << QStringList{u"commit-replacing:-1:1:\u0300"_s, u"Ctrl+Z"_s};
    QTest::newRow("a word move at the end of a composition")
        << u"中文输入法 测试"_s << QStringList{u"preedit:ab"_s, u"Ctrl+Right"_s};
    QTest::newRow("a word deleted at the end of a composition")
        << u"中文输入法 测试"_s << QStringList{u"preedit:ab"_s, u"Ctrl+Del"_s};
    QTest::newRow("a word deleted over a composition is selected")
        << u"0123456789"_s << QStringList{u"Home"_s, u"type:5"_s, u"preedit:ab"_s, u"Ctrl+Del"_s};
    QTest::newRow("a word deleted over a composition before the text")
        << u"12 34"_s << QStringList{u"Home"_s, u"preedit:ab"_s, u"Ctrl+Del"_s, u"Ctrl+Z"_s};
    QTest::newRow("a word move over a composition before the text")
        << u"12 34"_s << QStringList{u"Home"_s, u"preedit:ab"_s, u"Ctrl+Right"_s};
    QTest::newRow("words deleted backwards from a composition")
        << u"12 34 56"_s
        << QStringList{u"preedit:ab"_s, u"Ctrl+Backspace"_s, u"preedit:c"_s,
                       u"Ctrl+Shift+Backspace"_s, u"commit:d"_s};
    QTest::newRow("moves end a composition")
        << u"12 34"_s << QStringList{u"preedit:ab"_s, u"Ctrl+Left"_s, u"preedit:c"_s, u"Left"_s,
                                     u"preedit:d"_s,  u"Home"_s,      u"preedit:e"_s, u"Right"_s,
                                     u"preedit:f"_s,  u"Shift+End"_s, u"preedit:g"_s, u"Ctrl+A"_s,
                                     u"preedit:h"_s,  u"Ctrl+K"_s,    u"commit:i"_s};
    QTest::newRow("typing and deleting keep a composition")
        << u"12 34"_s
        << QStringList{u"preedit:ab"_s, u"type:x"_s, u"Backspace"_s, u"Del"_s, u"commit:ab"_s};
    QTest::newRow("a click ends a composition")
        << u"12 34"_s << QStringList{u"preedit:ab"_s, u"click:1"_s, u"commit:ab"_s};
    QTest::newRow("a click on a composition is the input method's")
        << u"12 34"_s << QStringList{u"preedit:ab"_s, u"click:6"_s, u"commit:ab"_s};
    QTest::newRow("a double click ends a composition")
        << u"12 34"_s << QStringList{u"preedit:ab"_s, u"double-click:1"_s};
    QTest::newRow("a double click on a composition drops it")
        << u"12 34"_s << QStringList{u"preedit:ab"_s, u"double-click:5"_s, u"commit:c"_s};
    QTest::newRow("no context menu while composing")
        << u"12 34"_s
        << QStringList{u"context-menu"_s, u"preedit:ab"_s, u"context-menu"_s, u"commit:ab"_s,
                       u"context-menu"_s};

    // A read-only box.
    QTest::newRow("keys in a read-only box")
        << u"12 34"_s
        << QStringList{u"type:x"_s, u"Backspace"_s, u"Del"_s,    u"Ctrl+Z"_s,     u"Ctrl+Y"_s,
                       u"Ctrl+V"_s, u"Shift+Ins"_s, u"Ctrl+K"_s, u"Shift+Home"_s, u"Ctrl+X"_s,
                       u"Ctrl+C"_s, u"Ctrl+A"_s,    u"Left"_s,   u"Ctrl+Right"_s};
    QTest::newRow("the mouse in a read-only box")
        << u"12 34"_s
        << QStringList{u"selection:x"_s, u"middle-click:1"_s, u"drag:0-2"_s, u"double-click:4"_s,
                       u"drop:1:ab"_s};
}

void TestLineEditParity::behavesAsTheLineEdit()
{
    QFETCH(QString, text);
    QFETCH(QStringList, script);
    start(text, QByteArray(QTest::currentDataTag()).contains("read-only"));
    for (int i = 0; i < script.size(); ++i) {
        performOnBoth(script.at(i), i);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

void TestLineEditParity::randomScriptsBehaveAlike_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("readOnly");
    for (quint32 seed = 1; seed <= 40; ++seed) {
        QTest::addRow("seed %u", seed) << seed << false;
    }
    for (quint32 seed = 41; seed <= 50; ++seed) {
        QTest::addRow("seed %u, read-only", seed) << seed << true;
    }
}

void TestLineEditParity::randomScriptsBehaveAlike()
{
    QFETCH(quint32, seed);
    QFETCH(bool, readOnly);
    static const QStringList Keys{
        u"type:1"_s,    u"type:a"_s,       u"type: "_s,          u"type:."_s,
        u"type:-"_s,    u"type:,"_s,       u"type:\u00E9"_s,     u"type:\U0001F600"_s,
        u"Left"_s,      u"Right"_s,        u"Shift+Left"_s,      u"Shift+Right"_s,
        u"Ctrl+Left"_s, u"Ctrl+Right"_s,   u"Ctrl+Shift+Left"_s, u"Ctrl+Shift+Right"_s,
        u"Home"_s,      u"End"_s,          u"Shift+Home"_s,      u"Shift+End"_s,
        u"Backspace"_s, u"Del"_s,          u"Ctrl+Backspace"_s,  u"Ctrl+Del"_s,
        u"Ctrl+Z"_s,    u"Ctrl+Shift+Z"_s, u"Ctrl+Y"_s,          u"Ctrl+A"_s,
        u"Ctrl+C"_s,    u"Ctrl+X"_s,       u"Ctrl+V"_s,          u"commit:xy"_s,
        u"Ctrl+K"_s,    u"Ctrl+U"_s,       u"Shift+Ins"_s,       u"Ctrl+Shift+Ins"_s,
    };
    static const QStringList MouseSteps{u"click:%1"_s, u"shift-click:%1"_s, u"double-click:%1"_s,
                                        u"drag:%1-%2"_s, u"middle-click:%1"_s};
    // A click after a double click selects all only while the double click's time lasts;
    // here that time ends at the next step, as the two boxes place the clicks a pixel apart.
    QStyleHints *const hints = QGuiApplication::styleHints();
    const int doubleClickInterval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(0);
    const auto restoreInterval =
        qScopeGuard([&] { hints->setMouseDoubleClickInterval(doubleClickInterval); });
    QRandomGenerator random(seed);
    start(u"12 34.5, six-seven"_s, readOnly);
    QStringList script;
    for (int i = 0; i < 60; ++i) {
        // One step in six is the mouse's, at places in the text as it stands, while the text
        // fits in the box (see above).
        const int size = static_cast<int>(reference->text().size());
        if (size <= 12 && random.bounded(6) == 0) {
            QString step =
                MouseSteps.at(random.bounded(MouseSteps.size())).arg(random.bounded(size + 1));
            if (step.contains(u"%2"_s)) {
                step = step.arg(random.bounded(size + 1));
            }
            script << step;
        } else {
            script << Keys.at(random.bounded(Keys.size()));
        }
        // No input method writes into a read-only box: it is told the box takes no input.
        if (readOnly && script.last().startsWith(u"commit:"_s)) {
            script.last() = u"Ctrl+A"_s;
        }
        performOnBoth(script.last(), i);
        QCoreApplication::processEvents();
        if (QTest::currentTestFailed()) {
            qWarning("script so far: %s", qPrintable(script.join(u", "_s)));
            return;
        }
    }
}

void TestLineEditParity::screenReadersReadTheSame_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("odds") << u"  7059052 to one"_s << 16;
    QTest::newRow("numbers and punctuation") << u"12 34.5, six-seven"_s << 5;
    QTest::newRow("sentences") << u"Pick six. Then draw!  Again? "_s << 0;
    QTest::newRow("accents and emoji") << u"e\u0301t\u00E9 \U0001F600 ok"_s << 3;
}

// Every question a screen reader asks of a text, at every offset (and -1 for the end, -2 for the
// cursor), for every kind of unit, answered alike.
void TestLineEditParity::screenReadersReadTheSame()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    start(text);
    reference->setCursorPosition(cursor);
    box->setCursorPosition(cursor);
    QAccessibleTextInterface *const expected =
        QAccessible::queryAccessibleInterface(reference)->textInterface();
    QAccessibleTextInterface *const actual =
        QAccessible::queryAccessibleInterface(box)->textInterface();
    QVERIFY(expected != nullptr && actual != nullptr);
    QCOMPARE(actual->characterCount(), expected->characterCount());
    QCOMPARE(actual->cursorPosition(), expected->cursorPosition());
    using Question = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType,
                                                           int *, int *) const;
    const std::pair<const char *, Question> questions[] = {
        {"before", &QAccessibleTextInterface::textBeforeOffset},
        {"at", &QAccessibleTextInterface::textAtOffset},
        {"after", &QAccessibleTextInterface::textAfterOffset},
    };
    const std::pair<const char *, QAccessible::TextBoundaryType> units[] = {
        {"character", QAccessible::CharBoundary},      {"word", QAccessible::WordBoundary},
        {"sentence", QAccessible::SentenceBoundary},   {"line", QAccessible::LineBoundary},
        {"paragraph", QAccessible::ParagraphBoundary}, {"all", QAccessible::NoBoundary},
    };
    QStringList differences;
    for (int offset = -2; offset <= text.size() + 1; ++offset) {
        for (const auto &[questionName, question] : questions) {
            for (const auto &[unitName, unit] : units) {
                int expectedStart = -9;
                int expectedEnd = -9;
                int actualStart = -9;
                int actualEnd = -9;
                // Where the line edit's interface never answers (see above), it is not asked.
                const int asked = offset == -2 ? expected->cursorPosition() : offset;
                const bool atEndOrBlank =
                    asked == -1 || asked == text.size() ||
                    (asked >= 0 && asked < text.size() && text.at(asked).isSpace());
                const bool wordOrSentence =
                    unit == QAccessible::WordBoundary || unit == QAccessible::SentenceBoundary;
                if (question == &QAccessibleTextInterface::textAtOffset && wordOrSentence &&
                    atEndOrBlank) {
                    continue;
                }
                const QString expectedText =
                    (expected->*question)(asked, unit, &expectedStart, &expectedEnd);
                const QString actualText =
                    (actual->*question)(offset, unit, &actualStart, &actualEnd);
                if (expectedText != actualText || expectedStart != actualStart ||
                    expectedEnd != actualEnd) {
                    differences << u"%1 %2 %3: line edit '%4' %5-%6, text box '%7' %8-%9"_s
                                       .arg(QLatin1String(unitName), QLatin1String(questionName))
                                       .arg(offset)
                                       .arg(expectedText)
                                       .arg(expectedStart)
                                       .arg(expectedEnd)
                                       .arg(actualText)
                                       .arg(actualStart)
                                       .arg(actualEnd);
                }
            }
        }
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
}

void TestLineEditParity::theContextMenuOffersTheSame_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("nothing to paste") << QStringList{} << false;
    QTest::newRow("an empty text to paste") << QStringList{u"clipboard:"_s} << false;
    QTest::newRow("a selection and a text to paste")
        << QStringList{u"clipboard:9"_s, u"Shift+Left"_s} << false;
    QTest::newRow("all selected, something to undo")
        << QStringList{u"type:1"_s, u"Ctrl+A"_s} << false;
    QTest::newRow("read-only with a selection") << QStringList{u"Shift+Home"_s} << true;
}

// The items of the box's context menu and which of them are enabled, as the line edit's.
void TestLineEditParity::theContextMenuOffersTheSame()
{
    QFETCH(QStringList, script);
    QFETCH(bool, readOnly);
    start(u"12 34"_s, readOnly);
    for (const QString &step : std::as_const(script)) {
        performOnBoth(step, 0);
    }
    const auto items = [](const QMenu *menu) {
        QStringList found;
        for (const QAction *const action : menu->actions()) {
            if (!action->isSeparator()) {
                found << action->text() + (action->isEnabled() ? u""_s : u" (disabled)"_s);
            }
        }
        return found;
    };
    const std::unique_ptr<QMenu> expected(reference->createStandardContextMenu());
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
    auto *const menu = box->findChild<QMenu *>(u"qt_edit_menu"_s);
    QVERIFY(menu != nullptr);
    const QStringList actual = items(menu);
    menu->close();
    delete menu;
    QCOMPARE(actual, items(expected.get()));
}

void TestLineEditParity::looksTheSame_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("empty") << QString() << int(Qt::AlignLeft) << false;
    QTest::newRow("odds, read-only") << u"  7059052 to one"_s << int(Qt::AlignLeft) << true;
    QTest::newRow("a game") << u" 3, 14, 15, 26, 35, 48"_s << int(Qt::AlignLeft) << false;
    QTest::newRow("accented capitals") << u"\u00C9\u00C5\u00D1 12"_s << int(Qt::AlignLeft) << false;
    QTest::newRow("centred") << u"7"_s << int(Qt::AlignHCenter) << false;
    QTest::newRow("right-aligned") << u"45"_s << int(Qt::AlignRight) << false;
    QTest::newRow("right-to-left")
        << u"\u05E9\u05DC\u05D5\u05DD 12"_s << int(Qt::AlignLeft) << false;
    QTest::newRow("longer than the box")
        << u"12 34.5, six-seven, eight-nine, ten-eleven"_s << int(Qt::AlignLeft) << false;
}

// Every pixel of the box, frame and text, as the line edit's, the focus elsewhere; each painted
// twice, so that the second shows the kept frame.
void TestLineEditParity::looksTheSame()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(bool, readOnly);
    start(text, readOnly);
    reference->setAlignment(Qt::Alignment(alignment) | Qt::AlignVCenter);
    box->setAlignment(Qt::Alignment(alignment) | Qt::AlignVCenter);
    reference->clearFocus();
    box->clearFocus();
    for (int paint = 1; paint <= 2; ++paint) {
        const QImage expected = reference->grab().toImage();
        const QImage actual = box->grab().toImage();
        if (actual != expected) {
            expected.save(u"line-edit-%1.png"_s.arg(QLatin1String(QTest::currentDataTag())));
            actual.save(u"text-box-%1.png"_s.arg(QLatin1String(QTest::currentDataTag())));
            QFAIL(
                qPrintable(u"paint %1 differs; both saved in the working directory"_s.arg(paint)));
        }
    }
}

QTEST_MAIN(TestLineEditParity)
#include "tst_line_edit_parity.moc"
