#include "text_box.h"

#include "text_box_accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLine>
#include <algorithm>

namespace brelvane {
namespace {

// QLineEdit's room between its contents rectangle and the text.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;
// The box lays out this much text from its first visible character, four times more while that
// does not fill its width, up to the last size: enough for any box of a sane width.
constexpr int FirstChunk = 128;
constexpr int LastChunk = 1 << 14;
// An input method sees this much of the text on either side of the cursor.
constexpr int SurroundingWindow = 512;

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

void prepare(QTextLayout &layout, const QString &text, const QFont &font,
             Qt::LayoutDirection direction)
{
    layout.setText(displayed(text));
    layout.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
}

QTextLine layOutOneLine(QTextLayout &layout)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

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
    Undo,
    Redo,
    SelectAll,
    Copy,
    Cut,
    Paste,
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
}

void TextBox::setText(const QString &text)
{
    edit([&] { editor_.setText(text); });
}

void TextBox::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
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
    if (!readOnly_ && editor_.hasSelection()) {
        copy();
        edit([&] { editor_.removeSelection(); });
    }
}

void TextBox::copy() const
{
    if (editor_.hasSelection()) {
        QGuiApplication::clipboard()->setText(editor_.selectedText(), QClipboard::Clipboard);
    }
}

void TextBox::paste()
{
    if (readOnly_) {
        return;
    }
    const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    if (!pasted.isEmpty() || editor_.hasSelection()) {
        edit([&] { editor_.insert(pasted); });
    }
}

void TextBox::replaceText(int start, int end, const QString &text)
{
    if (!readOnly_) {
        edit([&] { editor_.replace(start, end, text); });
    }
}

void TextBox::copyToSelection() const
{
    QClipboard *const clipboard = QGuiApplication::clipboard();
    if (editor_.hasSelection() && clipboard->supportsSelection()) {
        clipboard->setText(editor_.selectedText(), QClipboard::Selection);
    }
}

template <typename Step> void TextBox::edit(Step step)
{
    const quint64 revision = editor_.revision();
    const int cursor = editor_.cursor();
    const int anchor = editor_.anchor();
    step();
    LineEditor::Change change = editor_.takeLastChange();
    const bool textChanged = editor_.revision() != revision;
    const bool selectionChanged =
        editor_.anchor() != anchor || (editor_.hasSelection() && editor_.cursor() != cursor);
    const bool cursorMoved = editor_.cursor() != cursor;
    if (!textChanged && !cursorMoved && !selectionChanged) {
        return;
    }
    if (textChanged) {
        invalidateLayout();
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
    if (textChanged && !change.removed.isEmpty()) {
        QAccessibleTextRemoveEvent removed(this, change.position, change.removed);
        QAccessible::updateAccessibility(&removed);
    }
    if (textChanged && !change.inserted.isEmpty()) {
        QAccessibleTextInsertEvent inserted(this, change.position, change.inserted);
        QAccessible::updateAccessibility(&inserted);
    }
    if (selectionChanged) {
        QAccessibleTextSelectionEvent selection(this, editor_.selectionStart(),
                                                editor_.selectionEnd());
        selection.setCursorPosition(editor_.cursor());
        QAccessible::updateAccessibility(&selection);
    } else if (cursorMoved) {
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

void TextBox::invalidateLayout()
{
    layoutValid_ = false;
}

void TextBox::layOut() const
{
    if (layoutValid_) {
        return;
    }
    const QString &text = editor_.text();
    const int size = static_cast<int>(text.size());
    const int width = textArea().width();
    const int cursor = editor_.cursor();
    for (int length = FirstChunk;; length = std::min(4 * length, LastChunk)) {
        int end = std::min(size, first_ + length);
        if (end < size) {
            end = editor_.nextCharacter(editor_.previousCharacter(end));
        }
        prepare(layout_, text.mid(first_, end - first_), font(), layoutDirection());
        const bool preeditShown = !preedit_.isEmpty() && cursor >= first_ && cursor <= end;
        layout_.setPreeditArea(preeditShown ? cursor - first_ : -1,
                               preeditShown ? preedit_ : QString());
        QList<QTextLayout::FormatRange> formats;
        if (preeditShown) {
            for (QTextLayout::FormatRange format : preeditFormats_) {
                format.start += cursor - first_;
                formats.append(format);
            }
        }
        layout_.setFormats(formats);
        const QTextLine line = layOutOneLine(layout_);
        layoutEnd_ = end;
        if (end == size || line.naturalTextWidth() > width || length == LastChunk) {
            break;
        }
    }
    layoutValid_ = true;
}

int TextBox::firstShownEndingAt(int end, int width) const
{
    const QString &text = editor_.text();
    for (int length = FirstChunk;; length = std::min(4 * length, LastChunk)) {
        int start = std::max(0, end - length);
        if (start > 0) {
            start = editor_.previousCharacter(editor_.nextCharacter(start));
        }
        QTextLayout chunk;
        prepare(chunk, text.mid(start, end - start), font(), layoutDirection());
        const QTextLine line = layOutOneLine(chunk);
        const qreal total = line.cursorToX(end - start);
        if (total <= width && start > 0 && length != LastChunk) {
            continue;
        }
        if (total <= width) {
            return start;
        }
        const qreal excess = total - width;
        int position = line.xToCursor(excess, QTextLine::CursorBetweenCharacters);
        if (line.cursorToX(position) < excess) {
            position = chunk.nextCursorPosition(position);
        }
        return start + position;
    }
}

void TextBox::scrollToCursor()
{
    const int cursor = editor_.cursor();
    const int size = static_cast<int>(editor_.text().size());
    // The cursor stands at most at the last pixel of the line, as in QLineEdit.
    const int width = textArea().width() - 1;
    const int firstBefore = first_;
    if (cursor < first_) {
        first_ = cursor;
    } else {
        layOut();
        if (cursor > layoutEnd_ || layout_.lineAt(0).cursorToX(cursor - first_) > width) {
            first_ = firstShownEndingAt(cursor, width);
        }
    }
    if (first_ != firstBefore) {
        invalidateLayout();
    }
    // After the end of the text was removed, or the box was widened: fill the box again.
    if (first_ > 0) {
        layOut();
        if (layoutEnd_ == size && layout_.lineAt(0).naturalTextWidth() < width) {
            first_ = std::min(first_, firstShownEndingAt(size, width));
            invalidateLayout();
        }
    }
}

qreal TextBox::textLeft() const
{
    layOut();
    const QRect line = textArea();
    const bool wholeText = first_ == 0 && layoutEnd_ == editor_.text().size();
    if (!wholeText) {
        return line.x();
    }
    // The whole text on screen stands where the alignment puts it, clear of the bearings of the
    // font's widest glyphs, as QLineEdit places it.
    const QFontMetrics metrics = fontMetrics();
    const int leftBearing = std::max(0, -metrics.minLeftBearing());
    const int rightBearing = std::max(0, -metrics.minRightBearing());
    const int used = qRound(layout_.lineAt(0).naturalTextWidth()) + 1 + leftBearing + rightBearing;
    if (used > line.width()) {
        return line.x();
    }
    int offset = 0;
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(layoutDirection(), alignment_) & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignRight) {
        offset = line.width() - used;
    } else if (horizontal & Qt::AlignHCenter) {
        offset = (line.width() - used) / 2;
    }
    return line.x() + offset + leftBearing;
}

int TextBox::cursorWidth() const
{
    return style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
}

std::pair<int, int> TextBox::laidOutRange() const
{
    layOut();
    return {first_, layoutEnd_};
}

QRect TextBox::characterRect(int position) const
{
    layOut();
    if (position < first_ || position >= layoutEnd_) {
        return {};
    }
    const QTextLine line = layout_.lineAt(0);
    const qreal left = line.cursorToX(position - first_);
    const qreal right = line.cursorToX(editor_.nextCharacter(position) - first_);
    const QRect box = textArea();
    const QRect character(qRound(textLeft() + std::min(left, right)), box.y(),
                          qRound(std::abs(right - left)), box.height());
    return character.intersects(rect()) ? character : QRect();
}

int TextBox::positionAt(const QPoint &point) const
{
    layOut();
    const qreal x = point.x() - textLeft();
    // A point left of the text's first visible character, or right of all that is laid out,
    // stands for the next character in that direction: dragging there scrolls.
    if (x < 0 && first_ > 0) {
        return editor_.previousCharacter(first_);
    }
    const QTextLine line = layout_.lineAt(0);
    if (x > line.naturalTextWidth() && layoutEnd_ < editor_.text().size()) {
        return editor_.nextCharacter(layoutEnd_);
    }
    const int inLayout = line.xToCursor(x, QTextLine::CursorBetweenCharacters);
    return std::min(first_ + inLayout, layoutEnd_);
}

QRect TextBox::cursorRect() const
{
    layOut();
    const int cursor = editor_.cursor();
    if (cursor < first_ || cursor > layoutEnd_) {
        return {};
    }
    const int inLayout = cursor - first_ + (preedit_.isEmpty() ? 0 : preeditCursor_);
    const int x = qRound(textLeft() + layout_.lineAt(0).cursorToX(inLayout));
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
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    painter.setClipRect(contents);
    layOut();
    const QFontMetrics metrics = fontMetrics();
    const QPointF origin(textLeft(),
                         textArea().y() - (qRound(layout_.lineAt(0).ascent()) - metrics.ascent()));
    const QPalette colours = palette();
    painter.setPen(colours.text().color());

    QList<QTextLayout::FormatRange> selection;
    const int start = std::max(editor_.selectionStart(), first_);
    const int end = std::min(editor_.selectionEnd(), layoutEnd_);
    if (editor_.hasSelection() && end > start && preedit_.isEmpty()) {
        QTextLayout::FormatRange range;
        range.start = start - first_;
        range.length = end - start;
        range.format.setBackground(colours.brush(QPalette::Highlight));
        range.format.setForeground(colours.brush(QPalette::HighlightedText));
        selection.append(range);
    }
    layout_.draw(&painter, origin, selection, contents);

    const int cursor = editor_.cursor();
    if (cursorShown_ && !readOnly_ && cursor >= first_ && cursor <= layoutEnd_) {
        const int inLayout = cursor - first_ + (preedit_.isEmpty() ? 0 : preeditCursor_);
        layout_.drawCursor(&painter, origin, inLayout, cursorWidth());
    }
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
    static constexpr Binding Bindings[] = {
        {QKeySequence::Undo, Command::Undo},
        {QKeySequence::Redo, Command::Redo},
        {QKeySequence::SelectAll, Command::SelectAll},
        {QKeySequence::Copy, Command::Copy},
        {QKeySequence::Cut, Command::Cut},
        {QKeySequence::Paste, Command::Paste},
        {QKeySequence::MoveToNextChar, Command::NextCharacter},
        {QKeySequence::MoveToPreviousChar, Command::PreviousCharacter},
        {QKeySequence::MoveToNextWord, Command::NextWord},
        {QKeySequence::MoveToPreviousWord, Command::PreviousWord},
        {QKeySequence::MoveToStartOfLine, Command::Start},
        {QKeySequence::MoveToStartOfBlock, Command::Start},
        {QKeySequence::MoveToStartOfDocument, Command::Start},
        {QKeySequence::MoveToEndOfLine, Command::End},
        {QKeySequence::MoveToEndOfBlock, Command::End},
        {QKeySequence::MoveToEndOfDocument, Command::End},
        {QKeySequence::SelectNextChar, Command::SelectNextCharacter},
        {QKeySequence::SelectPreviousChar, Command::SelectPreviousCharacter},
        {QKeySequence::SelectNextWord, Command::SelectNextWord},
        {QKeySequence::SelectPreviousWord, Command::SelectPreviousWord},
        {QKeySequence::SelectStartOfLine, Command::SelectToStart},
        {QKeySequence::SelectStartOfBlock, Command::SelectToStart},
        {QKeySequence::SelectStartOfDocument, Command::SelectToStart},
        {QKeySequence::SelectEndOfLine, Command::SelectToEnd},
        {QKeySequence::SelectEndOfBlock, Command::SelectToEnd},
        {QKeySequence::SelectEndOfDocument, Command::SelectToEnd},
        {QKeySequence::Delete, Command::DeleteForward},
        {QKeySequence::DeleteStartOfWord, Command::DeleteWordBackward},
        {QKeySequence::DeleteEndOfWord, Command::DeleteWordForward},
    };
    for (const Binding &binding : Bindings) {
        if (event->matches(binding.key)) {
            return binding.command;
        }
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Backspace &&
        (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        return Command::DeleteBackward;
    }
    return isTypedText(event) ? Command::Type : Command::None;
}

void TextBox::run(Command command, const QKeyEvent *event)
{
    const bool editable = !readOnly_;
    const int cursor = editor_.cursor();
    switch (command) {
    case Command::None:
        return;
    case Command::Undo:
        return undo();
    case Command::Redo:
        return redo();
    case Command::SelectAll:
        return selectAll();
    case Command::Copy:
        return copy();
    case Command::Cut:
        return editable ? cut() : copy();
    case Command::Paste:
        return paste();
    case Command::NextCharacter:
        // With a selection, the first press goes to its end, as in QLineEdit.
        return edit([&] {
            editor_.moveCursor(editor_.hasSelection() ? editor_.selectionEnd()
                                                      : editor_.nextCharacter(cursor),
                               false);
        });
    case Command::PreviousCharacter:
        return edit([&] {
            editor_.moveCursor(editor_.hasSelection() ? editor_.selectionStart()
                                                      : editor_.previousCharacter(cursor),
                               false);
        });
    case Command::NextWord:
        return edit([&] { editor_.moveCursor(editor_.nextWord(cursor), false); });
    case Command::PreviousWord:
        return edit([&] { editor_.moveCursor(editor_.previousWord(cursor), false); });
    case Command::Start:
        return edit([&] { editor_.moveCursor(0, false); });
    case Command::End:
        return edit([&] { editor_.moveCursor(static_cast<int>(editor_.text().size()), false); });
    case Command::SelectNextCharacter:
        return edit([&] { editor_.moveCursor(editor_.nextCharacter(cursor), true); });
    case Command::SelectPreviousCharacter:
        return edit([&] { editor_.moveCursor(editor_.previousCharacter(cursor), true); });
    case Command::SelectNextWord:
        return edit([&] { editor_.moveCursor(editor_.nextWord(cursor), true); });
    case Command::SelectPreviousWord:
        return edit([&] { editor_.moveCursor(editor_.previousWord(cursor), true); });
    case Command::SelectToStart:
        return edit([&] { editor_.moveCursor(0, true); });
    case Command::SelectToEnd:
        return edit([&] { editor_.moveCursor(static_cast<int>(editor_.text().size()), true); });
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
    }
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const Command command = commandFor(event);
    if (command == Command::None) {
        // Return, Escape, Up, Down and the rest belong to the window.
        event->ignore();
        return;
    }
    run(command, event);
    event->accept();
}

bool TextBox::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // The box's own keys win over the window's shortcuts; a letter with Alt still opens a
        // menu, and function keys still reach their commands.
        auto *const key = static_cast<QKeyEvent *>(event);
        const Command command = commandFor(key);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool plain = modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
        if (command != Command::None && (command != Command::Type || plain)) {
            event->accept();
            return true;
        }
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
    edit([&] {
        if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            const int from = editor_.cursor() + event->replacementStart();
            editor_.select(from, from + event->replacementLength());
        }
        if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
            editor_.insert(event->commitString());
        }
        preedit_ = event->preeditString();
        preeditCursor_ = static_cast<int>(preedit_.size());
        preeditFormats_.clear();
        for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
            if (attribute.type == QInputMethodEvent::Cursor) {
                preeditCursor_ = attribute.start;
            } else if (attribute.type == QInputMethodEvent::TextFormat) {
                const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
                if (format.isValid()) {
                    preeditFormats_.append({attribute.start, attribute.length, format});
                }
            } else if (attribute.type == QInputMethodEvent::Selection) {
                editor_.select(start + attribute.start, start + attribute.start + attribute.length);
            }
        }
    });
    invalidateLayout();
    update();
}

// Mouse --------------------------------------------------------------------------------------

void TextBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        const bool tripleClick =
            sinceDoubleClick_.isValid() &&
            sinceDoubleClick_.elapsed() <
                QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
            (point - doubleClickPoint_).manhattanLength() < QApplication::startDragDistance();
        sinceDoubleClick_.invalidate();
        if (tripleClick) {
            selectAll();
            copyToSelection();
        } else {
            const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
            edit([&] { editor_.moveCursor(positionAt(point), extend); });
            selectingWithMouse_ = true;
        }
    } else if (event->button() == Qt::MiddleButton && !readOnly_ &&
               QGuiApplication::clipboard()->supportsSelection()) {
        const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Selection);
        edit([&] {
            editor_.moveCursor(positionAt(point), false);
            editor_.insert(pasted);
        });
    } else {
        event->ignore();
    }
}

void TextBox::mouseMoveEvent(QMouseEvent *event)
{
    if (selectingWithMouse_ && event->buttons().testFlag(Qt::LeftButton)) {
        edit([&] { editor_.moveCursor(positionAt(event->position().toPoint()), true); });
    }
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && selectingWithMouse_) {
        selectingWithMouse_ = false;
        copyToSelection();
    }
}

void TextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const auto [start, end] = editor_.wordAt(positionAt(event->position().toPoint()));
    edit([&] { editor_.select(start, end); });
    copyToSelection();
    selectingWithMouse_ = false;
    sinceDoubleClick_.start();
    doubleClickPoint_ = event->position().toPoint();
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
        const QMimeData *const clipboard = QGuiApplication::clipboard()->mimeData();
        menu->addAction(caption("&Paste", QKeySequence::Paste), this, &TextBox::paste)
            ->setEnabled(clipboard != nullptr && clipboard->hasText());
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
        invalidateLayout();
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
    invalidateLayout();
    scrollToCursor();
    QWidget::resizeEvent(event);
}

} // namespace brelvane
