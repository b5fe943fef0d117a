#pragma once

#include <QString>
#include <QtGlobal>

namespace brelvane::testing {

// The offscreen platform warns, for every window shown, that it does not support
// propagateSizeHints(); the warning says nothing about the program. Call from initTestCase(),
// after Qt Test has installed its own handler, to drop just that message.
inline void quietOffscreenWarnings()
{
    static QtMessageHandler forward = nullptr;
    forward = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (message == QLatin1String("This plugin does not support propagateSizeHints()")) {
                return;
            }
            forward(type, context, message);
        });
}

} // namespace brelvane::testing
