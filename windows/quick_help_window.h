#pragma once

#include "design_dialog.h"

namespace brelvane {

// Quick Help: how to use the main window, in headings and short texts.
class Form8 final : public DesignDialog
{
    Q_OBJECT
  public:
    explicit Form8(QWidget *parent = nullptr);

  private:
    void onCommand1Clicked(); // Close Quick Help
};

} // namespace brelvane
