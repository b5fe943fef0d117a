#pragma once

#include "arguments.h"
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
    // The options and arguments as given, which the messages name.
    GivenArguments given;

    // For a draw: the request, and a note for standard error about how it was read, if any.
    DrawRequest request{};
    QString note;
    // For the odds: k and n, given as the two positional arguments.
    double k = 0;
    double n = 0;
};

// Reads the program's arguments, the program's own name first (see readArguments). Values are
// numbers, whole or decimal, optionally signed, with nothing after them.
Invocation readCommandLine(const QStringList &arguments);

} // namespace brelvane
