#include "live_region_mirror.h"
#include "page_windows.h"
#include "qt_runtime.h"
#include "web_page.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

namespace brelvane {
namespace {

// Tells the page once the first window has been drawn whole: after the first paint that reaches
// a window, once the paint pass is over.
class FirstPaintWatcher final : public QObject
{
  public:
    FirstPaintWatcher() { QCoreApplication::instance()->installEventFilter(this); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, &webpage::windowShown);
        }
        return false;
    }
};

} // namespace

// In a page the windows open where the page has room, results reach screen readers through the
// page, and the page learns when the program is ready and when it has ended.
struct QtRunTime::Platform
{
    PageWindows windows;
    LiveRegionMirror mirror{&webpage::announce};
    FirstPaintWatcher firstPaint;
    QMetaObject::Connection ending = QObject::connect(qApp, &QGuiApplication::lastWindowClosed,
                                                      &windows, &webpage::programEnded);
};

QtRunTime::QtRunTime()
    : platform_(std::make_unique<Platform>())
{}

QtRunTime::~QtRunTime() = default;

void QtRunTime::Beep()
{
    webpage::ring();
}

// The page writes the system clipboard itself: Qt's own clipboard for the web leaves it as it
// was when cleared.
void QtRunTime::ClearClipboard()
{
    webpage::writeClipboard({});
}

void QtRunTime::SetClipboardText(const QString &text)
{
    webpage::writeClipboard(text);
}

// A browser must not be held while a window is open: the window is modal to every other,
// returns at once and goes when it is closed.
void QtRunTime::ShowModal(std::unique_ptr<QDialog> window)
{
    QDialog *const shown = window.release();
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->setWindowModality(Qt::ApplicationModal);
    shown->show();
}

} // namespace brelvane
