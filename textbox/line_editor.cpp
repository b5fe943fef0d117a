#include "line_editor.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace brelvane {
namespace {

// How much text around a position the boundaries are looked for in. A character or word longer
// than this (a run of thousands of combining marks) is crossed in steps of this size.
constexpr int BoundaryWindow = 256;

bool isLowSurrogateAt(const QString &text, int position)
{
    return position > 0 && position < text.size() && text.at(position).isLowSurrogate() &&
           text.at(position - 1).isHighSurrogate();
}

// A boundary finder over the text from start to end only.
QTextBoundaryFinder finder(QTextBoundaryFinder::BoundaryType type, const QString &text, int start,
                           int end)
{
    return QTextBoundaryFinder(type, text.constData() + start, end - start);
}

} // namespace

void LineEditor::setText(const QString &text)
{
    changed(0, text_, text);
    text_ = text;
    cursor_ = anchor_ = static_cast<int>(text_.size());
    undo_.clear();
    redo_.clear();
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
    cursor_ = clamp(position);
    if (!select) {
        anchor_ = cursor_;
    }
    // A move ends a run of typing: the next letters are undone on their own.
    if (!undo_.empty()) {
        undo_.back().typing = false;
    }
}

void LineEditor::select(int start, int end)
{
    anchor_ = clamp(start);
    moveCursor(end, true);
}

void LineEditor::selectAll()
{
    select(0, static_cast<int>(text_.size()));
}

void LineEditor::insert(const QString &text)
{
    const bool typing = !hasSelection() && text.size() == 1;
    apply(selectionStart(), selectionEnd(), text, typing);
}

void LineEditor::replace(int start, int end, const QString &text)
{
    start = clamp(start);
    end = clamp(end);
    apply(std::min(start, end), std::max(start, end), text, false);
}

void LineEditor::removeSelection()
{
    if (hasSelection()) {
        apply(selectionStart(), selectionEnd(), QString(), false);
    }
}

void LineEditor::removeSelectionOr(int start, int end)
{
    if (hasSelection()) {
        removeSelection();
    } else {
        apply(start, end, QString(), false);
    }
}

void LineEditor::deleteBackward()
{
    // One code point at a time, so a combining mark can be taken off its letter.
    const int start = cursor_ - (isLowSurrogateAt(text_, cursor_ - 1) ? 2 : 1);
    removeSelectionOr(std::max(0, start), cursor_);
}

void LineEditor::deleteForward()
{
    removeSelectionOr(cursor_, nextCharacter(cursor_));
}

void LineEditor::deleteWordBackward()
{
    removeSelectionOr(previousWord(cursor_), cursor_);
}

void LineEditor::deleteWordForward()
{
    removeSelectionOr(cursor_, nextWord(cursor_));
}

void LineEditor::apply(int start, int end, const QString &inserted, bool typing)
{
    if (start == end && inserted.isEmpty()) {
        return;
    }
    Edit edit{start, text_.mid(start, end - start), inserted, cursor_, anchor_, typing};
    changed(start, edit.removed, inserted);
    text_.replace(start, end - start, inserted);
    cursor_ = anchor_ = start + static_cast<int>(inserted.size());
    redo_.clear();
    const bool continuesTyping = typing && !undo_.empty() && undo_.back().typing &&
                                 undo_.back().removed.isEmpty() &&
                                 undo_.back().position + undo_.back().inserted.size() == start;
    if (continuesTyping) {
        undo_.back().inserted += inserted;
    } else {
        undo_.push_back(std::move(edit));
    }
}

void LineEditor::undo()
{
    if (undo_.empty()) {
        return;
    }
    Edit edit = std::move(undo_.back());
    undo_.pop_back();
    changed(edit.position, edit.inserted, edit.removed);
    text_.replace(edit.position, edit.inserted.size(), edit.removed);
    cursor_ = edit.cursorBefore;
    anchor_ = edit.anchorBefore;
    edit.typing = false;
    redo_.push_back(std::move(edit));
}

void LineEditor::redo()
{
    if (redo_.empty()) {
        return;
    }
    Edit edit = std::move(redo_.back());
    redo_.pop_back();
    changed(edit.position, edit.removed, edit.inserted);
    text_.replace(edit.position, edit.removed.size(), edit.inserted);
    cursor_ = anchor_ = edit.position + static_cast<int>(edit.inserted.size());
    undo_.push_back(std::move(edit));
}

void LineEditor::changed(int position, const QString &removed, const QString &inserted)
{
    lastChange_ = {position, removed, inserted};
    ++revision_;
}

int LineEditor::nextCharacter(int position) const
{
    const int size = static_cast<int>(text_.size());
    position = clamp(position);
    if (position == size) {
        return size;
    }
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
    const int size = static_cast<int>(text_.size());
    position = clamp(position);
    const int end = std::min(size, position + BoundaryWindow);
    QTextBoundaryFinder words = finder(QTextBoundaryFinder::Word, text_, position, end);
    // Past the word the cursor stands in and the blanks after it: to where the next one starts.
    for (qsizetype next = words.toNextBoundary(); next > 0; next = words.toNextBoundary()) {
        if (words.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem)) {
            return position + static_cast<int>(next);
        }
    }
    return end;
}

int LineEditor::previousWord(int position) const
{
    position = clamp(position);
    const int start = std::max(0, position - BoundaryWindow);
    QTextBoundaryFinder words = finder(QTextBoundaryFinder::Word, text_, start, position);
    words.toEnd();
    for (qsizetype previous = words.toPreviousBoundary(); previous > 0;
         previous = words.toPreviousBoundary()) {
        if (words.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem)) {
            return start + static_cast<int>(previous);
        }
    }
    return start;
}

std::pair<int, int> LineEditor::wordAt(int position) const
{
    const int size = static_cast<int>(text_.size());
    if (size == 0) {
        return {0, 0};
    }
    // At the end of the text, the word that ends there.
    const int inside = clamp(position) == size ? previousCharacter(size) : clamp(position);
    const int start = std::max(0, inside - BoundaryWindow);
    const int end = std::min(size, inside + BoundaryWindow);
    QTextBoundaryFinder words = finder(QTextBoundaryFinder::Word, text_, start, end);
    words.setPosition(inside - start);
    const int wordStart =
        words.isAtBoundary() ? inside : start + static_cast<int>(words.toPreviousBoundary());
    words.setPosition(wordStart - start);
    const int wordEnd = start + static_cast<int>(words.toNextBoundary());
    return {wordStart, wordEnd};
}

} // namespace brelvane
