#include "qt_runtime.h"

#include <QApplication>

namespace brelvane {

struct QtRunTime::Platform
{
};

QtRunTime::QtRunTime()
    : platform_(std::make_unique<Platform>())
{}

QtRunTime::~QtRunTime() = default;

void QtRunTime::Beep()
{
    // MessageBeep, the system's default sound.
    QApplication::beep();
}

} // namespace brelvane
