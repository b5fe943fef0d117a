#include "text_box_accessibility.h"

#include "text_box.h"

#include <QAccessibleWidget>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace brelvane {
namespace {

// How much text around an offset is searched for a word or sentence: a screen reader asking
// for the word at the cursor of a megabyte box gets it without the whole text being copied.
constexpr int BoundaryWindow = 1024;

class AccessibleTextBox final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface
{
  public:
    explicit AccessibleTextBox(TextBox *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        if (type == QAccessible::EditableTextInterface && !box()->isReadOnly()) {
            return static_cast<QAccessibleEditableTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectableText = true;
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) {
            return box()->text();
        }
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind == QAccessible::Value) {
            box()->setText(text);
            return;
        }
        QAccessibleWidget::setText(kind, text);
    }

    // Text -------------------------------------------------------------------------------

    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0) {
            box()->deselect();
        }
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0) {
            box()->setSelection(start, end);
        }
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        return box()->text().mid(start, std::max(0, end - start));
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QRect character = box()->characterRect(offset);
        return character.isNull()
                   ? QRect()
                   : QRect(box()->mapToGlobal(character.topLeft()), character.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint inBox = box()->mapFromGlobal(point);
        return box()->rect().contains(inBox) ? box()->positionAt(inBox) : -1;
    }
    void scrollToSubstring(int start, int /*end*/) override { box()->setCursorPosition(start); }
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return {};
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                             int *end) const override
    {
        return around(offset, boundary, start, end, -1);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                         int *end) const override
    {
        return around(offset, boundary, start, end, 0);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                            int *end) const override
    {
        return around(offset, boundary, start, end, 1);
    }

    // Editable text ----------------------------------------------------------------------

    // As a line edit takes them: the text set anew, so not undone with the user's typing.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString &text) override
    {
        replaceText(offset, offset, text);
        box()->setCursorPosition(offset + static_cast<int>(text.size()));
    }
    void replaceText(int start, int end, const QString &text) override
    {
        const int size = characterCount();
        start = std::clamp(start, 0, size);
        end = std::clamp(end, start, size);
        box()->setText(box()->text().replace(start, end - start, text));
    }

  private:
    TextBox *box() const { return static_cast<TextBox *>(widget()); }

    // The character, word or sentence at, before (-1) or after (1) an offset, found in the text
    // near it; a line or paragraph is the whole of the one-line text.
    QString around(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end,
                   int direction) const
    {
        const QString text = box()->text();
        const int size = static_cast<int>(text.size());
        *start = *end = -1;
        if (offset < 0 || offset > size) {
            return {};
        }
        QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
        switch (boundary) {
        case QAccessible::CharBoundary:
            type = QTextBoundaryFinder::Grapheme;
            break;
        case QAccessible::WordBoundary:
            type = QTextBoundaryFinder::Word;
            break;
        case QAccessible::SentenceBoundary:
            type = QTextBoundaryFinder::Sentence;
            break;
        default:
            if (direction != 0) {
                return {};
            }
            *start = 0;
            *end = size;
            return text;
        }
        const int windowStart = std::max(0, offset - BoundaryWindow);
        const int windowEnd = std::min(size, offset + BoundaryWindow);
        QTextBoundaryFinder finder(type, text.constData() + windowStart, windowEnd - windowStart);
        finder.setPosition(std::min(offset, windowEnd) - windowStart);
        // The unit that holds the offset: from the boundary at or before it to the next one.
        int unitStart = finder.isAtBoundary() ? static_cast<int>(finder.position())
                                              : static_cast<int>(finder.toPreviousBoundary());
        if (offset == windowEnd && unitStart > 0) {
            finder.setPosition(unitStart);
            unitStart = static_cast<int>(finder.toPreviousBoundary());
        }
        finder.setPosition(unitStart);
        int unitEnd = static_cast<int>(finder.toNextBoundary());
        if (direction < 0) {
            if (unitStart <= 0) {
                return {};
            }
            unitEnd = unitStart;
            finder.setPosition(unitStart);
            unitStart = static_cast<int>(finder.toPreviousBoundary());
        } else if (direction > 0) {
            if (unitEnd < 0 || unitEnd >= windowEnd - windowStart) {
                return {};
            }
            unitStart = unitEnd;
            finder.setPosition(unitEnd);
            unitEnd = static_cast<int>(finder.toNextBoundary());
        }
        if (unitStart < 0 || unitEnd < 0) {
            return {};
        }
        *start = windowStart + unitStart;
        *end = windowStart + unitEnd;
        return text.mid(*start, *end - *start);
    }
};

QAccessibleInterface *accessibleTextBox(const QString &className, QObject *object)
{
    if (className == QLatin1String(TextBox::staticMetaObject.className())) {
        if (auto *const box = qobject_cast<TextBox *>(object)) {
            return new AccessibleTextBox(box);
        }
    }
    return nullptr;
}

} // namespace

void installTextBoxAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleTextBox);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace brelvane
