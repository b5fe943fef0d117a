#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    brelvane::installMessageHandler();
    QApplication application(argc, argv);
    brelvane::prepareApplication();

    brelvane::Program program;
    program.show();
    return QApplication::exec();
}
