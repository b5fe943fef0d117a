#pragma once

#include "textbox/text_box.h"
#include "widgets/option_button.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace brelvane::testing {

// The controls of a window that show a text of their own: labels, buttons, option buttons,
// frames and boxes holding text.
inline QList<QWidget *> textControls(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *const widget : window->findChildren<QWidget *>()) {
        const bool hasText =
            (qobject_cast<QLabel *>(widget) && !static_cast<QLabel *>(widget)->text().isEmpty()) ||
            (qobject_cast<QAbstractButton *>(widget) &&
             !static_cast<QAbstractButton *>(widget)->text().isEmpty()) ||
            (qobject_cast<QGroupBox *>(widget) &&
             !static_cast<QGroupBox *>(widget)->title().isEmpty()) ||
            (qobject_cast<TextBox *>(widget) && !static_cast<TextBox *>(widget)->text().isEmpty());
        if (hasText && widget->isVisibleTo(window)) {
            controls << widget;
        }
    }
    return controls;
}

// Runs an action with a control's text taken away, then gives the text back.
inline void withoutText(QWidget *control, const std::function<void()> &action)
{
    if (auto *const label = qobject_cast<QLabel *>(control)) {
        const QString text = label->text();
        label->clear();
        action();
        label->setText(text);
    } else if (auto *const button = qobject_cast<QAbstractButton *>(control)) {
        const QString text = button->text();
        button->setText({});
        action();
        button->setText(text);
    } else if (auto *const frame = qobject_cast<QGroupBox *>(control)) {
        const QString title = frame->title();
        frame->setTitle({});
        action();
        frame->setTitle(title);
    } else if (auto *const box = qobject_cast<TextBox *>(control)) {
        const QString text = box->text();
        box->setText({});
        action();
        box->setText(text);
    }
}

// A control's text as rendered: the control drawn with its text and without it, and the device
// pixels where the two differ, the ink of the text.
struct RenderedText
{
    QImage with;
    QImage without;
    QList<QPoint> ink;
    QRect inkBounds;
};

inline RenderedText renderedText(QWidget *control)
{
    RenderedText rendered;
    rendered.with = control->grab().toImage();
    withoutText(control, [&] { rendered.without = control->grab().toImage(); });
    for (int y = 0; y < rendered.with.height(); ++y) {
        for (int x = 0; x < rendered.with.width(); ++x) {
            if (rendered.with.pixel(x, y) != rendered.without.pixel(x, y)) {
                rendered.ink << QPoint(x, y);
                rendered.inkBounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return rendered;
}

// The WCAG contrast ratio of two colours, from 1 to 21.
inline double contrast(QRgb first, QRgb second)
{
    const auto luminance = [](QRgb colour) {
        const auto channel = [](int value) {
            const double c = value / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
               0.0722 * channel(qBlue(colour));
    };
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The strongest contrast between the text's ink and what lies under it: the core of its
// strokes, where anti-aliasing does not blend the two.
inline double textContrast(const RenderedText &rendered)
{
    double strongest = 1;
    for (const QPoint &pixel : rendered.ink) {
        strongest = std::max(strongest,
                             contrast(rendered.with.pixel(pixel), rendered.without.pixel(pixel)));
    }
    return strongest;
}

// The room a control gives its text, and the room its text needs there, in the control's own
// coordinates, from the fonts in use; nothing when the control keeps no such room.
struct TextRoom
{
    QRect room;
    QRect needed;
};

inline std::optional<TextRoom> textRoom(QWidget *control)
{
    const QFontMetrics metrics = control->fontMetrics();
    if (auto *const label = qobject_cast<QLabel *>(control)) {
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return TextRoom{room, metrics.boundingRect(room, flags, label->text())};
    }
    if (auto *const option = qobject_cast<OptionButton *>(control)) {
        const QRect room = option->captionRect();
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        return TextRoom{room, metrics.boundingRect(room, flags, option->text())};
    }
    if (auto *const button = qobject_cast<QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return TextRoom{room, metrics.boundingRect(room, Qt::AlignCenter, button->text())};
    }
    if (auto *const frame = qobject_cast<QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = frame->alignment();
        const QRect room = frame->rect();
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, frame);
        return TextRoom{room, label};
    }
    if (auto *const box = qobject_cast<TextBox *>(control)) {
        const QRect room = box->textArea();
        const int width = metrics.horizontalAdvance(box->text());
        return TextRoom{room, QRect(room.x(), room.y(), width, metrics.height())};
    }
    return std::nullopt;
}

} // namespace brelvane::testing
