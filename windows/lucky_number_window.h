#pragma once

#include "design_dialog.h"

namespace brelvane {

class RunTime;

// Today's Lucky No.: the lucky number of the day, asked afresh at every opening.
class Form2 final : public DesignDialog
{
    Q_OBJECT
  public:
    explicit Form2(RunTime &runTime, QWidget *parent = nullptr);

  private:
    void onCommand1Clicked(); // OK
};

} // namespace brelvane
