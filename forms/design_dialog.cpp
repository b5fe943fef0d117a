#include "design_dialog.h"

#include <QKeyEvent>

namespace brelvane {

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
