#include "page_runtime.h"

#include "live_region_mirror.h"
#include "page_mirror.h"
#include "page_windows.h"
#include "platform/platform_runtime.h"
#include "web_page.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>
#include <functional>
#include <optional>

namespace brelvane {
namespace {

// Once the first window has been drawn whole (after the first paint that reaches a window, once
// the paint pass is over), tells the page and calls what waited for it.
class FirstPaintWatcher final : public QObject
{
  public:
    explicit FirstPaintWatcher(std::function<void()> drawn)
        : drawn_(std::move(drawn))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                webpage::windowShown();
                drawn_();
            });
        }
        return false;
    }

  private:
    std::function<void()> drawn_;
};

} // namespace

std::unique_ptr<RunTime> makePlatformRunTime()
{
    return std::make_unique<PageRunTime>();
}

struct PageRunTime::PageServices
{
    PageWindows windows;
    // Made once the main window is on screen: the page shows the window first, and reads it
    // then.
    std::optional<PageMirror> mirror;
    LiveRegionMirror liveRegion{&webpage::announce};
    FirstPaintWatcher firstPaint{[this] { mirror.emplace(); }};
    QMetaObject::Connection ending = QObject::connect(qApp, &QGuiApplication::lastWindowClosed,
                                                      &windows, &webpage::programEnded);
};

PageRunTime::PageRunTime()
    : services_(std::make_unique<PageServices>())
{
    // A browser gives Qt no desktop setting for the cursor's blinking: a user who asks their
    // system for less motion gets a cursor that stays, as a desktop's own setting gives it.
    if (webpage::prefersReducedMotion()) {
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }
}

PageRunTime::~PageRunTime() = default;

void PageRunTime::Beep()
{
    webpage::ring();
}

// The page writes the system clipboard itself: Qt's own clipboard for the web leaves it as it
// was when cleared.
void PageRunTime::ClearClipboard()
{
    webpage::writeClipboard({});
}

void PageRunTime::SetClipboardText(const QString &text)
{
    webpage::writeClipboard(text);
}

// A browser must not be held while a window is open: the window is modal to every other,
// returns at once and goes when it is closed.
void PageRunTime::ShowModal(std::unique_ptr<QDialog> window)
{
    QDialog *const shown = window.release();
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->setWindowModality(Qt::ApplicationModal);
    shown->show();
}

void PageRunTime::EndProgram()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

float PageRunTime::TimeOfDaySeconds() const
{
    return clock_.TimeOfDaySeconds();
}

std::chrono::year_month_day PageRunTime::TodaysDate() const
{
    return clock_.TodaysDate();
}

RandomSource &PageRunTime::Random()
{
    return random_;
}

} // namespace brelvane
