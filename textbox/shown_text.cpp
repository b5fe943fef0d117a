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

void ShownText::setPreedit(const QString &preedit, const QList<QTextLayout::FormatRange> &formats,
                           int preeditCursor)
{
    preedit_ = preedit;
    preeditFormats_ = formats;
    preeditCursor_ = preedit.isEmpty() ? 0 : preeditCursor;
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
        if (end == size || line.naturalTextWidth() > width_ + hidden_ || length == LastChunk) {
            break;
        }
    }
    valid_ = true;
}

qreal ShownText::along(const QTextLine &line, int first, int position) const
{
    // Past the cursor, the composition stands in the line before the text.
    int inLayout = position - first;
    if (position == cursor_) {
        inLayout += preeditCursor_;
    } else if (position > cursor_ && cursor_ >= first) {
        inLayout += static_cast<int>(preedit_.size());
    }
    return distanceAlong(line, inLayout, direction_);
}

std::pair<int, qreal> ShownText::placing(int position, qreal distance) const
{
    for (int length = FirstChunk;; length = std::min(4 * length, LastChunk)) {
        int start = std::max(0, position - length);
        if (start > 0) {
            start = editor_.previousCharacter(editor_.nextCharacter(start));
        }
        QTextLayout chunk;
        prepare(chunk, start, position, cursor_);
        const QTextLine line = layOutOneLine(chunk);
        const qreal total = along(line, start, position);
        if (total < distance && start > 0 && length != LastChunk) {
            continue;
        }
        if (total <= distance) {
            return {start, 0};
        }
        // The character that straddles the start edge, and how much of it lies beyond.
        const qreal excess = total - distance;
        int first = std::min(positionAlong(line, excess, direction_), position - start);
        while (first > 0 && distanceAlong(line, first, direction_) > excess) {
            first = chunk.previousCursorPosition(first);
        }
        return {start + first, excess - distanceAlong(line, first, direction_)};
    }
}

bool ShownText::fitsWhole() const
{
    layOut();
    return laysOutWhole() && qRound(layout_.lineAt(0).naturalTextWidth()) + 1 <= width_;
}

void ShownText::place(std::pair<int, qreal> placed)
{
    if (placed.first != first_ || placed.second != hidden_) {
        std::tie(first_, hidden_) = placed;
        invalidate();
    }
}

void ShownText::scrollToShow(int cursor)
{
    const int size = static_cast<int>(editor_.text().size());
    if (cursor != cursor_) {
        cursor_ = cursor;
        invalidate();
    }
    if (size < FirstChunk) {
        // The whole text is laid out at once: it scrolls by whole pixels, in the line's own
        // left-to-right coordinates, exactly as QLineEdit's does.
        if (first_ != 0) {
            place({0, hidden_});
        }
        layOut();
        const QTextLine line = layout_.lineAt(0);
        const int used = qRound(line.naturalTextWidth()) + 1;
        const int inLayout = cursor + (preedit_.isEmpty() ? 0 : preeditCursor_);
        const int cursorX = qRound(line.cursorToX(inLayout));
        const auto rescrolled = [&](int scroll) {
            if (used <= width_) {
                return 0;
            }
            if (cursorX - scroll >= width_) {
                return cursorX - width_ + 1;
            }
            if (cursorX - scroll < 0 && scroll < used) {
                return cursorX;
            }
            if (used - scroll < width_) {
                return used - width_ + 1;
            }
            return std::max(0, scroll);
        };
        // The line edit works the scroll out afresh at every paint, from where the last one
        // left it, and it comes to rest within a few paints (a text that left its cursor out of
        // view, a right-to-left one put in place of a scrolled one, takes two): the box takes
        // the scroll it comes to rest at.
        int scroll = qRound(hidden_);
        for (int paint = 0; paint < 4 && rescrolled(scroll) != scroll; ++paint) {
            scroll = rescrolled(scroll);
        }
        place({0, scroll});
        return;
    }
    // A longer text is laid out from the character at the line's start edge, so many pixels
    // of it beyond. A cursor past the far edge comes to stand at the line's last pixel, one
    // before the start edge at its first; else a text that ends short of the far edge moves
    // to end there.
    layOut();
    const QTextLine line = layout_.lineAt(0);
    const bool laidOut = cursor >= first_ && cursor <= end_;
    const qreal cursorAt = laidOut ? qRound(along(line, first_, cursor)) - hidden_ : 0;
    const qreal usedAt = qRound(line.naturalTextWidth()) + 1 - hidden_;
    if (cursor > end_ || (laidOut && cursorAt >= width_)) {
        place(placing(cursor, width_ - 1));
    } else if (cursor < first_ || cursorAt < 0) {
        place(placing(cursor, 0));
    } else if (end_ == size && usedAt < width_ && (first_ > 0 || hidden_ > 0)) {
        place(placing(size, width_ - 2));
    }
}

bool ShownText::laysOutWhole() const
{
    return editor_.text().size() < FirstChunk;
}

std::pair<int, int> ShownText::range() const
{
    layOut();
    return {first_, end_};
}

const QTextLayout &ShownText::layout() const
{
    layOut();
    return layout_;
}

} // namespace brelvane
