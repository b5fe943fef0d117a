#pragma once

#include "line_editor.h"
#include "shown_text.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QPixmap>
#include <QTextLayout>
#include <QWidget>
#include <optional>

class QStyle;
class QStyleOptionFrame;

namespace brelvane {

struct KeyCommand;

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
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

  private:
    // Carries out what a key asks for.
    void run(const KeyCommand &command, const QKeyEvent &event);
    void deleteWord(bool forwards);
    // The direction of the text's paragraph: that of its first letter with a direction, as Qt
    // decides it; an empty box takes the window's.
    Qt::LayoutDirection textDirection() const;

    // Runs an editing step, then tells the screen, the input method and assistive technologies
    // what it changed.
    template <typename Step> void edit(Step step);
    // Whether an input method's composition shows at the cursor.
    bool composing() const { return !preedit_.isEmpty(); }
    // Ends the composition, as the line edit does before its cursor moves: the input method is
    // asked to commit it, and what it keeps back is dropped.
    void endComposition();
    // Where in the composition a point of the box lies, edges included: a click there is the
    // input method's.
    std::optional<int> compositionOffsetAt(const QPoint &point) const;
    void copyTo(QClipboard::Mode mode) const;
    void pasteFrom(QClipboard::Mode mode);
    // Asks for a touch screen's keyboard after a click, as the style has it.
    void requestInputPanel();

    void initStyleOption(QStyleOptionFrame *option) const;
    // Scrolls the shown text so that the cursor is on screen, in the box's current face,
    // direction and width: at once if the box is visible, else when it is shown or drawn.
    void scrollToCursor();
    void settleScroll();
    // Where the laid-out text's line starts in the box's coordinates.
    QPointF textOrigin() const;
    // The style's line-edit panel, drawn from a kept picture where it can be.
    void drawPanel(QPainter &painter, const QStyleOptionFrame &panel) const;
    // What a kept panel was drawn for: a repaint that finds the same draws the same picture
    // without building the key of the shared cache.
    struct PanelLook
    {
        QSize size;
        uint state = 0;
        qint64 palette = 0;
        qreal ratio = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        const QStyle *style = nullptr;
        bool operator==(const PanelLook &) const = default;
    };
    int cursorWidth() const;
    void setCursorShown(bool shown);
    // Shows the cursor and blinks it afresh from now, as after every edit or move.
    void startBlinking();

    LineEditor editor_;
    ShownText shown_{editor_};
    bool scrollPending_ = false;
    bool readOnly_ = false;
    // Whether the click under way gave the box its focus.
    bool clickCausedFocus_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    QString preedit_;
    int preeditCursor_ = 0;
    QBasicTimer blinkTimer_;
    bool cursorShown_ = false;
    QBasicTimer tripleClickTimer_;
    QPoint doubleClickPoint_;
    mutable PanelLook panelLook_;
    mutable QPixmap panel_;
};

} // namespace brelvane
