#include "qt_runtime.h"
#include "sound_theme_bell.h"

#include <QApplication>

namespace brelvane {

struct QtRunTime::Platform
{
    // Wayland has no bell of its own: Qt's beep does nothing there.
    SoundThemeBell bell;
};

QtRunTime::QtRunTime()
    : platform_(std::make_unique<Platform>())
{}

QtRunTime::~QtRunTime() = default;

void QtRunTime::Beep()
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        platform_->bell.ring();
        return;
    }
    QApplication::beep();
}

} // namespace brelvane
