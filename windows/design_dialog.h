#pragma once

#include <QDialog>

namespace brelvane {

// A secondary window as the designs describe it: named, captioned, with the program's icon, a
// client area of the design's size at its opening place, no layouts that move or resize the
// controls, and no default or cancel button, so Enter and Esc press nothing.
class DesignDialog : public QDialog
{
    Q_OBJECT
  public:
    struct Design
    {
        const char *name;
        QString caption;
        QSize clientTwips;
        QPoint openingTwips;
        Qt::WindowFlags titleBar; // which boxes the title bar shows
    };

    DesignDialog(const Design &design, QWidget *parent);

  protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace brelvane
