#pragma once

#include "design_dialog.h"

namespace brelvane {

// Disclaimer: the terms under which the program is offered.
class Form5 final : public DesignDialog
{
    Q_OBJECT
  public:
    explicit Form5(QWidget *parent = nullptr);

  private:
    void onCommand1Clicked(); // OK
};

} // namespace brelvane
