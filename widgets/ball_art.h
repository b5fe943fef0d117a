#pragma once

#include <QColor>
#include <QString>

class QPainter;
class QRectF;

namespace brelvane {

// A lottery ball drawn as vector art, crisp at any scale: a red disc lit from the upper left,
// carrying a short text.
void paintBall(QPainter &painter, const QRectF &bounds, const QColor &ballColour,
               const QColor &textColour, const QString &text);

} // namespace brelvane
