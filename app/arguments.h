#pragma once

#include "options.h"

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <variant>

namespace brelvane {

// Qt's own options, which QApplication (with the xcb platform's) takes from the same command
// line: passed over, for the windows to take. Qt offers no list of them; tst_qt_options checks
// that Qt takes each one.
inline constexpr std::array QtOptionsWithValue{
    QLatin1String("platform"),      QLatin1String("platformpluginpath"),
    QLatin1String("platformtheme"), QLatin1String("plugin"),
    QLatin1String("qmljsdebugger"), QLatin1String("qwindowgeometry"),
    QLatin1String("qwindowicon"),   QLatin1String("qwindowtitle"),
    QLatin1String("session"),       QLatin1String("style"),
    QLatin1String("stylesheet"),    QLatin1String("display"),
    QLatin1String("geometry"),      QLatin1String("title"),
    QLatin1String("name"),          QLatin1String("icon"),
    QLatin1String("visual")};
inline constexpr std::array QtFlags{QLatin1String("reverse"), QLatin1String("widgetcount"),
                                    QLatin1String("nograb"), QLatin1String("dograb")};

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
// every argument after it positional. Qt's own options are passed over with their values.
std::variant<GivenArguments, QString> readArguments(const QStringList &arguments);

// The option a mistyped name most likely meant: the only one it abbreviates, or the one within
// two edits of it. Null when there is none.
const OptionSpec *closestOption(QStringView name);

} // namespace brelvane
