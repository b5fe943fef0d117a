#include "design_dialog.h"

#include "design/design.h"
#include "stacking.h"
#include "widgets/ball_art.h"

#include <QKeyEvent>
#include <QPushButton>

namespace brelvane {

DesignDialog::DesignDialog(const Design &design, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QLatin1String(design.name));
    setWindowTitle(design.caption);
    giveProgramIconOnceShown(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | design.titleBar);
    resize(design::px(design.clientTwips));
    move(design::px(design.openingTwips));
}

QPushButton *DesignDialog::closingButton(const char *name, const QString &caption,
                                         const QRect &geometry)
{
    QPushButton *const button = design::commandButton(this, name, caption, geometry);
    button->setFocus();
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    return button;
}

bool DesignDialog::event(QEvent *event)
{
    // Polished once, before it is first shown, when the window's controls are all made.
    if (event->type() == QEvent::Polish) {
        stackAsDesigned(this);
    }
    return QDialog::event(event);
}

void DesignDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog would close on Esc; these windows close only by their button or close box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace brelvane
