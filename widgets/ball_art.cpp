#include "ball_art.h"

#include "design/colours.h"

#include <QEvent>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QTimer>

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

void paintBall(QPainter &painter, const QRectF &bounds, const QColor &ballColour,
               const QColor &textColour, const QString &text)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QRectF disc = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    QRadialGradient light(disc.left() + disc.width() * 0.35, disc.top() + disc.height() * 0.3,
                          std::max(disc.width(), disc.height()) * 0.75);
    light.setColorAt(0, ballColour.lighter(150));
    light.setColorAt(0.45, ballColour);
    light.setColorAt(1, ballColour.darker(140));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(disc);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(1, static_cast<int>(disc.height() * (text.size() > 1 ? 0.6 : 0.7))));
    painter.setFont(font);
    painter.setPen(textColour);
    painter.drawText(disc, Qt::AlignCenter, text);
    painter.restore();
}

QIcon programIcon()
{
    return QIcon(new ProgramIconEngine);
}

void giveProgramIconOnceShown(QWidget *window)
{
    new IconOnceShown(window);
}

BallPicture::BallPicture(int number, QWidget *parent)
    : Decoration(Kind::Picture, tr("Row %1").arg(number), parent)
    , number_(number)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BallPicture::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), colours::FaceGrey);
    paintBall(painter, QRectF(rect()), colours::Red, colours::Black, QString::number(number_));
}

} // namespace brelvane
