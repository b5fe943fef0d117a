/*
 * Builds the clipboard text by joining a fixed label and the caller's row for each game, after
 * refusing any count that is not a whole number in range.
 */
#include "clipboard_text.h"

#include "draw_limits.h"

#include <cmath>
#include <string_view>

namespace brelvane {
namespace {

constexpr std::array<std::string_view, ResultRowCount> GameLabels{
    "Game  1:   ", "Game  2:   ", "Game  3:   ", "Game  4:   ", "Game  5:   ",
    "Game  6:   ", "Game  7:   ", "Game  8:   ", "Game  9:   ", "Game 10:  ",
    "Game 11:  ",  "Game 12:  ",  "Game 13:  ",  "Game 14:  ",  "Game 15:  ",
};

constexpr char CarriageReturn = '\r';

} // namespace

std::optional<std::string> ClipboardText(double games, const ResultRows &rows)
{
    // NaN fails the comparisons, and 2.5 fails because it truncates to 2.
    const bool wholeGameCount =
        games >= limits::MinGames && games <= limits::MaxGames && std::trunc(games) == games;
    if (!wholeGameCount) {
        return std::nullopt;
    }

    const auto lineCount = static_cast<std::size_t>(games);
    std::string text;
    for (std::size_t line = 0; line < lineCount; ++line) {
        text += GameLabels[line];
        // An empty row still leaves its label in the text.
        text += rows[line];
        // The last of all fifteen lines closes the text without a line end.
        if (line + 1 < ResultRowCount) {
            text += CarriageReturn;
        }
    }
    return text;
}

} // namespace brelvane
