#pragma once

#include "line_editor.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QTextLayout>
#include <QWidget>

class QStyleOptionFrame;

namespace brelvane {

// A single-line text box without a length limit, drawn by the style as a line edit. Unlike
// QLineEdit it lays out only the characters it shows, so a box holding megabytes paints, moves
// its cursor and gains or loses the focus as fast as an empty one. It edits, selects, undoes and
// redoes with the platform's keys and mouse, takes input methods, and tells screen readers what
// it holds and where its cursor is.
class TextBox final : public QWidget
{
    Q_OBJECT
  public:
    explicit TextBox(QWidget *parent = nullptr);

    // The text itself, shared rather than copied however long it is.
    QString text() const { return editor_.text(); }
    // Replaces the whole text, the cursor at its end; what could be undone is forgotten.
    void setText(const QString &text);

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);

    int cursorPosition() const { return editor_.cursor(); }
    void setCursorPosition(int position);
    bool hasSelectedText() const { return editor_.hasSelection(); }
    QString selectedText() const { return editor_.selectedText(); }
    int selectionStart() const { return editor_.selectionStart(); }
    int selectionEnd() const { return editor_.selectionEnd(); }
    void setSelection(int start, int end);
    void selectAll();
    void deselect();

    bool isUndoAvailable() const { return !readOnly_ && editor_.canUndo(); }
    bool isRedoAvailable() const { return !readOnly_ && editor_.canRedo(); }
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    // Replaces part of the text as one edit that can be undone; a read-only box refuses.
    void replaceText(int start, int end, const QString &text);

    // The part of the text the box has laid out, as a start and an end position: what it shows
    // and a little beyond its right edge, never more than a few thousand characters.
    std::pair<int, int> laidOutRange() const;
    // The box's rectangle of a character on screen, empty for one that is not; the character
    // position nearest to a point of the box.
    QRect characterRect(int position) const;
    int positionAt(const QPoint &point) const;
    QRect cursorRect() const;
    // Where the line of text stands: inside the frame and the line edit's margins.
    QRect textArea() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

  private:
    enum class Command;
    Command commandFor(const QKeyEvent *event) const;
    void run(Command command, const QKeyEvent *event);

    // Runs an editing step, then tells the screen, the input method and assistive technologies
    // what it changed.
    template <typename Step> void edit(Step step);
    void copyToSelection() const;

    void initStyleOption(QStyleOptionFrame *option) const;
    // The text from position on, laid out as far as the box shows it.
    void layOut() const;
    void invalidateLayout();
    // The first position to show so that the text up to end fills the box's width.
    int firstShownEndingAt(int end, int width) const;
    void scrollToCursor();
    // The left edge of the laid-out text in the box's coordinates.
    qreal textLeft() const;
    int cursorWidth() const;
    void setCursorShown(bool shown);
    // Shows the cursor and blinks it afresh from now, as after every edit or move.
    void startBlinking();

    LineEditor editor_;
    bool readOnly_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    // The first character on screen; the laid-out text runs from it to layoutEnd_.
    int first_ = 0;
    mutable QTextLayout layout_;
    mutable int layoutEnd_ = 0;
    mutable bool layoutValid_ = false;
    QString preedit_;
    QList<QTextLayout::FormatRange> preeditFormats_;
    int preeditCursor_ = 0;
    QBasicTimer blinkTimer_;
    bool cursorShown_ = false;
    bool selectingWithMouse_ = false;
    QElapsedTimer sinceDoubleClick_;
    QPoint doubleClickPoint_;
};

} // namespace brelvane
