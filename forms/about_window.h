#pragma once

#include "design_dialog.h"

namespace brelvane {

// About: the program's name on green, closed only by its OK button.
class AboutWindow final : public DesignDialog
{
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget *parent = nullptr);

    static const WindowDesign Design;

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    struct Rows;
};

} // namespace brelvane
