// Writes the seed corpus of the command-line fuzzer: each command line of the terminal's test
// table as the fuzzer reads one, each argument ended by a null byte, into the folder given.

#include "tests/app/command_line_cases.h"

#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: command_line_seeds FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "command_line_seeds: cannot make %s\n", argv[1]);
        return 1;
    }
    int written = 0;
    for (const brelvane::testing::CommandLineCase &row : brelvane::testing::commandLineCases()) {
        QByteArray seed;
        for (const QString &argument : row.arguments) {
            seed += argument.toLocal8Bit() + '\0';
        }
        QFile file(folder.filePath(QString::number(++written)));
        if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size()) {
            std::fprintf(stderr, "command_line_seeds: cannot write %s\n",
                         qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
