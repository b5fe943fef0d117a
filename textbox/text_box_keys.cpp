/*
 * Turns a key press into the command it stands for and works out where the cursor goes, without
 * changing the text itself. keyCommand() finds the command in the platform's bindings and then
 * withholds edits from a read-only box; destination() and wordEnd() take the text and cursor from
 * a LineEditor and return a position. While an input method is composing, those two may work on a
 * small copy of the nearby text with the composition put in. keepsFromShortcuts() judges keys by
 * lists of its own, so a new binding may have to be added there as well as in boundCommand().
 */
#include "text_box_keys.h"

#include "line_editor.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>

namespace brelvane {
namespace {

using Action = KeyCommand::Action;
using Target = KeyCommand::Target;

constexpr KeyCommand moveTo(Target target)
{
    return {Action::Move, target, false};
}

// The flag set here also keeps destination() from jumping to the edge of an existing selection, so
// a selecting move goes on from the cursor.
constexpr KeyCommand selectTo(Target target)
{
    return {Action::Move, target, true};
}

// Characters a key press may type, as QLineEdit accepts them.
bool isTypedText(const QKeyEvent &event)
{
    const QString text = event.text();
    if (text.isEmpty()) {
        return false;
    }
    // Only the first character is judged, and the rest of the text follows its verdict.
    const QChar c = text.at(0);
    // Must come before the modifier test: a joiner or direction mark typed with Control and Shift
    // would be refused there.
    if (c.category() == QChar::Other_Format) {
        return true;
    }
    // Compared whole, not flag by flag: Control with Alt, which is how AltGr arrives on Windows,
    // gets past and can still type a character.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    // isPrint() is false for half of a surrogate pair, so an emoji, which arrives as two units,
    // needs the last test. A lone half is refused.
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// The command a key asks for, read-only or not.
KeyCommand boundCommand(const QKeyEvent &event)
{
    struct Binding
    {
        // Stands for all the key sequences the platform gives this action, so one row can match
        // several different presses.
        QKeySequence::StandardKey key;
        KeyCommand command;
    };
    // In the line edit's order, which decides between bindings that share a key.
    static constexpr Binding Bindings[] = {
        {QKeySequence::Undo, {Action::Undo}},
        {QKeySequence::Redo, {Action::Redo}},
        {QKeySequence::SelectAll, {Action::SelectAll}},
        {QKeySequence::Copy, {Action::Copy}},
        {QKeySequence::Paste, {Action::Paste}},
        {QKeySequence::Cut, {Action::Cut}},
        {QKeySequence::DeleteEndOfLine, {Action::DeleteToEnd}},
        {QKeySequence::MoveToStartOfLine, moveTo(Target::Start)},
        {QKeySequence::MoveToStartOfBlock, moveTo(Target::Start)},
        {QKeySequence::MoveToEndOfLine, moveTo(Target::End)},
        {QKeySequence::MoveToEndOfBlock, moveTo(Target::End)},
        {QKeySequence::SelectStartOfLine, selectTo(Target::Start)},
        {QKeySequence::SelectStartOfBlock, selectTo(Target::Start)},
        {QKeySequence::SelectEndOfLine, selectTo(Target::End)},
        {QKeySequence::SelectEndOfBlock, selectTo(Target::End)},
        {QKeySequence::MoveToNextChar, moveTo(Target::NextCharacter)},
        {QKeySequence::SelectNextChar, selectTo(Target::NextCharacter)},
        {QKeySequence::MoveToPreviousChar, moveTo(Target::PreviousCharacter)},
        {QKeySequence::SelectPreviousChar, selectTo(Target::PreviousCharacter)},
        {QKeySequence::MoveToNextWord, moveTo(Target::NextWord)},
        {QKeySequence::MoveToPreviousWord, moveTo(Target::PreviousWord)},
        {QKeySequence::SelectNextWord, selectTo(Target::NextWord)},
        {QKeySequence::SelectPreviousWord, selectTo(Target::PreviousWord)},
        {QKeySequence::Delete, {Action::DeleteForward}},
        {QKeySequence::DeleteEndOfWord, {Action::DeleteWordForward}},
        {QKeySequence::DeleteStartOfWord, {Action::DeleteWordBackward}},
        {QKeySequence::DeleteCompleteLine, {Action::DeleteLine}},
    };
    // The first match wins and ends the search. With Windows keys Alt+Backspace is therefore taken
    // as Undo here and does not reach the Backspace tests below.
    for (const Binding &binding : Bindings) {
        if (event.matches(binding.key)) {
            // The X11 way to paste the primary selection.
            const bool selectionPaste =
                binding.command.action == Action::Paste && event.key() == Qt::Key_Insert &&
                event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            return selectionPaste ? KeyCommand{Action::PasteSelection} : binding.command;
        }
    }
    // Backspace with Control takes a word, with any other modifier a character; Control with Up
    // or Down does nothing, but is the box's.
    const int key = event.key();
    if (event.modifiers().testFlag(Qt::ControlModifier)) {
        if (key == Qt::Key_Backspace) {
            return {Action::DeleteWordBackward};
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            return {Action::Swallow};
        }
    } else if (key == Qt::Key_Backspace) {
        return {Action::DeleteBackward};
    }
    return {isTypedText(event) ? Action::Type : Action::None};
}

// A new action that edits has to be listed here: the default is false, and keyCommand() would then
// let it through in a read-only box.
bool changesText(Action action)
{
    switch (action) {
    case Action::Undo:
    case Action::Redo:
    case Action::Cut:
    case Action::Paste:
    case Action::PasteSelection:
    case Action::DeleteToEnd:
    case Action::DeleteLine:
    case Action::DeleteBackward:
    case Action::DeleteForward:
    case Action::DeleteWordBackward:
    case Action::DeleteWordForward:
    case Action::Type:
        return true;
    default:
        return false;
    }
}

// Whether the platform's keys are Windows' (the offscreen platform's are), which treat a
// selection differently from every Linux desktop's.
bool hasWindowsKeys()
{
    // The one binding that only the Windows keyboard scheme has.
    return QKeySequence::keyBindings(QKeySequence::Undo)
        .contains(QKeySequence(Qt::AltModifier | Qt::Key_Backspace));
}

// The text around the cursor with an input method's composition at the cursor, the cursor
// before the composition, and where it starts in the whole text.
struct ComposedText
{
    LineEditor editor;
    int start = 0;
};

// Copies at most BoundaryWindow characters from either side of the cursor, so the cost does not
// grow with the length of the text. Positions in the copy are relative to start, which callers
// must add back.
ComposedText composedText(const LineEditor &editor, const QString &composition)
{
    const QStringView text = editor.text();
    const int cursor = editor.cursor();
    const int start = std::max(0, cursor - LineEditor::BoundaryWindow);
    const int end = std::min(static_cast<int>(text.size()), cursor + LineEditor::BoundaryWindow);
    QString around;
    around.reserve(end - start + composition.size());
    around.append(text.mid(start, cursor - start)).append(composition);
    around.append(text.mid(cursor, end - cursor));
    ComposedText composed;
    composed.start = start;
    composed.editor.setText(around);
    composed.editor.moveCursor(cursor - start, false);
    return composed;
}

} // namespace

// In a read-only box typing becomes None, the same answer as for a key with no command, while
// other edits such as Cut or Backspace become Swallow and so remain the box's. Moves, Copy and
// SelectAll pass unchanged.
KeyCommand keyCommand(const QKeyEvent &event, bool readOnly)
{
    const KeyCommand command = boundCommand(event);
    if (!readOnly || !changesText(command.action)) {
        return command;
    }
    return {command.action == Action::Type ? Action::None : Action::Swallow};
}

int destination(const LineEditor &editor, const KeyCommand &move, Qt::LayoutDirection direction)
{
    const int cursor = editor.cursor();
    // Left and Right go the other way in a right-to-left text; so do word moves.
    const bool reversed = direction == Qt::RightToLeft;
    switch (move.target) {
    case Target::NextCharacter:
    case Target::PreviousCharacter: {
        // The comparison flips the direction in right-to-left text: for NextCharacter it is true
        // != true, hence backwards, and for PreviousCharacter false != true, hence forwards.
        const bool forwards = (move.target == Target::NextCharacter) != reversed;
        // Left or Right with a selection go to its edge on that side, as on every Linux
        // desktop; with Windows keys they move on from the cursor.
        if (!move.select && editor.hasSelection() && !hasWindowsKeys()) {
            // With 3 to 8 selected this gives 8 forwards and 3 backwards, whichever end the cursor
            // is at.
            return forwards ? editor.selectionEnd() : editor.selectionStart();
        }
        return forwards ? editor.nextCharacter(cursor) : editor.previousCharacter(cursor);
    }
    case Target::NextWord:
    case Target::PreviousWord: {
        const bool forwards = (move.target == Target::NextWord) != reversed;
        return forwards ? editor.nextWord(cursor) : editor.previousWord(cursor);
    }
    // Start and End are the ends of the stored text, so the direction does not swap them.
    case Target::Start:
        return 0;
    case Target::End:
        return static_cast<int>(editor.text().size());
    }
    return cursor;
}

int destination(const LineEditor &editor, const KeyCommand &move, Qt::LayoutDirection direction,
                const QString &composition)
{
    // With a selection the keys move from its edges, which the composition does not shift.
    const bool fromTheText = composition.isEmpty() || move.target == Target::Start ||
                             move.target == Target::End || editor.hasSelection();
    // These results are positions in the text without the composition; End, for one, leaves its
    // length out.
    if (fromTheText) {
        return destination(editor, move, direction);
    }
    // From here the result counts the composition as part of the text. With "ab cd", the cursor at
    // 3 and "xy" being composed, the copy is "ab xycd", and NextCharacter in left-to-right text
    // moves from 3 to 4, inside the composition.
    const ComposedText composed = composedText(editor, composition);
    return composed.start + destination(composed.editor, move, direction);
}

// Forwards means towards the end of the stored text whatever its direction, unlike the word moves
// of destination(), and a selection is not considered.
int wordEnd(const LineEditor &editor, bool forwards, const QString &composition)
{
    if (composition.isEmpty()) {
        return forwards ? editor.nextWord(editor.cursor()) : editor.previousWord(editor.cursor());
    }
    const ComposedText composed = composedText(editor, composition);
    const int cursor = composed.editor.cursor();
    // If the copy starts at 900 and the word boundary is at 105 in it, the result is 1005.
    return composed.start +
           (forwards ? composed.editor.nextWord(cursor) : composed.editor.previousWord(cursor));
}

bool keepsFromShortcuts(const QKeyEvent &event, bool readOnly)
{
    static constexpr QKeySequence::StandardKey AlwaysKept[] = {
        QKeySequence::Copy,
        QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfBlock,
        QKeySequence::MoveToEndOfBlock,
        QKeySequence::MoveToStartOfDocument,
        QKeySequence::MoveToEndOfDocument,
        QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfBlock,
        QKeySequence::SelectEndOfBlock,
        QKeySequence::SelectStartOfDocument,
        QKeySequence::SelectAll,
        QKeySequence::SelectEndOfDocument,
    };
    static constexpr QKeySequence::StandardKey KeptWhenEditable[] = {
        QKeySequence::Paste,
        QKeySequence::Cut,
        QKeySequence::Redo,
        QKeySequence::Undo,
        QKeySequence::DeleteCompleteLine,
    };
    const auto matches = [&event](QKeySequence::StandardKey each) { return event.matches(each); };
    if (std::any_of(std::begin(AlwaysKept), std::end(AlwaysKept), matches)) {
        return true;
    }
    // A read-only box gives these up at once, so a shortcut on the same key can have it, although
    // keyCommand() would swallow the key if it came as a press.
    if (std::any_of(std::begin(KeptWhenEditable), std::end(KeptWhenEditable), matches)) {
        return !readOnly;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Each modifier is accepted only by itself: Control or Alt combinations that neither list
    // matched end here, and so does Shift together with the keypad flag.
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier &&
        modifiers != Qt::KeypadModifier) {
        return false;
    }
    switch (event.key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return !readOnly;
    // Qt numbers keys that stand for characters by their Unicode value, such as 0x41 for A, and
    // Escape, Tab, the function keys and the like from Key_Escape, 0x01000000, upwards.
    default:
        // What is typed.
        return event.key() < Qt::Key_Escape && !readOnly;
    }
}

} // namespace brelvane
