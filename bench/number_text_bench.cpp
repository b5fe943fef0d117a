/*
 * Times NumberText and LeadingValue beside std::to_chars and std::from_chars on the same numbers.
 * The benchmark's argument picks the set: 0 for the balls 1 to 80, otherwise the 15 odds products.
 * Values keeps both sets, and Texts writes the chosen one out with NumberText for the two
 * benchmarks that parse. Inputs are prepared before the timed loop, and one iteration converts the
 * whole set, so a reported time covers 80 or 15 conversions, not one.
 */
#include "logic/number_text.h"
#include "logic/odds.h"

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <string>
#include <vector>

namespace brelvane {
namespace {

std::vector<double> BallValues()
{
    std::vector<double> values;
    for (int ball = 1; ball <= 80; ++ball) {
        values.push_back(ball);
    }
    return values;
}

// Odds products of 14 digits as the calculator forms them: each a little off the whole number.
std::vector<double> OddsValues()
{
    std::vector<double> values;
    for (double n = 66; n <= 80; ++n) {
        double odds = n / 12;
        // Multiplies up the number of ways to choose 12 from n, one factor at a time: for n = 66,
        // 66/12 × 65/11 × … × 55/1. Each step rounds, so the order of the operations decides the
        // last digits.
        for (double j = 1; j < 12; ++j) {
            odds *= (n - j) / (12 - j);
        }
        values.push_back(odds);
    }
    return values;
}

const std::vector<double> &Values(int which)
{
    // Built on the first call and kept for the whole run, so the reference returned stays valid.
    // The benchmarks make that call before their timed loops.
    static const std::vector<double> balls = BallValues();
    static const std::vector<double> odds = OddsValues();
    return which == 0 ? balls : odds;
}

std::vector<std::string> Texts(int which)
{
    std::vector<std::string> texts;
    for (const double value : Values(which)) {
        texts.push_back(NumberText(value));
    }
    return texts;
}

void SetLabel(benchmark::State &state)
{
    // The label names the set in the report, where the bare argument would show only 0 or 1.
    state.SetLabel(state.range(0) == 0 ? "balls" : "odds");
}

void BM_NumberText(benchmark::State &state)
{
    const std::vector<double> &values = Values(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const double value : values) {
            // Without DoNotOptimize the compiler could drop a conversion whose result nobody uses.
            benchmark::DoNotOptimize(NumberText(value));
        }
    }
    SetLabel(state);
}

// The standard conversion of the same values at the same 15 significant digits, into a string.
void BM_ToChars(benchmark::State &state)
{
    const std::vector<double> &values = Values(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const double value : values) {
            // At 15 significant digits the longest text, with sign, point and exponent, is 22
            // characters, so 32 are enough.
            std::array<char, 32> buffer{};
            const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                              std::chars_format::general, 15);
            // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
            benchmark::DoNotOptimize(std::string(buffer.data(), result.ptr));
        }
    }
    SetLabel(state);
}

void BM_LeadingValue(benchmark::State &state)
{
    const std::vector<std::string> texts = Texts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const std::string &text : texts) {
            benchmark::DoNotOptimize(LeadingValue(text));
        }
    }
    SetLabel(state);
}

// The standard conversion of the same texts (without their leading blank, which it refuses).
void BM_FromChars(benchmark::State &state)
{
    const std::vector<std::string> texts = Texts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const std::string &text : texts) {
            // Set afresh for each text because from_chars leaves the value alone when it cannot
            // parse.
            double value = 0;
            std::from_chars(text.data() + 1, text.data() + text.size(), value,
                            std::chars_format::fixed);
            benchmark::DoNotOptimize(value);
        }
    }
    SetLabel(state);
}

// Each benchmark runs once per set, nine times over, and only the statistics of the nine are
// printed.
BENCHMARK(BM_NumberText)->Arg(0)->Arg(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ToChars)->Arg(0)->Arg(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_LeadingValue)->Arg(0)->Arg(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_FromChars)->Arg(0)->Arg(1)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
} // namespace brelvane
