// The Draw click probe for an earlier build, whose start (app/startup.h) is a Program that shows
// its main window (as at 1ea8cf6): build_other_probe.sh builds it there.
#include "app/startup.h"
#include "draw_clicks.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const int forced = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int ordinary = argc > 2 ? std::atoi(argv[2]) : 5000;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    brelvane::InstallMessageHandler();
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    brelvane::PrepareApplication();
    brelvane::Program program;
    program.Show();
    QWidget &window = program.mainWindow();
    QTimer::singleShot(0, &window, [&window, forced, ordinary] {
        clickDraw(window, forced, ordinary);
        QApplication::quit();
    });
    return QApplication::exec();
}
