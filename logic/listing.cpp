#include "listing.h"

#include "number_text.h"

#include <cstddef>
#include <utility>

namespace brelvane {
namespace {

// Room for a two-digit number with its blank and separator, so that a row is usually allocated
// once.
constexpr std::size_t TypicalNumberWidth = 4;

} // namespace

std::string InOrderDrawnRow(const BallSequence &balls)
{
    std::string row;
    row.reserve(balls.size() * TypicalNumberWidth);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        if (i > 0) {
            row += ',';
        }
        row += NumberText(balls[i]);
    }
    return row;
}

std::string LowestToHighestRow(BallSequence balls, [[maybe_unused]] double total)
{
    // A stable insertion sort of the values alone: a game has at most twelve balls, and equal
    // values, which keep the order in which they were drawn, have the same text.
    for (std::size_t i = 1; i < balls.size(); ++i) {
        for (std::size_t j = i; j > 0 && balls[j] < balls[j - 1]; --j) {
            std::swap(balls[j], balls[j - 1]);
        }
    }

    std::string row;
    row.reserve(balls.size() * TypicalNumberWidth);
    for (const double ball : balls) {
        row += NumberText(ball);
        row += ' ';
    }
    return row;
}

} // namespace brelvane
