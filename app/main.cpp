#include "startup.h"
#include "windows/look.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = brelvane::answerWithoutWindows(argc, argv)) {
        return *status;
    }
    brelvane::installMessageHandler();
    brelvane::design::keepTheDesktopsColoursOut();
    QApplication application(argc, argv);
    brelvane::prepareApplication();

    brelvane::Program program;
    program.show();
    return QApplication::exec();
}
