#include "text_box.h"

#include "text_box_accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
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

// Characters a key press may type, as QLineEdit accepts them.
bool isTypedText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty()) {
        return false;
    }
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format) {
        return true;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

int surroundingStart(int cursor)
{
    return std::max(0, cursor - SurroundingWindow);
}

} // namespace

enum class TextBox::Command
{
    None,
    // Taken, to no effect, as the line edit takes them.
    Swallow,
    Undo,
    Redo,
    SelectAll,
    Copy,
    Cut,
    Paste,
    PasteSelection,
    DeleteToEnd,
    DeleteLine,
    NextCharacter,
    PreviousCharacter,
    NextWord,
    PreviousWord,
    Start,
    End,
    SelectNextCharacter,
    SelectPreviousCharacter,
    SelectNextWord,
    SelectPreviousWord,
    SelectToStart,
    SelectToEnd,
    DeleteBackward,
    DeleteForward,
    DeleteWordBackward,
    DeleteWordForward,
    Type,
};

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
    edit([&] { editor_.moveCursor(position, false); });
}

void TextBox::setSelection(int start, int end)
{
    edit([&] { editor_.select(start, end); });
}

void TextBox::selectAll()
{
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
    shown_.scrollToShow(editor_.cursor());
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

TextBox::Command TextBox::commandFor(const QKeyEvent *event) const
{
    struct Binding
    {
        QKeySequence::StandardKey key;
        Command command;
    };
    // In the line edit's order, which decides between bindings that share a key.
    static constexpr Binding Bindings[] = {
        {QKeySequence::Undo, Command::Undo},
        {QKeySequence::Redo, Command::Redo},
        {QKeySequence::SelectAll, Command::SelectAll},
        {QKeySequence::Copy, Command::Copy},
        {QKeySequence::Paste, Command::Paste},
        {QKeySequence::Cut, Command::Cut},
        {QKeySequence::DeleteEndOfLine, Command::DeleteToEnd},
        {QKeySequence::MoveToStartOfLine, Command::Start},
        {QKeySequence::MoveToStartOfBlock, Command::Start},
        {QKeySequence::MoveToEndOfLine, Command::End},
        {QKeySequence::MoveToEndOfBlock, Command::End},
        {QKeySequence::SelectStartOfLine, Command::SelectToStart},
        {QKeySequence::SelectStartOfBlock, Command::SelectToStart},
        {QKeySequence::SelectEndOfLine, Command::SelectToEnd},
        {QKeySequence::SelectEndOfBlock, Command::SelectToEnd},
        {QKeySequence::MoveToNextChar, Command::NextCharacter},
        {QKeySequence::SelectNextChar, Command::SelectNextCharacter},
        {QKeySequence::MoveToPreviousChar, Command::PreviousCharacter},
        {QKeySequence::SelectPreviousChar, Command::SelectPreviousCharacter},
        {QKeySequence::MoveToNextWord, Command::NextWord},
        {QKeySequence::MoveToPreviousWord, Command::PreviousWord},
        {QKeySequence::SelectNextWord, Command::SelectNextWord},
        {QKeySequence::SelectPreviousWord, Command::SelectPreviousWord},
        {QKeySequence::Delete, Command::DeleteForward},
        {QKeySequence::DeleteEndOfWord, Command::DeleteWordForward},
        {QKeySequence::DeleteStartOfWord, Command::DeleteWordBackward},
        {QKeySequence::DeleteCompleteLine, Command::DeleteLine},
    };
    for (const Binding &binding : Bindings) {
        if (event->matches(binding.key)) {
            // The X11 way to paste the primary selection.
            const bool selectionPaste =
                binding.command == Command::Paste && event->key() == Qt::Key_Insert &&
                event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            return selectionPaste ? Command::PasteSelection : binding.command;
        }
    }
    // Backspace with Control takes a word, with any other modifier a character; Control with Up
    // or Down does nothing, but is the box's.
    const int key = event->key();
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        if (key == Qt::Key_Backspace) {
            return Command::DeleteWordBackward;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            return Command::Swallow;
        }
    } else if (key == Qt::Key_Backspace) {
        return Command::DeleteBackward;
    }
    return isTypedText(event) ? Command::Type : Command::None;
}

bool TextBox::hasWindowsKeys()
{
    // The one binding that only the Windows keyboard scheme has.
    return QKeySequence::keyBindings(QKeySequence::Undo)
        .contains(QKeySequence(Qt::AltModifier | Qt::Key_Backspace));
}

int TextBox::destination(Command command) const
{
    const int cursor = editor_.cursor();
    // Left and Right go the other way in a right-to-left text; so do word moves.
    const bool backwards = shown_.direction() == Qt::RightToLeft;
    const auto characterStep = [&](bool forwards) {
        return forwards != backwards ? editor_.nextCharacter(cursor)
                                     : editor_.previousCharacter(cursor);
    };
    const auto wordStep = [&](bool forwards) {
        return forwards != backwards ? editor_.nextWord(cursor) : editor_.previousWord(cursor);
    };
    switch (command) {
    case Command::NextCharacter:
    case Command::SelectNextCharacter:
        return characterStep(true);
    case Command::PreviousCharacter:
    case Command::SelectPreviousCharacter:
        return characterStep(false);
    case Command::NextWord:
    case Command::SelectNextWord:
        return wordStep(true);
    case Command::PreviousWord:
    case Command::SelectPreviousWord:
        return wordStep(false);
    case Command::Start:
    case Command::SelectToStart:
        return 0;
    case Command::End:
    case Command::SelectToEnd:
        return static_cast<int>(editor_.text().size());
    default:
        return cursor;
    }
}

void TextBox::run(Command command, const QKeyEvent *event)
{
    // The cursor moves: where each goes is destination()'s, whether it selects is here.
    struct Move
    {
        Command command;
        bool select;
    };
    static constexpr Move Moves[] = {
        {Command::NextCharacter, false},
        {Command::PreviousCharacter, false},
        {Command::NextWord, false},
        {Command::PreviousWord, false},
        {Command::Start, false},
        {Command::End, false},
        {Command::SelectNextCharacter, true},
        {Command::SelectPreviousCharacter, true},
        {Command::SelectNextWord, true},
        {Command::SelectPreviousWord, true},
        {Command::SelectToStart, true},
        {Command::SelectToEnd, true},
    };
    for (const Move &move : Moves) {
        if (move.command != command) {
            continue;
        }
        // Left or Right with a selection go to its edge on that side, as on every Linux
        // desktop; with Windows keys they move on from the cursor.
        const bool toSelectionEdge =
            !move.select && editor_.hasSelection() && !hasWindowsKeys() &&
            (command == Command::NextCharacter || command == Command::PreviousCharacter);
        const bool towardsEnd =
            (command == Command::NextCharacter) == (shown_.direction() == Qt::LeftToRight);
        const int position = !toSelectionEdge ? destination(command)
                             : towardsEnd     ? editor_.selectionEnd()
                                              : editor_.selectionStart();
        return edit([&] { editor_.moveCursor(position, move.select); });
    }

    const bool editable = !readOnly_;
    switch (command) {
    case Command::Undo:
        return undo();
    case Command::Redo:
        return redo();
    case Command::SelectAll:
        return selectAll();
    case Command::Copy:
        return copy();
    case Command::Cut:
        return cut();
    case Command::Paste:
        return paste();
    case Command::PasteSelection:
        return pasteFrom(QClipboard::Selection);
    case Command::DeleteToEnd:
    case Command::DeleteLine:
        // Onto the clipboard, as a terminal's line editing does.
        if (editable) {
            edit([&] {
                editor_.select(command == Command::DeleteLine ? 0 : editor_.cursor(),
                               static_cast<int>(editor_.text().size()));
                copy();
                editor_.removeSelection();
            });
        }
        return;
    case Command::DeleteBackward:
        if (editable) {
            edit([&] { editor_.deleteBackward(); });
        }
        return;
    case Command::DeleteForward:
        if (editable) {
            edit([&] { editor_.deleteForward(); });
        }
        return;
    case Command::DeleteWordBackward:
        if (editable) {
            edit([&] { editor_.deleteWordBackward(); });
        }
        return;
    case Command::DeleteWordForward:
        if (editable) {
            edit([&] { editor_.deleteWordForward(); });
        }
        return;
    case Command::Type:
        if (editable) {
            edit([&] { editor_.insert(event->text()); });
        }
        return;
    default:
        return;
    }
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const Command command = commandFor(event);
    // Return, Escape, Up, Down and the rest belong to the window, and so does what is typed
    // into a read-only box.
    if (command == Command::None || (command == Command::Type && readOnly_)) {
        event->ignore();
        return;
    }
    run(command, event);
    event->accept();
    // What is selected after a key becomes the primary selection, as after the mouse's release.
    copyTo(QClipboard::Selection);
}

bool TextBox::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        keepsFromShortcuts(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool TextBox::keepsFromShortcuts(const QKeyEvent &key) const
{
    // The keys the box keeps from the window's shortcuts, as the line edit keeps them: moving
    // and selecting always, editing unless read-only.
    static constexpr QKeySequence::StandardKey Moves[] = {
        QKeySequence::Copy,
        QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfBlock,
        QKeySequence::MoveToEndOfBlock,
        QKeySequence::MoveToStartOfDocument,
        QKeySequence::MoveToEndOfDocument,
        QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfBlock,
        QKeySequence::SelectEndOfBlock,
        QKeySequence::SelectStartOfDocument,
        QKeySequence::SelectAll,
        QKeySequence::SelectEndOfDocument,
    };
    static constexpr QKeySequence::StandardKey Edits[] = {
        QKeySequence::Paste,
        QKeySequence::Cut,
        QKeySequence::Redo,
        QKeySequence::Undo,
        QKeySequence::DeleteCompleteLine,
    };
    const auto matches = [&key](QKeySequence::StandardKey each) { return key.matches(each); };
    if (std::any_of(std::begin(Moves), std::end(Moves), matches)) {
        return true;
    }
    if (std::any_of(std::begin(Edits), std::end(Edits), matches)) {
        return !readOnly_;
    }
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier &&
        modifiers != Qt::KeypadModifier) {
        return false;
    }
    switch (key.key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return !readOnly_;
    default:
        // What is typed.
        return key.key() < Qt::Key_Escape && !readOnly_;
    }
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
        // The commit joins the typing around it, as one step of undo.
        const int from = std::max(0, editor_.cursor() + replacementStart);
        editor_.select(from, from + replacementLength);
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

// Mouse --------------------------------------------------------------------------------------

void TextBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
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
        edit([&] { editor_.moveCursor(positionAt(point), extend); });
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
    if (!QGuiApplication::clipboard()->supportsSelection()) {
        return;
    }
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

void TextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const auto [start, end] = editor_.wordAt(positionAt(event->position().toPoint()));
    edit([&] {
        editor_.moveCursor(start, false);
        editor_.moveCursor(end, true);
    });
    tripleClickTimer_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
    doubleClickPoint_ = event->position().toPoint();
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
    // QLineEdit's own menu, in its words, so Qt's translations apply.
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
        menu->addAction(QCoreApplication::translate("QLineEdit", "Delete"), this,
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

} // namespace brelvane
