#pragma once

#include "design_dialog.h"

namespace brelvane {

// About: the program's name on green, closed only by its OK button.
class Form3 final : public DesignDialog
{
    Q_OBJECT
  public:
    explicit Form3(QWidget *parent = nullptr);

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    void onCommand2Clicked(); // OK
};

} // namespace brelvane
