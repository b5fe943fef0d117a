#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;

namespace brelvane {

class LineEditor;

// What a key asks of a text box, read as QLineEdit reads it in the platform's keyboard scheme.
// A move is a target and whether it selects on the way; the rest are the box's other commands.
struct KeyCommand
{
    enum class Action
    {
        // Not the box's: Return, Escape, Up, Down and the rest belong to the window.
        None,
        // Taken, to no effect, as the line edit takes them.
        Swallow,
        Move,
        Undo,
        Redo,
        SelectAll,
        Copy,
        Cut,
        Paste,
        PasteSelection,
        // Onto the clipboard, as a terminal's line editing does.
        DeleteToEnd,
        DeleteLine,
        DeleteBackward,
        DeleteForward,
        DeleteWordBackward,
        DeleteWordForward,
        Type,
    };
    // Next and previous as the keys name them: in a right-to-left text Right goes to the
    // previous character.
    enum class Target
    {
        NextCharacter,
        PreviousCharacter,
        NextWord,
        PreviousWord,
        Start,
        End,
    };

    Action action = Action::None;
    // Of a move only.
    Target target = Target::Start;
    bool select = false;
};

// The command of a key pressed in a box, read-only or not: a read-only box takes the keys that
// would change its text to no effect, and leaves what is typed to the window.
KeyCommand keyCommand(const QKeyEvent &event, bool readOnly);

// Where a move takes the cursor, in a paragraph of the given direction.
int destination(const LineEditor &editor, const KeyCommand &move, Qt::LayoutDirection direction);

// The same while an input method's composition shows at the cursor, as the line edit finds it:
// a move by characters or words counts them in the text with the composition, which is the
// text once the input method commits it. (Where the composition is dropped instead, the move
// lands as far beyond it.) The start and the end of the text are the text's own.
int destination(const LineEditor &editor, const KeyCommand &move, Qt::LayoutDirection direction,
                const QString &composition);
// Where a word deleted forwards or backwards from the cursor ends, counted likewise.
int wordEnd(const LineEditor &editor, bool forwards, const QString &composition);

// Whether the box keeps a key from the window's shortcuts, as the line edit keeps them: moving
// and selecting always, editing unless read-only.
bool keepsFromShortcuts(const QKeyEvent &event, bool readOnly);

} // namespace brelvane
