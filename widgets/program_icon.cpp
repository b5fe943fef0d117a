#include "program_icon.h"

#include "ball_art.h"
#include "design/colours.h"

#include <QEvent>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QTimer>
#include <QWidget>

namespace brelvane {
namespace {

class ProgramIconEngine final : public QIconEngine
{
  public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const bool disabled = mode == QIcon::Disabled;
        paintBall(*painter, rect, disabled ? colours::DarkGrey : colours::Red,
                  disabled ? colours::FaceGrey : colours::Yellow, QStringLiteral("B"));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // Painted at the device's pixel ratio, so the icon stays sharp at any scale, once for each
    // size and scale, then taken from Qt's pixmap cache: every window asks for every size as it
    // is shown.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        const QString cacheKey = QStringLiteral("brelvane-icon-%1x%2-%3-%4")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(static_cast<int>(mode == QIcon::Disabled))
                                     .arg(scale);
        QPixmap pixmap;
        if (QPixmapCache::find(cacheKey, &pixmap)) {
            return pixmap;
        }
        pixmap = QPixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(), size), mode, state);
        }
        QPixmapCache::insert(cacheKey, pixmap);
        return pixmap;
    }

    QIconEngine *clone() const override { return new ProgramIconEngine; }

    QString key() const override { return QStringLiteral("BrelvaneBall"); }

    // The sizes a window system takes for title bars and task lists. Each is painted when a
    // window is first shown, so larger ones would only slow the start; launchers take the
    // installed theme icons instead.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}};
    }
};

// Sets the program's icon on a window once the window has been shown: on X11 it is mapped by
// then, and a window manager takes the icon as it comes.
class IconOnceShown final : public QObject
{
  public:
    explicit IconOnceShown(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *const window = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, window, [window] { window->setWindowIcon(programIcon()); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

QIcon programIcon()
{
    return QIcon(new ProgramIconEngine);
}

void giveProgramIconOnceShown(QWidget *window)
{
    new IconOnceShown(window);
}

} // namespace brelvane
