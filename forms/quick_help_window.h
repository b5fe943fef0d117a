#pragma once

#include "design_dialog.h"

namespace brelvane {

// Quick Help: how to use the main window, in headings and short texts.
class QuickHelpWindow final : public DesignDialog
{
    Q_OBJECT
  public:
    explicit QuickHelpWindow(QWidget *parent = nullptr);

    static const WindowDesign Design;

  private:
    struct Rows;
};

} // namespace brelvane
