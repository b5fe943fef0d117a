#pragma once

#include <QFont>
#include <QList>
#include <QTextLayout>
#include <utility>

namespace brelvane {

class LineEditor;

// The part of a box's text that is on screen, laid out on one line: from the character at the
// line's start edge (the left one, or the right one in a right-to-left paragraph) to a little
// beyond its far edge, never more than a few thousand characters however long the text. It
// scrolls by pixels to keep the cursor in view, as QLineEdit does. An input method's
// composition at the cursor is laid out with the text.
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
    // The composition shown at the cursor, its formats (from its start) and where in it the
    // input method's cursor stands.
    void setPreedit(const QString &preedit, const QList<QTextLayout::FormatRange> &formats,
                    int preeditCursor);
    // To be called when the text has changed.
    void invalidate() { valid_ = false; }

    // Scrolls as little as keeps the cursor (in the composition, if any) on the line, and the
    // line filled when the end of the text is on it; a text that fits is not scrolled.
    void scrollToShow(int cursor);

    // The first character on the line and the end of the laid-out text.
    std::pair<int, int> range() const;
    // Whether the text is short enough to be laid out whole, and so scrolled in the line's
    // left-to-right pixels; whether it fits on the line, as QLineEdit decides it.
    bool laysOutWhole() const;
    bool fitsWhole() const;
    // The laid-out text, from the first character on the line, with the composition.
    const QTextLayout &layout() const;
    // How many pixels of the line lie beyond the start edge from the first character laid out
    // (of a text laid out whole: beyond the left edge).
    qreal hidden() const { return hidden_; }

  private:
    void layOut() const;
    void place(std::pair<int, qreal> placed);
    // The first character to lay out, and how much of its line to hide, so that a point in the
    // text (a position, and the composition's cursor if it is the cursor's) stands at the given
    // distance from the start edge: as close to it as the text allows.
    std::pair<int, qreal> placing(int position, qreal distance) const;
    // The distance along the laid-out line to a position and, at the cursor, into the
    // composition.
    qreal along(const QTextLine &line, int first, int position) const;
    void prepare(QTextLayout &layout, int start, int end, int cursor) const;

    const LineEditor &editor_;
    QFont font_;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    int width_ = 0;
    QString preedit_;
    QList<QTextLayout::FormatRange> preeditFormats_;
    int preeditCursor_ = 0;
    int cursor_ = 0;
    int first_ = 0;
    qreal hidden_ = 0;
    mutable QTextLayout layout_;
    mutable int end_ = 0;
    mutable bool valid_ = false;
};

} // namespace brelvane
