#pragma once

#include <QDialog>

class QPushButton;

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
    // The button that closes the window, OK or the like: it has the focus at the opening and
    // accepts the window when pressed.
    QPushButton *closingButton(const char *name, const QString &caption, const QRect &geometry);

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace brelvane
