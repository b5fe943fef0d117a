#pragma once

#include <QString>
#include <QStringView>
#include <utility>
#include <vector>

namespace brelvane {

// The text of a single-line box and its editing: the cursor, the selection, undo and redo.
// Every operation costs in proportion to the text it changes or the few characters around the
// cursor it looks at, never to the whole text, so a box holding megabytes edits as fast as an
// empty one. Positions are UTF-16 offsets; the cursor moves by whole characters as a reader
// sees them (grapheme clusters) and by words.
class LineEditor
{
  public:
    const QString &text() const { return text_; }
    // Replaces the whole text, the cursor at its end; undo starts afresh, as after a paste
    // into a new box.
    void setText(const QString &text);

    int cursor() const { return cursor_; }
    int anchor() const { return anchor_; }
    bool hasSelection() const { return cursor_ != anchor_; }
    int selectionStart() const { return std::min(cursor_, anchor_); }
    int selectionEnd() const { return std::max(cursor_, anchor_); }
    QString selectedText() const;

    // Moves the cursor, extending the selection from the anchor when asked to.
    void moveCursor(int position, bool select);
    void select(int start, int end);
    void selectAll();

    // Replaces the selection, or inserts at the cursor. Typing runs into one undo step.
    void insert(const QString &text);
    // Replaces a range of the text, the cursor left after the new text.
    void replace(int start, int end, const QString &text);
    void removeSelection();
    void deleteBackward();
    void deleteForward();
    void deleteWordBackward();
    void deleteWordForward();

    // The latest change of the text, for those who follow it step by step: at position, the
    // removed text gave way to the inserted one. Taking it lets go of the texts it holds; the
    // revision counts the changes.
    struct Change
    {
        int position = 0;
        QString removed;
        QString inserted;
    };
    Change takeLastChange() { return std::exchange(lastChange_, {}); }
    quint64 revision() const { return revision_; }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    void undo();
    void redo();

    // The neighbouring positions a cursor can stand at: across a whole character, or to the
    // start of the next or previous word.
    int nextCharacter(int position) const;
    int previousCharacter(int position) const;
    int nextWord(int position) const;
    int previousWord(int position) const;
    // The word around a position, as a double click selects it.
    std::pair<int, int> wordAt(int position) const;

  private:
    // One undoable change: what was removed at position and what was put there instead.
    struct Edit
    {
        int position;
        QString removed;
        QString inserted;
        int cursorBefore;
        int anchorBefore;
        bool typing;
    };

    void apply(int start, int end, const QString &inserted, bool typing);
    // The delete keys: the selection if there is one, else the text from start to end.
    void removeSelectionOr(int start, int end);
    void changed(int position, const QString &removed, const QString &inserted);
    int clamp(int position) const;

    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    std::vector<Edit> undo_;
    std::vector<Edit> redo_;
    Change lastChange_;
    quint64 revision_ = 0;
};

} // namespace brelvane
