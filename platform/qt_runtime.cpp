#include "qt_runtime.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>

namespace brelvane {

void QtRunTime::Beep()
{
#ifndef Q_OS_WIN
    // Wayland has no bell of its own: Qt's beep does nothing there.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        bell_.ring();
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

void QtRunTime::ShowModal(QDialog &window)
{
    window.exec();
}

void QtRunTime::EndProgram()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

float QtRunTime::TimeOfDaySeconds() const
{
    return clock_.TimeOfDaySeconds();
}

std::chrono::year_month_day QtRunTime::TodaysDate() const
{
    return clock_.TodaysDate();
}

RandomSource &QtRunTime::Random()
{
    return random_;
}

} // namespace brelvane
