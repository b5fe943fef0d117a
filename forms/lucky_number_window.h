#pragma once

#include "design_dialog.h"

namespace brelvane {

class RunTime;

// Today's Lucky No.: the lucky number of the day, asked afresh at every opening.
class LuckyNumberWindow final : public DesignDialog
{
    Q_OBJECT
  public:
    explicit LuckyNumberWindow(RunTime &runTime, QWidget *parent = nullptr);

    static const WindowDesign Design;

  private:
    struct Rows;
};

} // namespace brelvane
