#pragma once

#include <QDialog>

namespace brelvane {

struct WindowDesign;

// A secondary window as the designs describe it, built from its design by its own class: no
// layouts that move or resize the controls, and no default or cancel button, so Enter and Esc
// press nothing.
class DesignDialog : public QDialog
{
    Q_OBJECT
  public:
    using QDialog::QDialog;

  protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace brelvane
