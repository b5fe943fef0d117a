/*
 * Paints a shaded disc and its text over it, sized from the given bounds, and restores the
 * painter's state afterwards.
 */
#include "ball_art.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace brelvane {

void paintBall(QPainter &painter, const QRectF &bounds, const QColor &ballColour,
               const QColor &textColour, const QString &text)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QRectF disc = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    QRadialGradient light(disc.left() + disc.width() * 0.35, disc.top() + disc.height() * 0.3,
                          std::max(disc.width(), disc.height()) * 0.75);
    light.setColorAt(0, ballColour.lighter(150));
    light.setColorAt(0.45, ballColour);
    light.setColorAt(1, ballColour.darker(140));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(disc);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Two or more characters get the smaller share: bounds 20 high leave a disc of 19, so "7" is
    // set at 13 pixels and "12" at 11. The floor of 1 matters for tiny bounds, as Qt rejects pixel
    // sizes of 0 or less.
    font.setPixelSize(std::max(1, static_cast<int>(disc.height() * (text.size() > 1 ? 0.6 : 0.7))));
    painter.setFont(font);
    painter.setPen(textColour);
    painter.drawText(disc, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace brelvane
