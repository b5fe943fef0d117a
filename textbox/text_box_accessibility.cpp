#include "text_box_accessibility.h"

#include "line_editor.h"
#include "text_box.h"

#include <QAccessibleWidget>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace brelvane {
namespace {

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
        // A read-only box keeps its text, whoever asks.
        if (kind == QAccessible::Value) {
            if (!box()->isReadOnly()) {
                box()->setText(text);
            }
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
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        const int size = characterCount();
        start = std::clamp(start, 0, size);
        end = std::clamp(end, start, size);
        box()->setText(box()->text().replace(start, end - start, text));
    }

  private:
    TextBox *box() const { return static_cast<TextBox *>(widget()); }

    // The character, word or sentence at, before (-1) or after (1) an offset, as Qt's own
    // text interface finds it, but in the text near the offset only, and without looping for
    // ever where Qt 6.4's does (the word at the end, or at the blanks that start a text). An
    // offset of -2 stands for the cursor, -1 for the end; a line, a paragraph or no unit is the
    // whole of the one-line text.
    QString around(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end,
                   int direction) const
    {
        const QString text = box()->text();
        const int size = static_cast<int>(text.size());
        if (offset == -2) {
            offset = box()->cursorPosition();
        } else if (offset == -1) {
            offset = size;
        }
        *start = *end = -1;
        if (text.isEmpty() || offset < 0 || offset > size) {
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
            // The one line: no line before or after it.
            if (direction != 0) {
                return {};
            }
            *start = 0;
            *end = size;
            return text;
        }
        if ((direction < 0 && offset == 0) || (direction >= 0 && offset == size)) {
            return {};
        }
        const int windowStart = std::max(0, offset - LineEditor::BoundaryWindow);
        const int windowEnd = std::min(size, offset + LineEditor::BoundaryWindow);
        const int length = windowEnd - windowStart;
        QTextBoundaryFinder finder(type, text.constData() + windowStart, length);
        finder.setPosition(offset - windowStart);
        const auto atEdgeOfItem = [&finder] {
            return (finder.boundaryReasons() &
                    (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)) != 0;
        };
        // Back to the edge of an item, or to the start; forward to one, or to the end.
        const auto back = [&] {
            while (finder.toPreviousBoundary() > 0 && !atEdgeOfItem()) {
            }
        };
        const auto forward = [&] {
            for (qsizetype next = finder.toNextBoundary(); next >= 0 && next < length;
                 next = finder.toNextBoundary()) {
                if (atEdgeOfItem()) {
                    return;
                }
            }
            finder.setPosition(length);
        };
        // A position past the window's start stands for the window's start, but the text's own
        // start, like Qt's, for -1.
        const auto inText = [&finder, windowStart] {
            const qsizetype position = finder.position();
            return position >= 0 ? windowStart + static_cast<int>(position)
                                 : (windowStart > 0 ? windowStart : -1);
        };
        if (!atEdgeOfItem() && finder.position() > 0) {
            back();
        }
        if (direction < 0) {
            *end = inText();
            back();
            *start = inText();
        } else if (direction > 0) {
            forward();
            *start = inText();
            forward();
            *end = inText();
        } else {
            *start = inText();
            forward();
            *end = inText();
        }
        // No unit there at all is told as Qt tells it: from -1 to -1, or to 0 when the offset
        // lies in the first unit and there is none before it.
        if (direction < 0 && *start < 0 && *end == 0) {
            return {};
        }
        if (*end <= *start || *start < 0) {
            *start = *end = -1;
            return {};
        }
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
