#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    brelvane::InstallMessageHandler();
    QApplication application(argc, argv);
    brelvane::PrepareApplication();

    brelvane::Program program;
    program.Show();
    return QApplication::exec();
}
