#pragma once

#include "design_dialog.h"

class QLineEdit;

namespace brelvane {

class RunTime;

// The Probability Calculator: the odds of k winning numbers from n, written as "... to one".
class OddsCalculator final : public DesignDialog
{
    Q_OBJECT
  public:
    explicit OddsCalculator(RunTime &runTime, QWidget *parent = nullptr);

  private:
    void calculate();
    void clear();

    RunTime &runTime_;
    QLineEdit *winningNumbersBox_ = nullptr;  // k
    QLineEdit *possibleNumbersBox_ = nullptr; // n
    QLineEdit *oddsBox_ = nullptr;
};

} // namespace brelvane
