/*
 * Paints a numbered ball over a grey ground that fills the widget.
 */
#include "ball_picture.h"

#include "ball_art.h"
#include "design/colours.h"

#include <QPainter>

namespace brelvane {

BallPicture::BallPicture(int number, QWidget *parent)
    : Decoration(Kind::Picture, tr("Row %1").arg(number), parent)
    , number_(number)
{
    // Qt no longer erases the background first, so paintEvent must cover every pixel, the corners
    // outside the disc included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BallPicture::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), colours::FaceGrey);
    paintBall(painter, QRectF(rect()), colours::Red, colours::Black, QString::number(number_));
}

} // namespace brelvane
