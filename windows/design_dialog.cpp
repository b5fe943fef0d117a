#include "design_dialog.h"

#include "ball_art.h"
#include "design.h"

#include <QKeyEvent>

namespace brelvane {

DesignDialog::DesignDialog(const Design &design, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QLatin1String(design.name));
    setWindowTitle(design.caption);
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | design.titleBar);
    resize(design::px(design.clientTwips.width()), design::px(design.clientTwips.height()));
    move(design::px(design.openingTwips.x()), design::px(design.openingTwips.y()));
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
