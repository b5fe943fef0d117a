#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace brelvane {

// The text of a single-line box and its editing: the cursor, the selection, undo and redo, with
// the steps and words of Qt's own line edit. Every operation costs in proportion to the text it
// changes or the few characters around the cursor it looks at, never to the whole text, so a
// box holding megabytes edits as fast as an empty one. Positions are UTF-16 offsets; the cursor
// moves by whole characters as a reader sees them (grapheme clusters) and by words.
class LineEditor
{
  public:
    // How far from a position its neighbouring boundaries are looked for: a character or word
    // longer than this (a run of thousands of combining marks) is crossed in steps of this size.
    static constexpr int BoundaryWindow = 1024;

    const QString &text() const { return text_; }
    // Replaces the whole text, the cursor at its end; undo starts afresh.
    void setText(const QString &text);

    int cursor() const { return cursor_; }
    int anchor() const { return anchor_; }
    bool hasSelection() const { return cursor_ != anchor_; }
    int selectionStart() const { return std::min(cursor_, anchor_); }
    int selectionEnd() const { return std::max(cursor_, anchor_); }
    QString selectedText() const;

    // Moves the cursor, extending the selection from the anchor when asked to. A move, or a
    // selection let go, ends a step of undo: what is typed next is undone on its own.
    void moveCursor(int position, bool select);
    // Selects from an anchor to a cursor; only a selection let go ends a step of undo.
    void select(int anchor, int cursor);
    void selectAll();

    // Replaces the selection, or inserts at the cursor: typing and an input method's text, one
    // step of undo with the typing before it and with the selection it replaced.
    void insert(const QString &text);
    // The same, as a step of undo of its own.
    void paste(const QString &text);
    void removeSelection();
    // The selection, or one code point before the cursor (so that an accent comes off its
    // letter), or the whole character after it.
    void deleteBackward();
    void deleteForward();

    // The changes of the text made by the latest operation, in order, for those who follow the
    // text step by step: at position, the removed text gave way to the inserted one. Taking them
    // lets go of the texts they hold; the revision counts the changes.
    struct Change
    {
        int position = 0;
        QString removed;
        QString inserted;
    };
    std::vector<Change> takeChanges() { return std::exchange(changes_, {}); }
    quint64 revision() const { return revision_; }

    bool canUndo() const { return undoState_ > 0; }
    bool canRedo() const { return undoState_ < history_.size(); }
    void undo();
    void redo();

    // The neighbouring positions a cursor can stand at: across a whole character, or to the
    // start of the next or previous word, words ending at blanks and at punctuation.
    int nextCharacter(int position) const;
    int previousCharacter(int position) const;
    int nextWord(int position) const;
    int previousWord(int position) const;
    // The word a double click at a position selects: the word it touches, or the one before a
    // blank.
    std::pair<int, int> wordAt(int position) const;

  private:
    // The history holds runs of the line edit's one-character steps: a run of typing, of
    // Backspaces or of Deletes is one entry. Undo takes back entries until one of another kind
    // or a separator, which a move, a paste or a removed selection leaves.
    enum class Kind
    {
        Separator,
        Insert,
        Remove, // Backspace: the text before the cursor
        Delete, // Delete: the text after the cursor
        RemoveSelection,
        DeleteSelection, // a selection with the cursor at its start
        SetSelection,
    };
    struct Entry
    {
        Kind kind;
        int position = 0;
        QString text;
        // For a selection (and a separator): the selection and cursor to restore.
        int anchor = 0;
        int cursor = 0;
    };

    void record(Entry entry);
    void separate() { separator_ = true; }
    void insertAtCursor(const QString &text);
    void removeAt(int position, int length, Kind kind);
    void change(int position, int removedLength, const QString &inserted);
    int clamp(int position) const;
    // Whether a step of one kind ends a step of undo before a step of another.
    static bool endsUndoStep(Kind undone, Kind next);
    static bool endsRedoStep(Kind redone, Kind next);

    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    std::vector<Entry> history_;
    std::size_t undoState_ = 0;
    bool separator_ = false;
    std::vector<Change> changes_;
    quint64 revision_ = 0;
};

} // namespace brelvane
