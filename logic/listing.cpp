#include "listing.h"

#include "number_text.h"

#include <cstddef>
#include <vector>

namespace brelvane {

std::string InOrderDrawnRow(const BallSequence &balls)
{
    std::string row;
    for (std::size_t i = 0; i < balls.size(); ++i) {
        if (i > 0) {
            row += ',';
        }
        row += NumberText(balls[i]);
    }
    return row;
}

std::string LowestToHighestRow(const BallSequence &balls, [[maybe_unused]] double total)
{
    // Each ball's text is made once.
    struct Entry
    {
        double value;
        std::string text;
    };
    std::vector<Entry> entries;
    entries.reserve(balls.size());
    for (const double ball : balls) {
        entries.push_back({ball, NumberText(ball)});
    }

    // A stable insertion sort: a game has at most twelve balls, and equal values keep the order
    // in which they were drawn.
    for (std::size_t i = 1; i < entries.size(); ++i) {
        for (std::size_t j = i; j > 0 && entries[j].value < entries[j - 1].value; --j) {
            std::swap(entries[j], entries[j - 1]);
        }
    }

    std::string row;
    for (const Entry &entry : entries) {
        row += entry.text;
        row += ' ';
    }
    return row;
}

} // namespace brelvane
