#include "qt_runtime.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>

// What every desktop does alike; the bell is each one's own (qt_runtime_posix.cpp,
// qt_runtime_windows.cpp).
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
