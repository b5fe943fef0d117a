#pragma once

#include <QFont>
#include <QList>
#include <QTextLayout>
#include <utility>

namespace brelvane {

class LineEditor;

// The part of a box's text that is on screen, laid out on one line: from the first character
// shown to a little beyond the box's far edge, never more than a few thousand characters
// however long the text. It scrolls by whole characters to keep the cursor in view, with the
// text running from the box's left edge, or from its right edge in a right-to-left paragraph.
// An input method's composition at the cursor is laid out with the text.
class ShownText
{
  public:
    explicit ShownText(const LineEditor &editor);

    // What the text is laid out in: the face, the paragraph's direction and the width of the
    // line it fills. A change lays the text out afresh.
    void setFont(const QFont &font);
    void setDirection(Qt::LayoutDirection direction);
    void setWidth(int width);
    Qt::LayoutDirection direction() const { return direction_; }
    // The composition shown at the cursor, and its formats (from its start).
    void setPreedit(const QString &preedit, const QList<QTextLayout::FormatRange> &formats);
    // To be called when the text has changed.
    void invalidate() { valid_ = false; }

    // Scrolls as little as keeps the cursor, and the composition after it, on the line, and
    // the line filled when the end of the text is on it.
    void scrollToShow(int cursor);

    // The first character on the line and the end of the laid-out text.
    std::pair<int, int> range() const;
    bool showsWholeText() const;
    // The laid-out text, from the first character on the line, with the composition.
    const QTextLayout &layout() const;
    // How far from the start edge of the line a text position stands, and the position nearest
    // to a distance (beyond the laid-out text: its end).
    qreal distanceTo(int position) const;
    int positionAtDistance(qreal distance) const;

  private:
    void layOut() const;
    // The first position to show so that the text up to end, and the composition at it if it
    // is the cursor's, fill a line of the given width.
    int firstShownEndingAt(int end, int cursor, qreal width) const;
    void prepare(QTextLayout &layout, int start, int end, int cursor) const;

    const LineEditor &editor_;
    QFont font_;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    int width_ = 0;
    QString preedit_;
    QList<QTextLayout::FormatRange> preeditFormats_;
    int cursor_ = 0;
    int first_ = 0;
    mutable QTextLayout layout_;
    mutable int end_ = 0;
    mutable bool valid_ = false;
};

} // namespace brelvane
