// A bare QMainWindow of the main window's size, with a menu bar, built with the same Qt for the
// browser and loaded by the same page: the toolkit's own cost of starting in a page, against
// which the program's start is measured. It tells the page it is shown as the program does,
// once its first paint is over.
#include "bench/startup/bare_window.h"

#include <QApplication>
#include <QTimer>
#include <emscripten/val.h>

namespace {

class BareWindow final : public QMainWindow
{
  protected:
    void paintEvent(QPaintEvent *event) override
    {
        QMainWindow::paintEvent(event);
        if (!painted_) {
            painted_ = true;
            QTimer::singleShot(0, this, [] {
                emscripten::val::module_property("brelvane").call<void>("windowShown");
            });
        }
    }

  private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    BareWindow window;
    dressAsTheMainWindow(window);
    window.showNormal();
    return QApplication::exec();
}
