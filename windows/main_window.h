#pragma once

#include "logic/draw.h"

#include <QMainWindow>
#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace brelvane {

class OptionButton;
class RunTime;

// The main window: the inputs of a Draw, the fifteen result rows, Draw, Clear and Copy to
// Clipboard, and the menu bar. It computes nothing itself: it reads its controls into the
// logic's requests and writes back what comes out.
class Form1 final : public QMainWindow
{
    Q_OBJECT
  public:
    explicit Form1(RunTime &runTime, QWidget *parent = nullptr);

  private:
    void BuildControls();
    void BuildMenuBar();
    void SetTabOrder();

    void onCommand1Clicked(); // Draw
    void onCommand2Clicked(); // Clear
    void onCommand3Clicked(); // Copy to Clipboard
    void onClipClicked();
    void onOption1Clicked(); // Normal
    void onOption2Clicked(); // Bonus
    void onOption3Clicked(); // favourite Yes
    void onOption4Clicked(); // favourite No
    void onIodClicked();
    void onLohiClicked();
    void onExClicked();
    void onLukClicked();
    void onProbClicked();
    void onQwelpClicked();
    void onAbuotClicked();
    void onDisClicked();

    DrawRequest ReadRequest() const;
    void CopyToClipboard();

    RunTime &runTime_;
    QWidget *const client_; // the client area below the menu bar
    QGroupBox *const frame1_;
    QGroupBox *const frame2_;
    QLineEdit *const text1_;
    QLineEdit *const text2_;
    QLineEdit *const text3_;
    QLineEdit *const text19_;
    QLineEdit *const text20_;
    std::array<QLineEdit *, ResultRowCount> rows_{}; // Text4 ... Text18
    OptionButton *const option1_;
    OptionButton *const option2_;
    OptionButton *const option3_;
    OptionButton *const option4_;
    QLabel *const label10_;
    QAction *const iod_;
    QAction *const lohi_;
};

} // namespace brelvane
