#pragma once

#include "design_dialog.h"

namespace brelvane {

class Announcer;
class RunTime;
class TextBox;

// The Probability Calculator: the odds of k winning numbers from n, written as "... to one".
class OddsCalculator final : public DesignDialog
{
    Q_OBJECT
  public:
    explicit OddsCalculator(RunTime &runTime, QWidget *parent = nullptr);

    static const WindowDesign Design;

  private:
    struct Rows;
    void calculate();
    void clear();
    // Writes the odds of a count, as NumberText writes it, into the result box.
    void showOdds(const QString &count);

    RunTime &runTime_;
    TextBox *winningNumbersBox_ = nullptr;  // k
    TextBox *possibleNumbersBox_ = nullptr; // n
    TextBox *oddsBox_ = nullptr;
    Announcer *announcer_ = nullptr;
};

} // namespace brelvane
