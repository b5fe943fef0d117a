#pragma once

#include "logic/draw.h"

#include <QString>
#include <QStringList>

namespace brelvane {

// What the command line asks the program to do: open its windows, or answer in the terminal.
struct Invocation
{
    enum class Kind
    {
        Windows,
        Help,
        Version,
        Draw,
        Odds,
        Mistake, // the command line cannot be understood
    };

    Kind kind = Kind::Windows;
    // For a mistake: what is wrong, in one line.
    QString mistake;

    // For a draw: the request, and the values as given, cut to a length a message can show.
    DrawRequest request{};
    QString games;
    QString picks;
    QString total;
    QString favourite;

    // For the odds: k and n, and the values as given, cut the same way.
    double k = 0;
    double n = 0;
    QString kText;
    QString nText;
};

// Reads the program's arguments, the program's own name first. Qt's own options (-platform,
// -style and the others QApplication takes) are left for the windows. Values are numbers,
// whole or decimal, optionally signed, with nothing after them.
Invocation readCommandLine(const QStringList &arguments);

// The options, for --help.
QString commandLineHelp();

} // namespace brelvane
