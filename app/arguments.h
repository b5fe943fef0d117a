#pragma once

#include "options.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

namespace brelvane {

// One of the program's options as the user gave it.
struct GivenOption
{
    const OptionSpec *spec;
    QString typed; // as typed, without a value after "=": "--favorite", "-h"
    QString value; // for an option that takes one, as typed
};

// The command line read into options and the other arguments, each in the order given.
struct GivenArguments
{
    QList<GivenOption> options;
    QStringList positional;

    // The option as last given, or null when it was not.
    const GivenOption *last(Option option) const;
    bool has(Option option) const { return last(option) != nullptr; }
};

// Reads the program's arguments, its own name first, into options and positional arguments,
// or gives what is wrong in one line. An option is two dashes and a name, or one dash and a
// name that begins with a letter; its value follows after "=" or as the next argument, which
// must be no option. So "-6", "-.5" and "- 5" are always values, never options, and "--" makes
// every argument after it positional. Qt's own options (-platform, -style and the others
// QApplication takes) are passed over with their values, for the windows to take.
std::variant<GivenArguments, QString> readArguments(const QStringList &arguments);

// The option a mistyped name most likely meant: the only one it abbreviates, or the one within
// two edits of it. Null when there is none.
const OptionSpec *closestOption(QStringView name);

} // namespace brelvane
