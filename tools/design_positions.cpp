// Writes where every control of every window stands, as the windows are built from their tables:
// the positions scripts and page tests click by (scripts/design-positions.txt), so that none of
// them keeps a copy of the tables. Each line is a window's design name, a control's, and its
// left, top, width and height in logical pixels of the window's client area (the main window's
// below its menu bar); each window's client area is its "client" line.
// Usage: brelvane_design_positions OUTPUT

#include "app/startup.h"
#include "forms/program_windows.h"
#include "forms/window_design.h"
#include "platform/platform_runtime.h"

#include <QApplication>
#include <QFile>
#include <QLayout>
#include <QMainWindow>
#include <QTextStream>
#include <cstdio>

namespace {

using namespace Qt::StringLiterals;

void writeControl(QTextStream &out, const char *window, const QString &name, const QRect &place)
{
    out << window << u'\t' << name << u'\t' << place.left() << u'\t' << place.top() << u'\t'
        << place.width() << u'\t' << place.height() << u'\n';
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (QCoreApplication::arguments().size() != 2) {
        std::fputs("usage: brelvane_design_positions OUTPUT\n", stderr);
        return 2;
    }
    brelvane::prepareApplication(QString());
    QFile file(QCoreApplication::arguments().at(1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    QTextStream out(&file);
    out << "# Where the windows' controls stand, by window and design name: left, top, width and\n"
           "# height in logical pixels of the window's client area (the main window's below its\n"
           "# menu bar). Written from the windows' tables by tools/design_positions.cpp (cmake\n"
           "# --build --preset debug --target update_design_positions); a test fails while it\n"
           "# differs. Read by scripts/x11-session.sh, the benches and the page's tests.\n";
    const std::unique_ptr<brelvane::RunTime> runTime = brelvane::makePlatformRunTime();
    for (const brelvane::ProgramWindow &program : brelvane::programWindows()) {
        const std::unique_ptr<QWidget> window =
            brelvane::makeProgramWindow(QString::fromLatin1(program.designName()), *runTime);
        // Laid out as shown: a main window places its client area below its menu bar then.
        window->show();
        if (window->layout() != nullptr) {
            window->layout()->activate();
        }
        const auto *const main = qobject_cast<const QMainWindow *>(window.get());
        const QWidget *const client = main != nullptr ? main->centralWidget() : window.get();
        writeControl(out, program.designName(), u"client"_s, QRect(QPoint(), client->size()));
        for (const brelvane::ControlDesign &row : program.design->controls) {
            for (int copy = 0; copy < row.count; ++copy) {
                const QString name = brelvane::controlName(row, copy);
                const auto *const control = window->findChild<const QWidget *>(name);
                writeControl(out, program.designName(), name,
                             QRect(control->mapTo(client, QPoint()), control->size()));
            }
        }
    }
    return out.status() == QTextStream::Ok && file.flush() ? 0 : 1;
}
