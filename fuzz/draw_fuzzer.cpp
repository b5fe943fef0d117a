// Draw on arbitrary requests, with a random source fed from the fuzzer's bytes: it always ends,
// and every row is empty or a well-formed row of its order, its balls in range.

#include "fuzz_input.h"
#include "logic/draw.h"
#include "logic/draw_limits.h"
#include "logic/number_text.h"
#include "platform/random_generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

namespace {

using namespace brelvane;

// Uniform values from the fuzzer's bytes, three at a time; once they run out, the program's own
// generator as the Draw reseeds it, so that a game can always finish. A Draw that needs
// absurdly many values is a hang.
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

// The most balls a game holds; a row with more numbers than this is already wrong.
constexpr auto MaxBalls = static_cast<std::size_t>(limits::MaxPicks);

// A game's numbers as they stand in its row. Every ball of every game passes through here, so
// nothing is copied or allocated.
class Numbers
{
  public:
    void Add(std::string_view number)
    {
        FUZZ_CHECK(count_ < texts_.size());
        texts_[count_++] = number;
    }
    std::span<const std::string_view> Texts() const { return {texts_.data(), count_}; }

  private:
    std::array<std::string_view, MaxBalls> texts_{};
    std::size_t count_ = 0;
};

// A row in the order drawn, " 7, 12, 3": each piece between commas is a blank, then a number
// that does not start with another blank.
Numbers InOrderDrawnNumbers(std::string_view row)
{
    Numbers numbers;
    for (;;) {
        const std::size_t comma = row.find(',');
        const std::string_view piece = row.substr(0, comma);
        FUZZ_CHECK(piece.size() >= 2 && piece[0] == ' ' && piece[1] != ' ');
        numbers.Add(piece.substr(1));
        if (comma == std::string_view::npos) {
            return numbers;
        }
        row.remove_prefix(comma + 1);
    }
}

// A row from lowest to highest, " 3  7  12 ": each number, free of white space, between a blank
// of its own before it and one after it.
Numbers LowestToHighestNumbers(std::string_view row)
{
    // White space as the "C" locale classifies it.
    const auto isWhiteSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    Numbers numbers;
    std::size_t position = 0;
    while (position < row.size()) {
        FUZZ_CHECK(row[position] == ' ');
        const std::size_t start = ++position;
        while (position < row.size() && !isWhiteSpace(row[position])) {
            ++position;
        }
        FUZZ_CHECK(position > start && position < row.size() && row[position] == ' ');
        numbers.Add(row.substr(start, position - start));
        ++position;
    }
    return numbers;
}

// A number of a row read back: its value, and whether the program shows that value as the
// same number (after the leading blank of a positive value).
struct ReadBack
{
    double value;
    bool shownAsRead;
};

ReadBack ReadBackOf(std::string_view number)
{
    const double value = LeadingValue(number);
    const std::string text = NumberText(value);
    return {value, text.starts_with(' ') && std::string_view(text).substr(1) == number};
}

// ReadBackOf for every ball. Both conversions are pure, so the read-back of each whole number a
// pool can hold, the text almost every ball has, is worked out once for the whole run.
class BallReader
{
  public:
    BallReader()
    {
        for (std::size_t n = 1; n < texts_.size(); ++n) {
            texts_[n] = NumberText(static_cast<double>(n)).substr(1);
            readBacks_[n] = ReadBackOf(texts_[n]);
        }
    }

    ReadBack Read(std::string_view number) const
    {
        const std::size_t n = GuessWholeNumber(number);
        if (n > 0 && n < texts_.size() && number == texts_[n]) {
            return readBacks_[n];
        }
        return ReadBackOf(number);
    }

  private:
    // One or two digits as a number, or 0: only a guess, which Read compares with the text.
    static std::size_t GuessWholeNumber(std::string_view number)
    {
        if (number.empty() || number.size() > 2) {
            return 0;
        }
        std::size_t n = 0;
        for (const char c : number) {
            if (c < '0' || c > '9') {
                return 0;
            }
            n = n * 10 + static_cast<std::size_t>(c - '0');
        }
        return n;
    }

    static constexpr auto Count = static_cast<std::size_t>(limits::MaxTotal) + 1;
    std::array<std::string, Count> texts_;
    std::array<ReadBack, Count> readBacks_{};
};

bool AllDiffer(std::span<const double> values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = i + 1; j < values.size(); ++j) {
            if (values[i] == values[j]) {
                return false;
            }
        }
    }
    return true;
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
    const double shownFavourite = LeadingValue(NumberText(request.favourite));
    const bool favouriteShownExactly = shownFavourite == request.favourite;
    static const BallReader reader;
    for (std::size_t row = 0; row < filled; ++row) {
        const Numbers numbers = request.order == ListOrder::InOrderDrawn
                                    ? InOrderDrawnNumbers(rows[row])
                                    : LowestToHighestNumbers(rows[row]);
        FUZZ_CHECK(numbers.Texts().size() == picks);

        std::array<double, MaxBalls> values{};
        for (std::size_t i = 0; i < picks; ++i) {
            const auto [value, shownAsRead] = reader.Read(numbers.Texts()[i]);
            FUZZ_CHECK(shownAsRead);
            const bool poolNumber = value >= 1 && value <= total && std::floor(value) == value;
            const bool favourite = yes && value == shownFavourite;
            FUZZ_CHECK(poolNumber || favourite);
            values[i] = value;
        }
        if (request.order == ListOrder::LowestToHighest) {
            FUZZ_CHECK(std::is_sorted(values.begin(), values.begin() + picks));
        } else if (!yes || favouriteShownExactly) {
            // All balls differ, but the free last ball of a Bonus game.
            const std::size_t distinct = request.style == DrawStyle::Bonus ? picks - 1 : picks;
            FUZZ_CHECK(AllDiffer({values.data(), distinct}));
        }
    }
    return 0;
}
