#include "logic/draw.h"
#include "platform/random_generator.h"

#include <benchmark/benchmark.h>

namespace brelvane {
namespace {

// The worst case of a Draw: fifteen games of twelve from twelve, listed from lowest to highest.
constexpr DrawRequest WorstCase{
    15, 12, 12, DrawStyle::Normal, FavouriteChoice::No, 0, ListOrder::LowestToHighest};
constexpr float TimeOfDay = 45296.75F;

void BM_DrawWorstCase(benchmark::State &state)
{
    RandomGenerator random;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Draw(WorstCase, random, TimeOfDay));
    }
}
BENCHMARK(BM_DrawWorstCase)->Repetitions(15)->ReportAggregatesOnly(true);

// The same fifteen games' balls drawn alone, without validation or row texts.
void BM_DrawBallsOfTheSameGames(benchmark::State &state)
{
    RandomGenerator random;
    for (auto _ : state) {
        random.Reseed(TimeOfDay);
        for (int game = 0; game < 15; ++game) {
            benchmark::DoNotOptimize(DrawBalls(WorstCase.picks, WorstCase.total, WorstCase.style,
                                               WorstCase.favouriteChoice, WorstCase.favourite,
                                               random));
        }
    }
}
BENCHMARK(BM_DrawBallsOfTheSameGames)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace
} // namespace brelvane
