#include "arguments.h"

#include "messages.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace brelvane {
namespace {

using namespace Qt::StringLiterals;

const OptionSpec *findOption(QStringView name)
{
    const auto named = std::find_if(Options.begin(), Options.end(), [name](const OptionSpec &spec) {
        return name == spec.name || (!spec.otherName.isEmpty() && name == spec.otherName);
    });
    return named == Options.end() ? nullptr : &*named;
}

// Whether an argument is an option, as readArguments() tells them apart.
bool isOption(QStringView argument)
{
    if (argument.startsWith(u"--")) {
        return argument.size() > 2;
    }
    return argument.size() > 1 && argument.front() == u'-' && argument[1].isLetter();
}

// The number of single-character edits that turn a text into an option's name, or the limit if
// it takes that many or more, as a text whose length differs from the name's by the limit does.
qsizetype editDistance(QStringView from, QLatin1String name, qsizetype limit)
{
    if (std::abs(from.size() - name.size()) >= limit) {
        return limit;
    }
    // The table of distances one row at a time: row i holds the distances from the first i
    // characters of the text to each start of the name.
    std::vector<qsizetype> previous(static_cast<std::size_t>(name.size()) + 1);
    std::vector<qsizetype> current(previous.size());
    std::iota(previous.begin(), previous.end(), qsizetype{0});
    for (qsizetype i = 1; i <= from.size(); ++i) {
        current[0] = i;
        for (qsizetype j = 1; j <= name.size(); ++j) {
            const auto at = static_cast<std::size_t>(j);
            const qsizetype substitution = previous[at - 1] + (from[i - 1] == name[j - 1] ? 0 : 1);
            current[at] = std::min({previous[at] + 1, current[at - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return std::min(previous.back(), limit);
}

} // namespace

const GivenOption *GivenArguments::last(Option option) const
{
    const auto given = std::find_if(options.rbegin(), options.rend(), [option](const auto &one) {
        return one.spec->option == option;
    });
    return given == options.rend() ? nullptr : &*given;
}

const OptionSpec *closestOption(QStringView name)
{
    const OptionSpec *abbreviated = nullptr;
    int abbreviations = 0;
    const OptionSpec *nearest = nullptr;
    qsizetype nearestDistance = 3;
    for (const OptionSpec &spec : Options) {
        if (!name.isEmpty() && spec.name.startsWith(name)) {
            abbreviated = &spec;
            ++abbreviations;
        }
        // Texts whose lengths differ by more than two cannot be within two edits: they need not
        // be compared.
        if (std::abs(name.size() - spec.name.size()) <= 2) {
            const qsizetype distance = editDistance(name, spec.name, nearestDistance);
            if (distance < nearestDistance && distance < name.size()) {
                nearest = &spec;
                nearestDistance = distance;
            }
        }
    }
    return abbreviations == 1 ? abbreviated : nearest;
}

std::variant<GivenArguments, QString> readArguments(const QStringList &arguments)
{
    GivenArguments given;
    given.positional.reserve(arguments.size());
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!optionsEnded && argument == u"--"_s) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !isOption(argument)) {
            given.positional << argument;
            continue;
        }
        const qsizetype equals = argument.indexOf(u'=');
        const QString typed = equals < 0 ? argument : argument.first(equals);
        const QStringView name = QStringView(typed).mid(typed.startsWith(u"--"_s) ? 2 : 1);
        const OptionSpec *const spec = findOption(name);
        if (spec == nullptr) {
            if (std::find(QtOptionsWithValue.begin(), QtOptionsWithValue.end(), name) !=
                QtOptionsWithValue.end()) {
                i += equals < 0 ? 1 : 0;
                continue;
            }
            if (std::find(QtFlags.begin(), QtFlags.end(), name) != QtFlags.end()) {
                continue;
            }
            if (const OptionSpec *const meant = closestOption(name)) {
                return messages::unknownOption(typed, longName(*meant));
            }
            return messages::unknownOption(typed);
        }
        if (!spec->takesValue()) {
            if (equals >= 0) {
                return messages::takesNoValue(typed);
            }
            given.options << GivenOption{spec, typed, {}};
        } else if (equals >= 0) {
            given.options << GivenOption{spec, typed, argument.mid(equals + 1)};
        } else if (i + 1 < arguments.size() && !isOption(arguments.at(i + 1))) {
            given.options << GivenOption{spec, typed, arguments.at(++i)};
        } else {
            return messages::needsValue(typed);
        }
    }
    return given;
}

} // namespace brelvane
