/*
 * Edits one line of text kept as a string with a cursor and an anchor, beside a history that undo
 * and redo walk. Typing, pasting and deleting all reach insertAtCursor(), removeSelection() or
 * removeAt(), which share one order: record the history entry, log the change, then alter the text
 * and cursor. The first two steps read the old state, so they can't come later. Moves and
 * selections add no history; at most they raise a flag that the next recorded entry turns into a
 * separator, which bounds a step of undo.
 */
#include "line_editor.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace brelvane {
namespace {

// True only where a position would split a surrogate pair; a lone low surrogate counts as a
// character of its own.
bool isLowSurrogateAt(const QString &text, int position)
{
    return position > 0 && position < text.size() && text.at(position).isLowSurrogate() &&
           text.at(position - 1).isHighSurrogate();
}

// A blank as a word move sees it: white space, and the control characters a box shows as
// blanks.
bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return c.isSpace() || u < 0x20 || u == QChar::ObjectReplacementCharacter;
}

// The punctuation that ends a word as well as blanks do, so that a word move stops at the
// decimal point of "34.5" and the hyphen of "four-five".
bool isWordSeparator(QChar c)
{
    switch (c.unicode()) {
    case u'.':
    case u',':
    case u'?':
    case u'!':
    case u'@':
    case u'#':
    case u'$':
    case u':':
    case u';':
    case u'-':
    case u'<':
    case u'>':
    case u'[':
    case u']':
    case u'(':
    case u')':
    case u'{':
    case u'}':
    case u'=':
    case u'/':
    case u'+':
    case u'%':
    case u'&':
    case u'^':
    case u'*':
    case u'\'':
    case u'"':
    case u'`':
    case u'~':
    case u'|':
    case u'\\':
        return true;
    default:
        return false;
    }
}

// A boundary finder over the text from start to end only.
QTextBoundaryFinder finder(QTextBoundaryFinder::BoundaryType type, const QString &text, int start,
                           int end)
{
    // The finder reads the string in place without copying it, so the text must stay unchanged
    // while the finder lives. Its positions count from start, which callers add back.
    return QTextBoundaryFinder(type, text.constData() + start, end - start);
}

} // namespace

void LineEditor::setText(const QString &text)
{
    // Logged while text_ still holds the old text, so that followers see one replacement of the
    // whole. The history has to go as well, since its positions refer to the old text.
    change(0, static_cast<int>(text_.size()), text);
    text_ = text;
    cursor_ = anchor_ = static_cast<int>(text_.size());
    history_.clear();
    undoState_ = 0;
    separator_ = false;
}

QString LineEditor::selectedText() const
{
    return text_.mid(selectionStart(), selectionEnd() - selectionStart());
}

int LineEditor::clamp(int position) const
{
    return std::clamp(position, 0, static_cast<int>(text_.size()));
}

void LineEditor::moveCursor(int position, bool select)
{
    // Clamped before the comparison, so that pushing against the end is no move: at 5 in a text of
    // 5, position 9 becomes 5 and, with nothing selected, the run of typing goes on.
    position = clamp(position);
    // A move, or a selection let go, ends a step of undo.
    if (position != cursor_ || (hasSelection() && !select)) {
        separate();
    }
    cursor_ = position;
    if (!select) {
        anchor_ = cursor_;
    }
}

void LineEditor::select(int anchor, int cursor)
{
    if (hasSelection() && anchor == cursor) {
        separate();
    }
    anchor_ = clamp(anchor);
    cursor_ = clamp(cursor);
}

void LineEditor::selectAll()
{
    select(0, static_cast<int>(text_.size()));
}

// Editing --------------------------------------------------------------------------------------

void LineEditor::insert(const QString &text)
{
    // Typing "x" over "bc", selected left to right in "abcd", records SetSelection,
    // RemoveSelection of "bc" at 1 and Insert of "x" at 1. No step ends between these, so one undo
    // brings back "abcd" with "bc" selected.
    removeSelection();
    insertAtCursor(text);
}

void LineEditor::paste(const QString &text)
{
    // Pasting nothing over a selection still removes it. The first separate() cuts the paste off
    // from earlier typing, the second from what is typed next.
    if (!text.isEmpty() || hasSelection()) {
        separate();
        insert(text);
        separate();
    }
}

void LineEditor::deleteBackward()
{
    if (hasSelection()) {
        removeSelection();
    } else if (cursor_ > 0) {
        // A surrogate pair goes as a whole, since half of it is no character.
        const int length = isLowSurrogateAt(text_, cursor_ - 1) ? 2 : 1;
        removeAt(cursor_ - length, length, Kind::Remove);
    }
}

void LineEditor::deleteForward()
{
    if (hasSelection()) {
        removeSelection();
    } else if (cursor_ < text_.size()) {
        removeAt(cursor_, nextCharacter(cursor_) - cursor_, Kind::Delete);
    }
}

void LineEditor::insertAtCursor(const QString &text)
{
    if (text.isEmpty()) {
        return;
    }
    record({Kind::Insert, cursor_, text});
    change(cursor_, 0, text);
    text_.insert(cursor_, text);
    cursor_ = anchor_ = cursor_ + static_cast<int>(text.size());
}

void LineEditor::removeSelection()
{
    // insert() calls this with or without a selection; if it went on without one, plain typing
    // would be split by empty removals.
    if (!hasSelection()) {
        return;
    }
    separate();
    const int start = selectionStart();
    const int end = selectionEnd();
    // Recorded ahead of the removal because undo walks backwards: it puts the text back first,
    // then selects it.
    record({Kind::SetSelection, 0, {}, anchor_, cursor_});
    // With the cursor at its start the line edit takes the selection away from there, and puts
    // the cursor back there on undo; else from its end.
    const Kind kind = cursor_ == start ? Kind::DeleteSelection : Kind::RemoveSelection;
    record({kind, start, text_.mid(start, end - start), anchor_, cursor_});
    change(start, end - start, {});
    text_.remove(start, end - start);
    cursor_ = anchor_ = start;
}

void LineEditor::removeAt(int position, int length, Kind kind)
{
    record({kind, position, text_.mid(position, length)});
    change(position, length, {});
    text_.remove(position, length);
    cursor_ = anchor_ = position;
}

void LineEditor::change(int position, int removedLength, const QString &inserted)
{
    // One undo or redo may add several changes; they pile up until takeChanges().
    changes_.push_back({position, text_.mid(position, removedLength), inserted});
    ++revision_;
}

// Undo and redo --------------------------------------------------------------------------------

void LineEditor::record(Entry entry)
{
    // A new edit drops the entries undone before it, so they can't be redone. This comes first
    // because the code below takes the last entry for the one just before this edit.
    history_.resize(undoState_);
    // The flag becomes an entry only here, so several moves in a row leave one separator, and an
    // empty history gets none.
    if (separator_ && !history_.empty() && history_.back().kind != Kind::Separator) {
        // The cursor a redo comes back to, as the line edit records it: after the first
        // character typed, before the first one taken by Backspace.
        int cursor = cursor_;
        if (entry.kind == Kind::Insert) {
            cursor = entry.position + 1;
        } else if (entry.kind == Kind::Remove) {
            cursor = cursor_ - 1;
        }
        history_.push_back({Kind::Separator, 0, {}, hasSelection() ? anchor_ : cursor, cursor});
    }
    separator_ = false;
    // One-character steps of a kind that follow each other join the entry before them.
    Entry *const last = history_.empty() ? nullptr : &history_.back();
    // Two Backspaces at the end of "abc" record "c" at 2, then "b" at 1; as 1 + 1 == 2, they
    // become "bc" at 1. Two Deletes at its start both have position 0 and become "ab" at 0.
    // Nothing joins across a separator, which is then the last entry and of another kind.
    if (last != nullptr && last->kind == entry.kind) {
        const int lastEnd = last->position + static_cast<int>(last->text.size());
        if (entry.kind == Kind::Insert && entry.position == lastEnd) {
            last->text += entry.text;
            undoState_ = history_.size();
            return;
        }
        if (entry.kind == Kind::Remove &&
            entry.position + static_cast<int>(entry.text.size()) == last->position) {
            last->text.prepend(entry.text);
            last->position = entry.position;
            undoState_ = history_.size();
            return;
        }
        if (entry.kind == Kind::Delete && entry.position == last->position) {
            last->text += entry.text;
            undoState_ = history_.size();
            return;
        }
    }
    history_.push_back(std::move(entry));
    undoState_ = history_.size();
}

// Relies on the order of Kind: separators and plain edits come before RemoveSelection. Undoing
// text typed over a selection therefore runs on into the removal, and the SetSelection under it
// ends the step at a separator. Neighbours of the same kind that could not join are undone
// together.
bool LineEditor::endsUndoStep(Kind undone, Kind next)
{
    return next != undone && next < Kind::RemoveSelection &&
           (undone < Kind::RemoveSelection || next == Kind::Separator);
}

// Here a separator belongs to the step before it: with Insert, Separator, Insert, the first redo
// also takes the separator, for its cursor, and stops ahead of the second Insert.
bool LineEditor::endsRedoStep(Kind redone, Kind next)
{
    return next != redone && redone < Kind::RemoveSelection && next != Kind::Separator &&
           (next < Kind::RemoveSelection || redone == Kind::Separator);
}

void LineEditor::undo()
{
    if (!canUndo()) {
        return;
    }
    anchor_ = cursor_;
    bool selectionRestored = false;
    while (undoState_ > 0) {
        const Entry &entry = history_[--undoState_];
        const int length = static_cast<int>(entry.text.size());
        switch (entry.kind) {
        // Skips the test after the switch, which would end the step right here, on a separator
        // above a plain edit, with nothing undone.
        case Kind::Separator:
            continue;
        case Kind::Insert:
            change(entry.position, length, {});
            text_.remove(entry.position, length);
            cursor_ = entry.position;
            break;
        case Kind::Remove:
        case Kind::RemoveSelection:
            change(entry.position, 0, entry.text);
            text_.insert(entry.position, entry.text);
            cursor_ = entry.position + length;
            break;
        case Kind::Delete:
        case Kind::DeleteSelection:
            change(entry.position, 0, entry.text);
            text_.insert(entry.position, entry.text);
            cursor_ = entry.position;
            break;
        case Kind::SetSelection:
            anchor_ = entry.anchor;
            cursor_ = entry.cursor;
            selectionRestored = true;
            break;
        }
        if (undoState_ > 0 && endsUndoStep(entry.kind, history_[undoState_ - 1].kind)) {
            break;
        }
    }
    if (!selectionRestored) {
        anchor_ = cursor_;
    }
}

void LineEditor::redo()
{
    if (!canRedo()) {
        return;
    }
    anchor_ = cursor_;
    while (undoState_ < history_.size()) {
        const Entry &entry = history_[undoState_++];
        const int length = static_cast<int>(entry.text.size());
        switch (entry.kind) {
        case Kind::Insert:
            change(entry.position, 0, entry.text);
            text_.insert(entry.position, entry.text);
            cursor_ = anchor_ = entry.position + length;
            break;
        case Kind::Remove:
        case Kind::Delete:
        case Kind::RemoveSelection:
        case Kind::DeleteSelection:
            change(entry.position, length, {});
            text_.remove(entry.position, length);
            cursor_ = anchor_ = entry.position;
            break;
        // After a SetSelection the same step goes on to the removal, which collapses the selection
        // again.
        case Kind::Separator:
        case Kind::SetSelection:
            anchor_ = entry.anchor;
            cursor_ = entry.cursor;
            break;
        }
        if (undoState_ < history_.size() && endsRedoStep(entry.kind, history_[undoState_].kind)) {
            break;
        }
    }
}

// Boundaries -----------------------------------------------------------------------------------

int LineEditor::nextCharacter(int position) const
{
    const int size = static_cast<int>(text_.size());
    position = clamp(position);
    if (position == size) {
        return size;
    }
    // The finder sees the text as if it began at position. If it reports no boundary, the window's
    // end serves, so the result still moves forward.
    const int end = std::min(size, position + BoundaryWindow);
    QTextBoundaryFinder graphemes = finder(QTextBoundaryFinder::Grapheme, text_, position, end);
    const qsizetype next = graphemes.toNextBoundary();
    return next > 0 ? position + static_cast<int>(next) : end;
}

int LineEditor::previousCharacter(int position) const
{
    position = clamp(position);
    if (position == 0) {
        return 0;
    }
    const int start = std::max(0, position - BoundaryWindow);
    QTextBoundaryFinder graphemes = finder(QTextBoundaryFinder::Grapheme, text_, start, position);
    graphemes.toEnd();
    const qsizetype previous = graphemes.toPreviousBoundary();
    return previous >= 0 ? start + static_cast<int>(previous) : start;
}

int LineEditor::nextWord(int position) const
{
    // In "34.5 kg" the stops from 0 are 2, 3 and 5: the "34", the point, then the "5" with its
    // blank.
    position = clamp(position);
    const int end = std::min(static_cast<int>(text_.size()), position + BoundaryWindow);
    const auto at = [this](int i) { return text_.at(i); };
    // Past a run of punctuation, or past a word up to a blank or punctuation; then past the
    // blanks after it.
    if (position < end && isWordSeparator(at(position))) {
        while (++position < end && isWordSeparator(at(position))) {
        }
    } else {
        while (position < end && !isBlank(at(position)) && !isWordSeparator(at(position))) {
            ++position;
        }
    }
    while (position < end && isBlank(at(position))) {
        ++position;
    }
    // No blank or separator is a surrogate, so only the window's edge can fall inside a pair; the
    // step out of it goes the way of the move.
    return isLowSurrogateAt(text_, position) ? position + 1 : position;
}

int LineEditor::previousWord(int position) const
{
    position = clamp(position);
    const int start = std::max(0, position - BoundaryWindow);
    const auto at = [this](int i) { return text_.at(i); };
    // Blanks are skipped first here but last in nextWord(), so that both stop where a word starts:
    // from 5 in "34.5 kg" the stops are 3, 2 and 0.
    while (position > start && isBlank(at(position - 1))) {
        --position;
    }
    if (position > start && isWordSeparator(at(position - 1))) {
        while (--position > start && isWordSeparator(at(position - 1))) {
        }
    } else {
        while (position > start && !isBlank(at(position - 1)) &&
               !isWordSeparator(at(position - 1))) {
            --position;
        }
    }
    return isLowSurrogateAt(text_, position) ? position - 1 : position;
}

std::pair<int, int> LineEditor::wordAt(int position) const
{
    position = clamp(position);
    // Looks back from one past the position, so that a word starting right there counts: in "ab
    // cd", position 3 gives previousWord(4), which is 3, where previousWord(3) would be 0.
    const int start = previousWord(std::min(position + 1, static_cast<int>(text_.size())));
    // This end includes the blanks, which the loop trims down to the position at most: with two
    // blanks between "ab" and "cd", position 1 gives {0, 2} and position 3 gives {0, 3}.
    int end = nextWord(start);
    // Not the blanks after the word, unless the position lies among them.
    while (end > position && isBlank(text_.at(end - 1))) {
        --end;
    }
    return {start, end};
}

} // namespace brelvane
