#include "qt_runtime.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>

#ifndef Q_OS_WIN
#include "sound_theme_bell.h"
#endif

namespace brelvane {

struct QtRunTime::Platform
{
#ifndef Q_OS_WIN
    // Wayland has no bell of its own: Qt's beep does nothing there.
    SoundThemeBell bell;
#endif
};

QtRunTime::QtRunTime()
    : platform_(std::make_unique<Platform>())
{}

QtRunTime::~QtRunTime() = default;

void QtRunTime::Beep()
{
#ifndef Q_OS_WIN
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        platform_->bell.ring();
        return;
    }
#endif
    // On Windows this is MessageBeep, the system's default sound.
    QApplication::beep();
}

void QtRunTime::ClearClipboard()
{
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

void QtRunTime::SetClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void QtRunTime::ShowModal(std::unique_ptr<QDialog> window)
{
    window->exec();
}

} // namespace brelvane
