#pragma once

#include "decoration.h"

#include <QColor>
#include <QIcon>
#include <QString>

class QPainter;

namespace brelvane {

// A lottery ball drawn as vector art, crisp at any scale: a red disc lit from the upper left,
// carrying a short text.
void paintBall(QPainter &painter, const QRectF &bounds, const QColor &ballColour,
               const QColor &textColour, const QString &text);

// The program's icon, shared by every window: a red ball lettered in yellow.
QIcon programIcon();

// Gives a window the program's icon just after it is first shown. Painting the icon at every
// size a window system takes holds back a window's first appearance by a tenth of the program's
// start; a window system takes the icon as well a moment later.
void giveProgramIconOnceShown(QWidget *window);

// A row-number picture: a red ball carrying the row's number in black on the window's grey.
class BallPicture final : public Decoration
{
    Q_OBJECT
  public:
    BallPicture(int number, QWidget *parent);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    const int number_;
};

} // namespace brelvane
