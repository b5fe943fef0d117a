#include "listing.h"

#include "number_text.h"

#include <cstddef>
#include <vector>

namespace brelvane {

std::string LowestToHighestRow(const BallSequence &balls, double /*total*/)
{
    // Every ball is listed, also one that is not a whole number of the pool (a favourite with a
    // fraction), so the pool's size does not limit the listing. Each ball's text is made once.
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
