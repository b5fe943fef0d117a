#pragma once

#include "logic/draw.h"

#include <QMainWindow>
#include <array>

class QAction;
class QLabel;

namespace brelvane {

class Announcer;
class OptionButton;
class RunTime;
class TextBox;
struct WindowDesign;

// The main window: the inputs of a Draw, the fifteen result rows, Draw, Clear and Copy to
// Clipboard, and the menu bar. It computes nothing itself: it reads its controls into the
// logic's requests and writes back what comes out.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
  public:
    explicit MainWindow(RunTime &runTime, QWidget *parent = nullptr);

    static const WindowDesign Design;

  private:
    struct Rows;
    void buildControls(QWidget *client);
    void buildMenuBar();

    void draw();
    void clear();
    void copyToClipboard();
    void applyDrawStyle();
    void colourFavourite();

    // Builds a secondary window afresh and shows it modally once the command that asked for it
    // has returned; it is discarded once closed.
    template <typename Window, typename... Arguments> void openWindow(Arguments &...arguments);

    DrawRequest readRequest() const;

    RunTime &runTime_;
    TextBox *gamesBox_ = nullptr;
    TextBox *picksBox_ = nullptr;
    TextBox *totalBox_ = nullptr;
    OptionButton *normalOption_ = nullptr;
    OptionButton *bonusOption_ = nullptr;
    OptionButton *favouriteYes_ = nullptr;
    OptionButton *favouriteNo_ = nullptr;
    TextBox *favouriteBox_ = nullptr;
    QLabel *favouriteLabel_ = nullptr;
    std::array<TextBox *, ResultRowCount> rowBoxes_{};
    QAction *inOrderDrawn_ = nullptr;
    QAction *lowestToHighest_ = nullptr;
    Announcer *announcer_ = nullptr;
};

} // namespace brelvane
