// OddsText and ClipboardText on arbitrary inputs and row texts: no text exactly when the inputs
// are out of range, otherwise " <digits> to one", and one labelled line per game ended by a
// carriage return (none after game 15).

#include "fuzz_input.h"
#include "logic/clipboard_text.h"
#include "logic/odds.h"

#include <cmath>
#include <string>

// Both functions are checked against a model worked out here from the documented ranges and
// formats, without using the program's own limits or label table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace brelvane;
    fuzzing::FuzzInput input(data, size);

    const double k = input.Double();
    const double n = input.Double();
    const std::optional<std::string> odds = OddsText(k, n);
    // Any comparison with NaN is false, so NaN counts as refused. Only k must be whole: k = 3 with
    // n = 79.5 is accepted, k = 3.5 is not.
    const bool oddsAccepted =
        k >= 3 && k <= 12 && std::floor(k) == k && n >= 3 && n <= 80 && k <= n;
    FUZZ_CHECK(odds.has_value() == oddsAccepted);
    if (odds) {
        // " <digits>[.<digits>] to one"
        const std::string suffix = " to one";
        // Must come first: it keeps the subtraction below from wrapping and guarantees that number
        // has the two characters indexed later.
        FUZZ_CHECK(odds->size() > suffix.size() + 1);
        FUZZ_CHECK(odds->compare(odds->size() - suffix.size(), suffix.size(), suffix) == 0);
        const std::string number = odds->substr(0, odds->size() - suffix.size());
        FUZZ_CHECK(number[0] == ' ' && number[1] >= '1' && number[1] <= '9');
        FUZZ_CHECK(number.find_first_not_of("0123456789.", 1) == std::string::npos);
        FUZZ_CHECK(number.back() != '.');
    }

    const double games = input.Double();
    ResultRows rows;
    for (std::string &row : rows) {
        // Rows are 0 to 23 arbitrary bytes, null bytes and carriage returns included; once the
        // input runs out they are empty.
        const std::size_t length = input.Byte() % 24;
        for (std::size_t i = 0; i < length; ++i) {
            row += static_cast<char>(input.Byte());
        }
    }
    const std::optional<std::string> text = ClipboardText(games, rows);
    const bool gamesAccepted = games >= 1 && games <= 15 && std::floor(games) == games;
    FUZZ_CHECK(text.has_value() == gamesAccepted);
    if (text) {
        std::string expected;
        for (int game = 1; game <= static_cast<int>(games); ++game) {
            const std::string number = std::to_string(game);
            // One-digit games get a blank before the number and three after the colon, as in "Game
            // 9:   ", against two in "Game 10:  ".
            expected += "Game " + std::string(game < 10 ? " " : "") + number + ":" +
                        std::string(game < 10 ? "   " : "  ") + rows[game - 1];
            // With 3 games the text still ends in a carriage return; only a full list of 15 does
            // not.
            if (game < 15) {
                expected += '\r';
            }
        }
        FUZZ_CHECK(*text == expected);
    }
    return 0;
}
