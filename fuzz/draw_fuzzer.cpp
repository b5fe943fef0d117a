// Draw on arbitrary requests, with a random source fed from the fuzzer's bytes: it always ends,
// and every row is empty or a well-formed row of its order, its balls in range.

#include "fuzz_input.h"
#include "logic/draw.h"
#include "logic/number_text.h"
#include "platform/random_generator.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace brelvane;

// Uniform values from the fuzzer's bytes, three at a time; then a generator seeded from them,
// so that a game can always finish. A Draw that needs absurdly many values is a hang.
class FuzzRandom final : public RandomSource
{
  public:
    explicit FuzzRandom(std::string_view bytes)
        : bytes_(bytes)
    {}

    void Reseed(double seed) override { generator_.Reseed(seed); }

    float NextUniform() override
    {
        constexpr std::size_t MaxDraws = 20'000'000;
        FUZZ_CHECK(++draws_ < MaxDraws);
        if (position_ + 3 <= bytes_.size()) {
            const auto bits =
                static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes_[position_]) << 16 |
                                           static_cast<std::uint8_t>(bytes_[position_ + 1]) << 8 |
                                           static_cast<std::uint8_t>(bytes_[position_ + 2]));
            position_ += 3;
            return static_cast<float>(bits) / 16777216.0F;
        }
        return generator_.NextUniform();
    }

  private:
    std::string_view bytes_;
    std::size_t position_ = 0;
    std::size_t draws_ = 0;
    RandomGenerator generator_;
};

std::vector<std::string> Split(const std::string &text, char separator)
{
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream stream(text);
    while (std::getline(stream, piece, separator)) {
        pieces.push_back(piece);
    }
    return pieces;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::FuzzInput input(data, size);
    DrawRequest request{};
    request.games = input.Double();
    request.picks = input.Double();
    request.total = input.Double();
    const std::uint8_t options = input.Byte();
    request.style = options & 1 ? DrawStyle::Bonus : DrawStyle::Normal;
    request.favouriteChoice = static_cast<FavouriteChoice>((options >> 1) % 3);
    request.order = options & 8 ? ListOrder::LowestToHighest : ListOrder::InOrderDrawn;
    request.favourite = input.Double();
    FuzzRandom random(input.Rest());

    const ResultRows rows = Draw(request, random, 1234.5F);

    // The rows fill from the top.
    std::size_t filled = 0;
    while (filled < rows.size() && !rows[filled].empty()) {
        ++filled;
    }
    for (std::size_t i = filled; i < rows.size(); ++i) {
        FUZZ_CHECK(rows[i].empty());
    }
    if (filled == 0) {
        return 0;
    }
    FUZZ_CHECK(request.games >= 1);
    FUZZ_CHECK(filled == static_cast<std::size_t>(std::min(15.0, std::floor(request.games))));

    const double total = std::floor(std::min(request.total, 80.0));
    const auto picks = static_cast<std::size_t>(std::floor(std::min(request.picks, 12.0)));
    const bool yes = request.favouriteChoice == FavouriteChoice::Yes;
    // A favourite typed with more than 15 significant digits is shown rounded, and may then read
    // like a pool number it differs from: balls are then told apart by value, not by text.
    const bool favouriteShownExactly =
        LeadingValue(NumberText(request.favourite)) == request.favourite;
    for (std::size_t row = 0; row < filled; ++row) {
        std::vector<std::string> numbers;
        if (request.order == ListOrder::InOrderDrawn) {
            for (const std::string &piece : Split(rows[row], ',')) {
                FUZZ_CHECK(piece.size() >= 2 && piece[0] == ' ' && piece[1] != ' ');
                numbers.push_back(piece.substr(1));
            }
        } else {
            std::istringstream stream(rows[row]);
            std::string number;
            std::string rebuilt;
            while (stream >> number) {
                numbers.push_back(number);
                rebuilt += " " + number + " ";
            }
            FUZZ_CHECK(rebuilt == rows[row]);
        }
        FUZZ_CHECK(numbers.size() == picks);

        std::vector<double> values;
        for (const std::string &number : numbers) {
            const double value = LeadingValue(number);
            FUZZ_CHECK(NumberText(value) == " " + number);
            const bool poolNumber = value >= 1 && value <= total && std::floor(value) == value;
            const bool favourite = yes && value == LeadingValue(NumberText(request.favourite));
            FUZZ_CHECK(poolNumber || favourite);
            values.push_back(value);
        }
        if (request.order == ListOrder::LowestToHighest) {
            FUZZ_CHECK(std::is_sorted(values.begin(), values.end()));
        } else if (!yes || favouriteShownExactly) {
            // All balls differ, but the free last ball of a Bonus game.
            const std::size_t distinct = request.style == DrawStyle::Bonus ? picks - 1 : picks;
            const std::set<double> unique(values.begin(), values.begin() + distinct);
            FUZZ_CHECK(unique.size() == distinct);
        }
    }
    return 0;
}
