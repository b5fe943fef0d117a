#include "startup.h"
#include "windows/look.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    brelvane::installMessageHandler();
    brelvane::design::keepTheDesktopsColoursOut();
    QApplication application(argc, argv);
    brelvane::prepareApplication();

    brelvane::Program program;
    program.show();
    return QApplication::exec();
}
