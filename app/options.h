#pragma once

#include "logic/draw.h"
#include "logic/draw_limits.h"

#include <QLatin1String>
#include <QString>
#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace brelvane {

// The program's own options.
enum class Option
{
    Help,
    Version,
    Draw,
    Games,
    Picks,
    Total,
    Bonus,
    Favourite,
    LowestFirst,
    Odds,
};

// What an option is to a draw: none of its business, a count it cannot do without, or a choice
// it may be given.
enum class ForDraw
{
    No,
    Needed,
    Chosen,
};

// A range of the logic's limits, as an option's description states it.
struct Range
{
    double least;
    double most;
};

struct OptionSpec
{
    Option option;
    QLatin1String name;        // the name messages and --help use
    QLatin1String otherName{}; // a synonym, or a one-letter form; empty when there is none
    QLatin1String valueName{}; // empty for an option that takes no value
    // For --help: "%1 to %2" is the first range, "%3 to %4" the second.
    const char *description;
    std::array<std::optional<Range>, 2> ranges{};
    ForDraw forDraw = ForDraw::No;
    double DrawRequest::*drawNumber = nullptr; // the number of a draw that the value gives

    constexpr bool takesValue() const { return !valueName.isEmpty(); }
};

// Every option, in the order --help lists them.
inline constexpr auto Options = std::to_array<OptionSpec>({
    {.option = Option::Help,
     .name = QLatin1String("help"),
     .otherName = QLatin1String("h"),
     .description = QT_TRANSLATE_NOOP("brelvane::messages", "Show this help and exit.")},
    {.option = Option::Version,
     .name = QLatin1String("version"),
     .otherName = QLatin1String("v"),
     .description = QT_TRANSLATE_NOOP("brelvane::messages", "Show the version and exit.")},
    {.option = Option::Draw,
     .name = QLatin1String("draw"),
     .description = QT_TRANSLATE_NOOP(
         "brelvane::messages",
         "Draw games and print them, one line each, instead of opening the window.")},
    {.option = Option::Games,
     .name = QLatin1String("games"),
     .valueName = QLatin1String("N"),
     .description =
         QT_TRANSLATE_NOOP("brelvane::messages", "With --draw: how many games, %1 to %2."),
     .ranges = {Range{limits::MinGames, limits::MaxGames}},
     .forDraw = ForDraw::Needed,
     .drawNumber = &DrawRequest::games},
    {.option = Option::Picks,
     .name = QLatin1String("picks"),
     .valueName = QLatin1String("N"),
     .description = QT_TRANSLATE_NOOP("brelvane::messages",
                                      "With --draw: how many numbers a game picks, %1 to %2."),
     .ranges = {Range{limits::MinPicks, limits::MaxPicks}},
     .forDraw = ForDraw::Needed,
     .drawNumber = &DrawRequest::picks},
    {.option = Option::Total,
     .name = QLatin1String("total"),
     .valueName = QLatin1String("N"),
     .description = QT_TRANSLATE_NOOP(
         "brelvane::messages", "With --draw: the numbers are drawn from 1 to this, %1 to %2."),
     .ranges = {Range{limits::MinTotal, limits::MaxTotal}},
     .forDraw = ForDraw::Needed,
     .drawNumber = &DrawRequest::total},
    {.option = Option::Bonus,
     .name = QLatin1String("bonus"),
     .description = QT_TRANSLATE_NOOP(
         "brelvane::messages",
         "With --draw: take the last ball of each game from a new batch, as in bonus "
         "and powerball games; such games are listed in the order drawn."),
     .forDraw = ForDraw::Chosen},
    {.option = Option::Favourite,
     .name = QLatin1String("favourite"),
     .otherName = QLatin1String("favorite"),
     .valueName = QLatin1String("N"),
     .description = QT_TRANSLATE_NOOP(
         "brelvane::messages",
         "With --draw: give this number, from 1 to the total, a greater chance to "
         "appear."),
     .forDraw = ForDraw::Chosen,
     .drawNumber = &DrawRequest::favourite},
    {.option = Option::LowestFirst,
     .name = QLatin1String("lowest-first"),
     .description = QT_TRANSLATE_NOOP("brelvane::messages",
                                      "With --draw: list each game from lowest to highest."),
     .forDraw = ForDraw::Chosen},
    {.option = Option::Odds,
     .name = QLatin1String("odds"),
     .description = QT_TRANSLATE_NOOP(
         "brelvane::messages",
         "Print the odds of selecting K winning numbers from N, K %1 to %2 and N %3 to %4."),
     .ranges = {Range{limits::MinPicks, limits::MaxPicks},
                Range{limits::MinTotal, limits::MaxTotal}}},
});

// Two spellings compared at compile time; an empty one matches nothing.
constexpr bool sameSpelling(QLatin1String one, QLatin1String other)
{
    return !one.isEmpty() &&
           std::string_view(one.data(), static_cast<std::size_t>(one.size())) ==
               std::string_view(other.data(), static_cast<std::size_t>(other.size()));
}

// No option has two rows, and no spelling names two options.
static_assert(std::all_of(Options.begin(), Options.end(), [](const OptionSpec &spec) {
    const auto spelt = [](const OptionSpec &row, QLatin1String spelling) {
        return sameSpelling(spelling, row.name) || sameSpelling(spelling, row.otherName);
    };
    const auto sameOption = [&](const OptionSpec &other) { return other.option == spec.option; };
    return std::count_if(Options.begin(), Options.end(), sameOption) == 1 &&
           std::none_of(Options.begin(), Options.end(), [&](const OptionSpec &other) {
               return &other != &spec && (spelt(other, spec.name) || spelt(other, spec.otherName));
           });
}));

// An option's row, found by its field. Only ever asked at compile time, so an option without a
// row is a build error, never a read of another's.
consteval const OptionSpec &specOf(Option option)
{
    const auto row = std::find_if(Options.begin(), Options.end(), [option](const OptionSpec &spec) {
        return spec.option == option;
    });
    if (row == Options.end()) {
        throw std::logic_error("an option without a row");
    }
    return *row;
}

// The name messages and --help give an option: "--games".
inline QString longName(const OptionSpec &spec)
{
    return QStringLiteral("--") + spec.name;
}

} // namespace brelvane
