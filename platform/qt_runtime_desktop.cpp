#include "qt_runtime.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>

// What the Linux and the Windows desktop do alike; the bell is each one's own
// (qt_runtime_linux.cpp, qt_runtime_windows.cpp).
namespace brelvane {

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
