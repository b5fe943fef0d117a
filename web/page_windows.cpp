#include "page_windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace brelvane {
namespace {

// A window's frame where it would stand at a place: its size with the title bar and borders
// the window system gives it.
QRect frameAt(const QWidget &window, QPoint place)
{
    QMargins frame;
    if (const QWindow *const handle = window.windowHandle()) {
        frame = handle->frameMargins();
    }
    return QRect(place, window.size().grownBy(frame));
}

// The frame moved, as little as it takes, inside the area; its top-left corner stays inside
// even when the frame is larger than the area, so its title bar can be reached.
QPoint inside(const QRect &area, const QRect &frame)
{
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

} // namespace

PageWindows::PageWindows(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

PageWindows::~PageWindows()
{
    if (QCoreApplication *const application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

bool PageWindows::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType()) {
        return false;
    }
    auto *const window = static_cast<QWidget *>(watched);
    const Qt::WindowType kind = window->windowType();
    if (!window->isWindow() || (kind != Qt::Window && kind != Qt::Dialog)) {
        return false;
    }
    if (type == QEvent::Show) {
        place(*window);
    } else if (QWidget *const opener = window->parentWidget()) {
        // The page's window system gives the keyboard to no window once one closes.
        opener->window()->activateWindow();
    }
    return false;
}

void PageWindows::place(QWidget &window)
{
    if (window.property("placedInPage").toBool()) {
        return;
    }
    window.setProperty("placedInPage", true);
    // Qt shows a page's main window full screen, as its web programs often fill the page; the
    // program's windows keep the designs' sizes.
    window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
    const QRect page = window.screen()->availableGeometry();
    const QRect designed = frameAt(window, window.pos());
    if (!shift_) {
        const QPoint centredAtTop(page.left() + (page.width() - designed.width()) / 2,
                                  page.top() + TopMargin);
        shift_ = centredAtTop - designed.topLeft();
    }
    window.move(inside(page, designed.translated(*shift_)));
}

} // namespace brelvane
