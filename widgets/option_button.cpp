#include "option_button.h"

#include "design/design.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace brelvane {
namespace {

constexpr int CaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
// The least room between the indicator and its caption, in pixels.
constexpr int ClosestSpacing = 2;

} // namespace

OptionButton::OptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
    design::setSpokenName(this, caption);
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    QRadioButton::focusInEvent(event);
    // Qt leaves only the focused button of an exclusive group in the tab chain; the designs
    // tab through every option button of a frame.
    for (QRadioButton *const sibling :
         parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly)) {
        sibling->setFocusPolicy(Qt::StrongFocus);
    }
}

QRect OptionButton::indicatorRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    indicator.moveTop((height() - indicator.height()) / 2);
    return indicator;
}

QRect OptionButton::captionRect() const
{
    // The caption runs from the circle towards the button's far edge: right of it, or right to
    // left, left of it (the style puts the circle on the right then).
    const QRect indicator = indicatorRect();
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const int room = rightToLeft ? indicator.left() : width() - (indicator.right() + 1);
    int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
    // A one-line caption that the style's spacing would push past the box's edge moves closer
    // to the indicator, as the design's platform set it: a translated "No" needs that room.
    const int line =
        fontMetrics().boundingRect(rect(), CaptionFlags & ~Qt::TextWordWrap, text()).width();
    const int free = room - line;
    if (free < spacing && free >= ClosestSpacing) {
        spacing = free;
    }
    const int captionWidth = std::max(0, room - spacing);
    return {rightToLeft ? 0 : width() - captionWidth, 0, captionWidth, height()};
}

void OptionButton::paintEvent(QPaintEvent * /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (autoFillBackground()) {
        painter.fillRect(rect(), palette().color(backgroundRole()));
    }

    QStyleOptionButton indicator = option;
    indicator.rect = indicatorRect();
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    const QRect caption = captionRect();
    style()->drawItemText(&painter, caption, CaptionFlags, palette(), isEnabled(), text(),
                          QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.fontMetrics()
                         .boundingRect(caption, CaptionFlags, text())
                         .adjusted(-1, 0, 1, 0)
                         .intersected(rect());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool OptionButton::hitButton(const QPoint &position) const
{
    return rect().contains(position);
}

} // namespace brelvane
