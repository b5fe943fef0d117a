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
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | design.titleBar);
    resize(design::Px(design.clientTwips.width()), design::Px(design.clientTwips.height()));
    move(design::Px(design.openingTwips.x()), design::Px(design.openingTwips.y()));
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
