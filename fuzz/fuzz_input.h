/*
 * Turns the fuzzer's raw bytes into typed values through one cursor that only moves forward, and
 * supplies the check that traps when a property fails. Byte is the basic step and Double is built
 * on it, so the order of calls in a fuzz target decides which bytes feed which value. Reordering
 * those calls gives a saved input a different meaning. Rest takes what is left, so it belongs
 * after the typed reads.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace brelvane::fuzzing {

// Reads typed values off the fuzzer's bytes, front to back; past the end everything is zero.
class FuzzInput
{
  public:
    // Keeps only the pointer, so the buffer must outlive this object and any view Rest returns.
    FuzzInput(const std::uint8_t *data, std::size_t size)
        : data_(data)
        , size_(size)
    {}

    // The cursor stops at size_ and never passes it, which keeps the subtraction in Rest from
    // wrapping around.
    std::uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }

    // Any double, NaN, infinities and negative zero included, or one of the values that sit on
    // the edges of the ranges, so the fuzzer reaches them without guessing 64 bits.
    double Double()
    {
        // The first byte picks the kind of value: 0 to 127 an edge, 128 to 191 a small fraction,
        // 192 to 255 raw bits. An exhausted input reads 0 here and so gives 0.0.
        const std::uint8_t kind = Byte();
        static constexpr double Edges[] = {0.0,
                                           -0.0,
                                           1.0,
                                           2.0,
                                           2.5,
                                           3.0,
                                           3.5,
                                           11.999,
                                           12.0,
                                           12.5,
                                           13.0,
                                           15.0,
                                           16.0,
                                           79.5,
                                           80.0,
                                           80.5,
                                           1e300,
                                           -1.0,
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity(),
                                           std::numeric_limits<double>::quiet_NaN(),
                                           std::numeric_limits<double>::denorm_min(),
                                           3.0000000000000004,
                                           7.0,
                                           49.0};
        constexpr std::size_t EdgeCount = sizeof(Edges) / sizeof(Edges[0]);
        if (kind < 128) {
            // The modulo wraps around the table: with its 25 entries, kind 30 gives index 5, which
            // is 3.0. Inserting an entry shifts what existing inputs mean.
            return Edges[kind % EdgeCount];
        }
        if (kind < 192) {
            // Ranges from 0 to 99.75 in quarters: remainders 42 and 3 give 42.75.
            return Byte() % 100 + Byte() % 4 * 0.25; // small values with simple fractions
        }
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) {
            // The first byte lands in the highest bits, so it holds the sign and the top of the
            // exponent. Bytes missing at the end leave the low bits zero.
            bits = bits << 8 | Byte();
        }
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    std::string_view Rest()
    {
        const std::string_view rest(reinterpret_cast<const char *>(data_ + position_),
                                    size_ - position_);
        // Marks everything as consumed, so later reads return zero instead of reusing bytes
        // already handed out.
        position_ = size_;
        return rest;
    }

    bool Empty() const { return position_ >= size_; }

  private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// Stops the fuzzer with a crash report when a property fails.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            __builtin_trap();                                                                      \
        }                                                                                          \
    } while (false)

} // namespace brelvane::fuzzing
