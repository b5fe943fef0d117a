#include "shown_text.h"

#include "line_editor.h"

#include <QTextLine>
#include <algorithm>
#include <cmath>

namespace brelvane {
namespace {

// The text is laid out this much from its first character on the line, four times more while
// that does not fill the line, up to the last size: enough for any box of a sane width.
constexpr int FirstChunk = 128;
constexpr int LastChunk = 1 << 14;

// The text as drawn: line breaks and other control characters show as blanks, as in QLineEdit,
// rather than as boxes of missing glyphs.
QString displayed(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if ((c < 0x20 && c != u'\t') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter) {
            text[i] = u' ';
        }
    }
    return text;
}

QTextLine layOutOneLine(QTextLayout &layout)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

// Distances along a line from its start edge: the left one of a left-to-right paragraph, the
// right one of a right-to-left one.
qreal distanceAlong(const QTextLine &line, int position, Qt::LayoutDirection direction)
{
    const qreal x = line.cursorToX(position) - line.cursorToX(0);
    return direction == Qt::RightToLeft ? -x : x;
}

int positionAlong(const QTextLine &line, qreal distance, Qt::LayoutDirection direction)
{
    const qreal x = line.cursorToX(0) + (direction == Qt::RightToLeft ? -distance : distance);
    return line.xToCursor(x, QTextLine::CursorBetweenCharacters);
}

} // namespace

ShownText::ShownText(const LineEditor &editor)
    : editor_(editor)
{
    layout_.setCacheEnabled(true);
}

void ShownText::setFont(const QFont &font)
{
    if (font != font_) {
        font_ = font;
        invalidate();
    }
}

void ShownText::setDirection(Qt::LayoutDirection direction)
{
    if (direction != direction_) {
        direction_ = direction;
        invalidate();
    }
}

void ShownText::setWidth(int width)
{
    if (width != width_) {
        width_ = width;
        invalidate();
    }
}

void ShownText::setPreedit(const QString &preedit, const QList<QTextLayout::FormatRange> &formats)
{
    preedit_ = preedit;
    preeditFormats_ = formats;
    invalidate();
}

void ShownText::prepare(QTextLayout &layout, int start, int end, int cursor) const
{
    layout.setText(displayed(editor_.text().mid(start, end - start)));
    layout.setFont(font_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(direction_);
    layout.setTextOption(option);
    const bool preeditShown = !preedit_.isEmpty() && cursor >= start && cursor <= end;
    layout.setPreeditArea(preeditShown ? cursor - start : -1, preeditShown ? preedit_ : QString());
    QList<QTextLayout::FormatRange> formats;
    if (preeditShown) {
        for (QTextLayout::FormatRange format : preeditFormats_) {
            format.start += cursor - start;
            formats.append(format);
        }
    }
    layout.setFormats(formats);
}

void ShownText::layOut() const
{
    if (valid_) {
        return;
    }
    const int size = static_cast<int>(editor_.text().size());
    for (int length = FirstChunk;; length = std::min(4 * length, LastChunk)) {
        int end = std::min(size, first_ + length);
        if (end < size) {
            end = editor_.nextCharacter(editor_.previousCharacter(end));
        }
        prepare(layout_, first_, end, cursor_);
        const QTextLine line = layOutOneLine(layout_);
        end_ = end;
        if (end == size || line.naturalTextWidth() > width_ || length == LastChunk) {
            break;
        }
    }
    valid_ = true;
}

int ShownText::firstShownEndingAt(int end, int cursor, qreal width) const
{
    // The composition at the cursor counts as text before the end.
    const int preeditLength = cursor == end ? static_cast<int>(preedit_.size()) : 0;
    for (int length = FirstChunk;; length = std::min(4 * length, LastChunk)) {
        int start = std::max(0, end - length);
        if (start > 0) {
            start = editor_.previousCharacter(editor_.nextCharacter(start));
        }
        QTextLayout chunk;
        prepare(chunk, start, end, cursor);
        const QTextLine line = layOutOneLine(chunk);
        const qreal total = distanceAlong(line, end - start + preeditLength, direction_);
        if (total <= width && start > 0 && length != LastChunk) {
            continue;
        }
        if (total <= width) {
            return start;
        }
        const qreal excess = total - width;
        int position = positionAlong(line, excess, direction_);
        if (distanceAlong(line, position, direction_) < excess) {
            position = chunk.nextCursorPosition(position);
        }
        return std::min(start + position, end);
    }
}

void ShownText::scrollToShow(int cursor)
{
    const int size = static_cast<int>(editor_.text().size());
    // The cursor stands at most at the last pixel of the line, as in QLineEdit.
    const qreal width = width_ - 1;
    const int preeditLength = static_cast<int>(preedit_.size());
    if (cursor != cursor_) {
        cursor_ = cursor;
        invalidate();
    }
    const int firstBefore = first_;
    if (cursor < first_) {
        first_ = cursor;
    } else {
        layOut();
        if (cursor > end_ ||
            distanceAlong(layout_.lineAt(0), cursor - first_ + preeditLength, direction_) > width) {
            first_ = firstShownEndingAt(cursor, cursor, width);
        }
    }
    if (first_ != firstBefore) {
        invalidate();
    }
    // After the end of the text was removed, or the line widened: fill the line again.
    if (first_ > 0) {
        layOut();
        if (end_ == size && layout_.lineAt(0).naturalTextWidth() < width) {
            first_ = std::min(first_, firstShownEndingAt(size, cursor, width));
            invalidate();
        }
    }
}

std::pair<int, int> ShownText::range() const
{
    layOut();
    return {first_, end_};
}

bool ShownText::showsWholeText() const
{
    layOut();
    return first_ == 0 && end_ == editor_.text().size();
}

const QTextLayout &ShownText::layout() const
{
    layOut();
    return layout_;
}

qreal ShownText::distanceTo(int position) const
{
    layOut();
    return distanceAlong(layout_.lineAt(0), position - first_, direction_);
}

int ShownText::positionAtDistance(qreal distance) const
{
    layOut();
    return std::min(first_ + positionAlong(layout_.lineAt(0), distance, direction_), end_);
}

} // namespace brelvane
