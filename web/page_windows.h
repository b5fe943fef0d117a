#pragma once

#include <QObject>
#include <QPoint>
#include <optional>

namespace brelvane {

// Keeps the program's windows in a browser page as a desktop's window manager would. It places
// them, as the designs' places on a desktop screen mean nothing there: the first window shown,
// the main window, opens at its own size (not filling the page, as Qt would show it) centred at
// the top of the page, and every window after it keeps the place the designs give it beside the
// main window. A window that would reach past the page's edges is moved inside them. And a
// window that closes hands the keyboard back to the one it was opened from. Watches the whole
// application while it lives.
class PageWindows final : public QObject
{
    Q_OBJECT
  public:
    // The gap between the main window and the top of the page, in logical pixels.
    static constexpr int TopMargin = 8;

    explicit PageWindows(QObject *parent = nullptr);
    ~PageWindows() override;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void place(QWidget &window);

    // How far the designs' places move into the page; set once the main window is placed.
    std::optional<QPoint> shift_;
};

} // namespace brelvane
