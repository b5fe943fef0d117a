#pragma once

#include "design_dialog.h"

namespace brelvane {

// Disclaimer: the terms under which the program is offered.
class DisclaimerWindow final : public DesignDialog
{
    Q_OBJECT
  public:
    explicit DisclaimerWindow(QWidget *parent = nullptr);

    static const WindowDesign Design;

  private:
    struct Rows;
};

} // namespace brelvane
