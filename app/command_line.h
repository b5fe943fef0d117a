#pragma once

#include "logic/draw.h"

#include <QString>
#include <QStringList>

namespace brelvane {

// A value given on the command line: the option as the user spelt it ("--favorite") and the
// value as typed, cut to a length a message can show.
struct GivenValue
{
    QString option;
    QString text;
};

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

    // For a draw: the request, and the values as given.
    DrawRequest request{};
    GivenValue games;
    GivenValue picks;
    GivenValue total;
    GivenValue favourite;

    // For the odds: k and n, and the values as given.
    double k = 0;
    double n = 0;
    QString kText;
    QString nText;
};

// Reads the program's arguments, the program's own name first. Qt's own options (-platform,
// -style and the others QApplication takes) are left for the windows. Values are numbers,
// whole or decimal, optionally signed, with nothing after them; an argument that is such a
// number is always a value, never an option, so "--odds -6 49" gives K as -6.
Invocation readCommandLine(const QStringList &arguments);

// The options, for --help.
QString commandLineHelp();

} // namespace brelvane
