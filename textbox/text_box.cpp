#include "text_box.h"

#include "text_box_accessibility.h"
#include "text_box_keys.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLine>
#include <algorithm>
#include <cmath>

namespace brelvane {
namespace {

// QLineEdit's room between its contents rectangle and the text.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;
// An input method sees this much of the text on either side of the cursor.
constexpr int SurroundingWindow = 512;

int surroundingStart(int cursor)
{
    return std::max(0, cursor - SurroundingWindow);
}

} // namespace

TextBox::TextBox(QWidget *parent)
    : QWidget(parent)
{
    installTextBoxAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_KeyCompression);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setAcceptDrops(true);
}

void TextBox::setText(const QString &text)
{
    edit([&] { editor_.setText(text); });
}

void TextBox::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    if (hasFocus()) {
        startBlinking();
    }
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.readOnly = true;
        changed.editable = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

void TextBox::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void TextBox::setCursorPosition(int position)
{
    endComposition();
    edit([&] { editor_.moveCursor(position, false); });
}

void TextBox::setSelection(int start, int end)
{
    endComposition();
    edit([&] { editor_.select(start, end); });
}

void TextBox::selectAll()
{
    endComposition();
    edit([&] { editor_.selectAll(); });
}

void TextBox::deselect()
{
    edit([&] { editor_.moveCursor(editor_.cursor(), false); });
}

void TextBox::undo()
{
    if (!readOnly_) {
        edit([&] { editor_.undo(); });
    }
}

void TextBox::redo()
{
    if (!readOnly_) {
        edit([&] { editor_.redo(); });
    }
}

void TextBox::cut()
{
    if (!readOnly_) {
        copy();
        edit([&] { editor_.removeSelection(); });
    }
}

void TextBox::copy() const
{
    copyTo(QClipboard::Clipboard);
}

void TextBox::paste()
{
    pasteFrom(QClipboard::Clipboard);
}

void TextBox::pasteFrom(QClipboard::Mode mode)
{
    if (!readOnly_) {
        const QString pasted = QGuiApplication::clipboard()->text(mode);
        edit([&] { editor_.paste(pasted); });
    }
}

void TextBox::copyTo(QClipboard::Mode mode) const
{
    QClipboard *const clipboard = QGuiApplication::clipboard();
    if (editor_.hasSelection() &&
        (mode == QClipboard::Clipboard || clipboard->supportsSelection())) {
        clipboard->setText(editor_.selectedText(), mode);
    }
}

template <typename Step> void TextBox::edit(Step step)
{
    const quint64 revision = editor_.revision();
    const int cursor = editor_.cursor();
    const bool hadSelection = editor_.hasSelection();
    const int selectionStart = editor_.selectionStart();
    const int selectionEnd = editor_.selectionEnd();
    step();
    const std::vector<LineEditor::Change> changes = editor_.takeChanges();
    const bool textChanged = editor_.revision() != revision;
    const bool selectionChanged =
        (hadSelection || editor_.hasSelection()) &&
        (editor_.selectionStart() != selectionStart || editor_.selectionEnd() != selectionEnd ||
         hadSelection != editor_.hasSelection());
    const bool cursorMoved = editor_.cursor() != cursor;
    if (!textChanged && !cursorMoved && !selectionChanged) {
        return;
    }
    if (textChanged) {
        shown_.invalidate();
    }
    scrollToCursor();
    if (hasFocus()) {
        startBlinking();
    }
    update();
    updateMicroFocus();

    if (!QAccessible::isActive()) {
        return;
    }
    // Each change as the line edit tells it: an insertion, a removal, or, where a text gave way
    // to another (the whole text set anew), one update.
    for (const LineEditor::Change &change : changes) {
        if (change.removed.isEmpty()) {
            QAccessibleTextInsertEvent inserted(this, change.position, change.inserted);
            QAccessible::updateAccessibility(&inserted);
        } else if (change.inserted.isEmpty()) {
            QAccessibleTextRemoveEvent removed(this, change.position, change.removed);
            QAccessible::updateAccessibility(&removed);
        } else {
            QAccessibleTextUpdateEvent updated(this, change.position, change.removed,
                                               change.inserted);
            QAccessible::updateAccessibility(&updated);
        }
    }
    // A selection is told with the cursor that ends it; a cursor that moves alone is told as a
    // caret move, which screen readers follow, reading what it passed.
    if (selectionChanged) {
        QAccessibleTextSelectionEvent selection(this, editor_.selectionStart(),
                                                editor_.selectionEnd());
        selection.setCursorPosition(editor_.cursor());
        QAccessible::updateAccessibility(&selection);
    }
    if (cursorMoved && !editor_.hasSelection()) {
        QAccessibleTextCursorEvent moved(this, editor_.cursor());
        QAccessible::updateAccessibility(&moved);
    }
}

// Laying out ------------------------------------------------------------------------------------

void TextBox::initStyleOption(QStyleOptionFrame *option) const
{
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    if (readOnly_) {
        option->state |= QStyle::State_ReadOnly;
    }
    option->features = QStyleOptionFrame::None;
}

QRect TextBox::textArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int height = fontMetrics().height();
    int top = contents.y() + (contents.height() - height + 1) / 2;
    if (alignment_ & Qt::AlignTop) {
        top = contents.y() + VerticalMargin;
    } else if (alignment_ & Qt::AlignBottom) {
        top = contents.y() + contents.height() - height - VerticalMargin;
    }
    return {contents.x() + HorizontalMargin, top, contents.width() - 2 * HorizontalMargin, height};
}

Qt::LayoutDirection TextBox::textDirection() const
{
    if (testAttribute(Qt::WA_SetLayoutDirection)) {
        return layoutDirection();
    }
    // An empty box runs as the window does. (Not the keyboard's input direction, as QLineEdit
    // takes it: asking Qt 6.4's Wayland input context for it crashes on a compositor that
    // offers no text input, such as Weston's headless one.)
    const QString &text = editor_.text();
    if (text.isEmpty()) {
        return layoutDirection();
    }
    // Only the start is read: a text of megabytes with no letter among its first thousand
    // characters (digits, blanks and punctuation have no direction) runs left to right.
    const QStringView start = QStringView(text).first(std::min<qsizetype>(text.size(), 1024));
    return start.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

void TextBox::scrollToCursor()
{
    shown_.setFont(font());
    shown_.setDirection(textDirection());
    shown_.setWidth(textArea().width());
    scrollPending_ = true;
    // A box off screen waits to be shown or drawn: while its window is being built, its face,
    // size and text change many times over, and each change would lay the text out again.
    if (isVisible()) {
        settleScroll();
    }
}

void TextBox::settleScroll()
{
    if (scrollPending_) {
        scrollPending_ = false;
        shown_.scrollToShow(editor_.cursor());
    }
}

QPointF TextBox::textOrigin() const
{
    const QTextLine line = shown_.layout().lineAt(0);
    const QRect area = textArea();
    qreal left = 0;
    if (shown_.fitsWhole()) {
        // A text that fits stands where the alignment puts it, in the paragraph's direction.
        const int used = qRound(line.naturalTextWidth()) + 1;
        int scroll = 0;
        const Qt::Alignment horizontal =
            QStyle::visualAlignment(shown_.direction(), alignment_) & Qt::AlignHorizontal_Mask;
        if (horizontal & Qt::AlignRight) {
            scroll = used - area.width() + 1;
        } else if (horizontal & Qt::AlignHCenter) {
            scroll = (used - area.width()) / 2;
        }
        left = area.x() - scroll;
    } else if (shown_.laysOutWhole()) {
        left = area.x() - shown_.hidden();
    } else if (shown_.direction() == Qt::RightToLeft) {
        left = area.x() + area.width() - line.cursorToX(0) + shown_.hidden();
    } else {
        left = area.x() - line.cursorToX(0) - shown_.hidden();
    }
    const QFontMetrics metrics = fontMetrics();
    return {left, static_cast<qreal>(area.y() - (qRound(line.ascent()) - metrics.ascent()))};
}

int TextBox::cursorWidth() const
{
    return style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
}

std::pair<int, int> TextBox::laidOutRange() const
{
    return shown_.range();
}

QRect TextBox::characterRect(int position) const
{
    const auto [first, end] = shown_.range();
    if (position < first || position >= end) {
        return {};
    }
    const QTextLine line = shown_.layout().lineAt(0);
    const qreal left = line.cursorToX(position - first);
    const qreal right = line.cursorToX(editor_.nextCharacter(position) - first);
    const QRect area = textArea();
    const QRect character(qRound(textOrigin().x() + std::min(left, right)), area.y(),
                          qRound(std::abs(right - left)), area.height());
    return character.intersects(rect()) ? character : QRect();
}

int TextBox::positionAt(const QPoint &point) const
{
    const auto [first, end] = shown_.range();
    const QTextLine line = shown_.layout().lineAt(0);
    const qreal x = point.x() - textOrigin().x();
    // A point before the first character laid out stands for the character before it:
    // dragging there scrolls back.
    const qreal beforeStart =
        shown_.direction() == Qt::RightToLeft ? x - line.cursorToX(0) : line.cursorToX(0) - x;
    if (beforeStart > 0 && first > 0) {
        return editor_.previousCharacter(first);
    }
    return std::min(first + line.xToCursor(x, QTextLine::CursorBetweenCharacters), end);
}

QRect TextBox::cursorRect() const
{
    const auto [first, end] = shown_.range();
    const int cursor = editor_.cursor();
    if (cursor < first || cursor > end) {
        return {};
    }
    const int inLayout = cursor - first + (preedit_.isEmpty() ? 0 : preeditCursor_);
    const int x = qRound(textOrigin().x() + shown_.layout().lineAt(0).cursorToX(inLayout));
    const QRect line = textArea();
    // Wide enough for the cursor of any style, as QLineEdit reckons it.
    return {x - 5, line.y(), cursorWidth() + 9, line.height() + 1};
}

QSize TextBox::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.height(), 14) + 2 * VerticalMargin;
    const int width = metrics.horizontalAdvance(u'x') * 17 + 2 * HorizontalMargin;
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize TextBox::minimumSizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.height() + std::max(2 * VerticalMargin, metrics.leading());
    const int width = metrics.maxWidth() + 2 * HorizontalMargin;
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

// Painting -----------------------------------------------------------------------------------

void TextBox::paintEvent(QPaintEvent * /*event*/)
{
    // A box drawn while hidden (grabbed into a picture) is scrolled first, as a shown one is.
    settleScroll();
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    drawPanel(painter, panel);

    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    painter.setClipRect(contents);
    const auto [first, end] = shown_.range();
    const QTextLayout &layout = shown_.layout();
    const QPointF origin = textOrigin();
    const QPalette colours = palette();
    painter.setPen(colours.text().color());

    QList<QTextLayout::FormatRange> selection;
    const int start = std::max(editor_.selectionStart(), first);
    const int stop = std::min(editor_.selectionEnd(), end);
    if (editor_.hasSelection() && stop > start && preedit_.isEmpty()) {
        QTextLayout::FormatRange range;
        range.start = start - first;
        range.length = stop - start;
        range.format.setBackground(colours.brush(QPalette::Highlight));
        range.format.setForeground(colours.brush(QPalette::HighlightedText));
        selection.append(range);
    }
    layout.draw(&painter, origin, selection, contents);

    const int cursor = editor_.cursor();
    if (cursorShown_ && !readOnly_ && cursor >= first && cursor <= end) {
        const int inLayout = cursor - first + (preedit_.isEmpty() ? 0 : preeditCursor_);
        layout.drawCursor(&painter, origin, inLayout, cursorWidth());
    }
}

void TextBox::drawPanel(QPainter &painter, const QStyleOptionFrame &panel) const
{
    // The style's frame is an antialiased rounded outline, half of a box's painting each time
    // its text changes: it is painted once for each size and look, and kept. At a fractional
    // scale the kept picture would not land on the same pixels, so it is drawn each time.
    const qreal ratio = devicePixelRatio();
    if (ratio != std::round(ratio)) {
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        return;
    }
    const PanelLook look{
        size(), static_cast<uint>(panel.state), panel.palette.cacheKey(), ratio, panel.direction,
        style()};
    if (look == panelLook_ && !panel_.isNull()) {
        painter.drawPixmap(0, 0, panel_);
        return;
    }
    // Boxes of one size and look share the picture.
    const QString key = QStringLiteral("brelvane-panel-%1x%2-%3-%4-%5-%6-%7")
                            .arg(width())
                            .arg(height())
                            .arg(look.state)
                            .arg(look.palette)
                            .arg(ratio)
                            .arg(static_cast<int>(look.direction))
                            .arg(reinterpret_cast<quintptr>(look.style));
    if (!QPixmapCache::find(key, &panel_)) {
        panel_ = QPixmap(size() * ratio);
        panel_.setDevicePixelRatio(ratio);
        panel_.fill(Qt::transparent);
        QPainter framePainter(&panel_);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &framePainter, this);
        framePainter.end();
        QPixmapCache::insert(key, panel_);
    }
    panelLook_ = look;
    painter.drawPixmap(0, 0, panel_);
}

void TextBox::setCursorShown(bool shown)
{
    if (cursorShown_ != shown) {
        cursorShown_ = shown;
        update(cursorRect());
    }
}

void TextBox::startBlinking()
{
    // A read-only box shows no cursor, so nothing blinks.
    if (readOnly_) {
        blinkTimer_.stop();
        return;
    }
    setCursorShown(true);
    if (const int flashTime = QGuiApplication::styleHints()->cursorFlashTime(); flashTime > 0) {
        blinkTimer_.start(flashTime / 2, this);
    }
}

void TextBox::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == blinkTimer_.timerId()) {
        setCursorShown(!cursorShown_);
        return;
    }
    if (event->timerId() == tripleClickTimer_.timerId()) {
        tripleClickTimer_.stop();
        return;
    }
    QWidget::timerEvent(event);
}

// Keys -------------------------------------------------------------------------------------

void TextBox::run(const KeyCommand &command, const QKeyEvent &event)
{
    using Action = KeyCommand::Action;
    switch (command.action) {
    case Action::Move: {
        const int position = destination(editor_, command, shown_.direction(), preedit_);
        endComposition();
        return edit([&] { editor_.moveCursor(position, command.select); });
    }
    case Action::Undo:
        return undo();
    case Action::Redo:
        return redo();
    case Action::SelectAll:
        return selectAll();
    case Action::Copy:
        return copy();
    case Action::Cut:
        return cut();
    case Action::Paste:
        return paste();
    case Action::PasteSelection:
        return pasteFrom(QClipboard::Selection);
    case Action::DeleteToEnd:
    case Action::DeleteLine:
        endComposition();
        return edit([&] {
            editor_.select(command.action == Action::DeleteLine ? 0 : editor_.cursor(),
                           static_cast<int>(editor_.text().size()));
            copy();
            editor_.removeSelection();
        });
    case Action::DeleteBackward:
        return edit([&] { editor_.deleteBackward(); });
    case Action::DeleteForward:
        return edit([&] { editor_.deleteForward(); });
    case Action::DeleteWordBackward:
        return deleteWord(false);
    case Action::DeleteWordForward:
        return deleteWord(true);
    case Action::Type:
        return edit([&] { editor_.insert(event.text()); });
    case Action::None:
    case Action::Swallow:
        return;
    }
}

void TextBox::deleteWord(bool forwards)
{
    // As the line edit does it: the word's end found in the text with any composition, the
    // composition ended, the cursor moved there selecting, and what is selected deleted; where
    // nothing is, forwards, the character after the cursor.
    const int end = wordEnd(editor_, forwards, preedit_);
    endComposition();
    edit([&] {
        editor_.moveCursor(end, true);
        // A word that ran on into a composition the input method dropped is left selected, as
        // the line edit leaves it, not deleted.
        if (end > editor_.text().size()) {
            return;
        }
        if (forwards) {
            editor_.deleteForward();
        } else {
            editor_.removeSelection();
        }
    });
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const KeyCommand command = keyCommand(*event, readOnly_);
    if (command.action == KeyCommand::Action::None) {
        event->ignore();
        return;
    }
    run(command, *event);
    event->accept();
    // What is selected after a key becomes the primary selection, as after the mouse's release.
    copyTo(QClipboard::Selection);
}

bool TextBox::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        keepsFromShortcuts(*static_cast<QKeyEvent *>(event), readOnly_)) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// Input methods ------------------------------------------------------------------------------

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // An input method sees the text near the cursor only, not megabytes of it.
    const int cursor = editor_.cursor();
    const int start = surroundingStart(cursor);
    const int end = std::min(static_cast<int>(editor_.text().size()), cursor + SurroundingWindow);
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled() && !readOnly_;
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImAnchorRectangle: {
        const QRect anchor = characterRect(editor_.anchor());
        return anchor.isNull() ? cursorRect() : anchor;
    }
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
    case Qt::ImAbsolutePosition:
        return cursor - start;
    case Qt::ImAnchorPosition:
        return std::clamp(editor_.anchor(), start, end) - start;
    case Qt::ImSurroundingText:
        return editor_.text().mid(start, end - start);
    case Qt::ImTextBeforeCursor:
        return editor_.text().mid(start, cursor - start);
    case Qt::ImTextAfterCursor:
        return editor_.text().mid(cursor, end - cursor);
    case Qt::ImCurrentSelection: {
        const int selectionStart = std::max(editor_.selectionStart(), start);
        const int selectionEnd = std::min(editor_.selectionEnd(), end);
        return editor_.text().mid(selectionStart, std::max(0, selectionEnd - selectionStart));
    }
    case Qt::ImMaximumTextLength:
        return {};
    case Qt::ImReadOnly:
        return readOnly_;
    case Qt::ImHints:
        return static_cast<int>(inputMethodHints());
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (readOnly_) {
        event->ignore();
        return;
    }
    const int start = surroundingStart(editor_.cursor());
    const QString commit = event->commitString();
    const int replacementStart = event->replacementStart();
    const int replacementLength = event->replacementLength();
    // Text coming in, composed or committed, takes the selection's place at once.
    const bool textComing =
        !commit.isEmpty() || event->preeditString() != preedit_ || replacementLength > 0;
    // The composition as it now stands, laid out with the text before the edit scrolls.
    preedit_ = event->preeditString();
    preeditCursor_ = static_cast<int>(preedit_.size());
    QList<QTextLayout::FormatRange> formats;
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = attribute.start;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
            if (format.isValid()) {
                formats.append({attribute.start, attribute.length, format});
            }
        }
    }
    shown_.setPreedit(preedit_, formats, preeditCursor_);
    edit([&] {
        if (textComing) {
            editor_.removeSelection();
        }
        int cursor = editor_.cursor();
        if (replacementStart <= 0) {
            cursor +=
                static_cast<int>(commit.size()) - std::min(-replacementStart, replacementLength);
        }
        // The commit joins the typing around it, as one step of undo. What it replaces is
        // selected with the cursor at its start, where undo puts the cursor back.
        const int from = std::max(0, editor_.cursor() + replacementStart);
        editor_.select(from + replacementLength, from);
        editor_.insert(commit);
        editor_.select(cursor, cursor);
        for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
            if (attribute.type == QInputMethodEvent::Selection) {
                editor_.select(start + attribute.start, start + attribute.start + attribute.length);
            }
        }
    });
    scrollToCursor();
    update();
    updateMicroFocus();
}

void TextBox::endComposition()
{
    if (!composing()) {
        return;
    }
    QGuiApplication::inputMethod()->commit();
    if (composing()) {
        preedit_.clear();
        preeditCursor_ = 0;
        shown_.setPreedit({}, {}, 0);
        scrollToCursor();
        update();
        updateMicroFocus();
    }
}

std::optional<int> TextBox::compositionOffsetAt(const QPoint &point) const
{
    if (!composing()) {
        return std::nullopt;
    }
    const int offset = positionAt(point) - editor_.cursor();
    if (offset < 0 || offset > preedit_.size()) {
        return std::nullopt;
    }
    return offset;
}

// Mouse --------------------------------------------------------------------------------------

void TextBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    // A press on the composition is the input method's, told it on release.
    if (event->button() == Qt::RightButton || compositionOffsetAt(point)) {
        return;
    }
    // Any click near a double click, while a double click's time lasts, selects all.
    if (tripleClickTimer_.isActive() &&
        (point - doubleClickPoint_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) {
        // The middle button places the cursor too: its paste comes on release, there.
        const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
        const int position = positionAt(point);
        endComposition();
        edit([&] { editor_.moveCursor(position, extend); });
    } else {
        event->ignore();
    }
}

void TextBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        return;
    }
    // Dragged out above the box, the selection runs to the start; below it, to the end.
    const QPoint point = event->position().toPoint();
    int position = positionAt(point);
    if (point.y() < 0) {
        position = 0;
    } else if (point.y() >= height()) {
        position = static_cast<int>(editor_.text().size());
    }
    edit([&] { editor_.moveCursor(position, true); });
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (const std::optional<int> offset = compositionOffsetAt(event->position().toPoint())) {
        QGuiApplication::inputMethod()->invokeAction(QInputMethod::Click, *offset);
        return;
    }
    if (QGuiApplication::clipboard()->supportsSelection()) {
        if (event->button() == Qt::LeftButton) {
            copyTo(QClipboard::Selection);
        } else if (event->button() == Qt::MiddleButton && !readOnly_) {
            const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Selection);
            edit([&] {
                editor_.moveCursor(editor_.cursor(), false);
                editor_.paste(pasted);
            });
        }
    }
    if (event->button() == Qt::LeftButton && !readOnly_ &&
        rect().contains(event->position().toPoint())) {
        requestInputPanel();
    }
    clickCausedFocus_ = false;
}

// A touch screen's keyboard opens for a click, as the style asks: on the click that gave the box
// its focus, or only on a later one.
void TextBox::requestInputPanel()
{
    if (!qApp->autoSipEnabled()) {
        return;
    }
    const auto behaviour = static_cast<QStyle::RequestSoftwareInputPanel>(
        style()->styleHint(QStyle::SH_RequestSoftwareInputPanel));
    if (!clickCausedFocus_ || behaviour == QStyle::RSIP_OnMouseClick) {
        QGuiApplication::inputMethod()->show();
    }
}

void TextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint point = event->position().toPoint();
    int position = positionAt(point);
    if (composing()) {
        // The composition ends first, and the word is the one under the point in the text as it
        // then stands; on a composition that was dropped, there is none.
        const int cursor = editor_.cursor();
        const int composed = static_cast<int>(preedit_.size());
        const bool onComposition = compositionOffsetAt(point).has_value();
        const qsizetype before = editor_.text().size();
        endComposition();
        const int committed = static_cast<int>(editor_.text().size() - before);
        if (onComposition) {
            position = committed == 0 ? -1 : std::clamp(position, cursor, cursor + committed);
        } else if (position > cursor) {
            position += committed - composed;
        }
    }
    if (position >= 0) {
        // Named apart, not bound as a pair: not every compiler lets a lambda capture a binding.
        const auto word = editor_.wordAt(position);
        edit([&] {
            editor_.moveCursor(word.first, false);
            editor_.moveCursor(word.second, true);
        });
    }
    tripleClickTimer_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
    doubleClickPoint_ = point;
}

// Text dragged in from elsewhere goes where it is dropped, the cursor showing the place as it
// moves; as typed there, it is undone with what is typed next.
void TextBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (!readOnly_ && event->mimeData()->hasText()) {
        event->acceptProposedAction();
    }
}

void TextBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (!readOnly_ && event->mimeData()->hasText()) {
        edit([&] { editor_.moveCursor(positionAt(event->position().toPoint()), false); });
        setCursorShown(true);
        event->acceptProposedAction();
    }
}

void TextBox::dragLeaveEvent(QDragLeaveEvent * /*event*/)
{
    if (!hasFocus()) {
        setCursorShown(false);
    }
}

void TextBox::dropEvent(QDropEvent *event)
{
    const QString dropped = event->mimeData()->text();
    if (readOnly_ || dropped.isNull()) {
        return;
    }
    edit([&] {
        editor_.moveCursor(positionAt(event->position().toPoint()), false);
        editor_.insert(dropped);
    });
    event->acceptProposedAction();
    if (!hasFocus()) {
        setCursorShown(false);
    }
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    // None while an input method composes, as the line edit's.
    if (composing()) {
        return;
    }
    // QLineEdit's own menu, in its words, so Qt's translations apply (and the program's own
    // translations, which lupdate fills from literal texts, leave them to Qt's).
    const auto caption = [](const char *text, QKeySequence::StandardKey key) {
        QString result = QCoreApplication::translate("QLineEdit", text);
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        if (!shortcut.isEmpty()) {
            result += u'\t' + shortcut;
        }
        return result;
    };
    auto *const menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool hasSelection = editor_.hasSelection();
    if (!readOnly_) {
        menu->addAction(caption("&Undo", QKeySequence::Undo), this, &TextBox::undo)
            ->setEnabled(editor_.canUndo());
        menu->addAction(caption("&Redo", QKeySequence::Redo), this, &TextBox::redo)
            ->setEnabled(editor_.canRedo());
        menu->addSeparator();
        menu->addAction(caption("Cu&t", QKeySequence::Cut), this, &TextBox::cut)
            ->setEnabled(hasSelection);
    }
    menu->addAction(caption("&Copy", QKeySequence::Copy), this, &TextBox::copy)
        ->setEnabled(hasSelection);
    if (!readOnly_) {
        menu->addAction(caption("&Paste", QKeySequence::Paste), this, &TextBox::paste)
            ->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
        menu->addAction(caption("Delete", QKeySequence::UnknownKey), this,
                        [this] { edit([&] { editor_.removeSelection(); }); })
            ->setEnabled(hasSelection);
    }
    menu->addSeparator();
    const bool allSelected =
        editor_.selectionStart() == 0 && editor_.selectionEnd() == editor_.text().size();
    menu->addAction(caption("Select All", QKeySequence::SelectAll), this, &TextBox::selectAll)
        ->setEnabled(!editor_.text().isEmpty() && !allSelected);
    menu->popup(event->globalPos());
}

// Focus and changes ---------------------------------------------------------------------------

void TextBox::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason;
    if (byKeyboard && !editor_.hasSelection()) {
        selectAll();
    }
    clickCausedFocus_ = reason == Qt::MouseFocusReason;
    startBlinking();
    QWidget::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        deselect();
    }
    blinkTimer_.stop();
    setCursorShown(false);
    QWidget::focusOutEvent(event);
}

void TextBox::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        shown_.invalidate();
        scrollToCursor();
        update();
        break;
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
    case QEvent::PaletteChange:
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void TextBox::resizeEvent(QResizeEvent *event)
{
    scrollToCursor();
    QWidget::resizeEvent(event);
}

void TextBox::showEvent(QShowEvent *event)
{
    settleScroll();
    QWidget::showEvent(event);
}

} // namespace brelvane
