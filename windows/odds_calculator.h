#pragma once

#include "design_dialog.h"

class QLineEdit;

namespace brelvane {

class RunTime;

// The Probability Calculator: the odds of k winning numbers from n, written as "... to one".
class Form6 final : public DesignDialog
{
    Q_OBJECT
  public:
    explicit Form6(RunTime &runTime, QWidget *parent = nullptr);

  private:
    void onCommand1Clicked(); // Calculate
    void onCommand2Clicked(); // Clear

    RunTime &runTime_;
    QLineEdit *const text1_; // k
    QLineEdit *const text2_; // n
    QLineEdit *const text3_; // the result
};

} // namespace brelvane
