#pragma once

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace brelvane::testing {

// Timing that a busy machine cannot turn into a failure: an action is timed several times and
// only its fastest run counts, and it is compared with a baseline timed the same way in the same
// run, never with a fixed budget. A loaded machine slows both alike; work that grows with the
// input shows as a ratio.

// One run of an action, prepared first, untimed.
template <typename Prepare, typename Action>
std::chrono::nanoseconds timedRun(Prepare prepare, Action action)
{
    prepare();
    const auto started = std::chrono::steady_clock::now();
    action();
    return std::chrono::steady_clock::now() - started;
}

template <typename Action> std::chrono::nanoseconds timedRun(Action action)
{
    return timedRun([] {}, action);
}

// The fastest of several runs of each of two timed runs (each a callable giving one run's time,
// as timedRun does), taken in turn, run for run: a burst of load falls on both alike, not on all
// the runs of one.
template <typename First, typename Second>
std::pair<std::chrono::nanoseconds, std::chrono::nanoseconds> fastestInTurn(int runs, First first,
                                                                            Second second)
{
    auto fastestFirst = std::chrono::nanoseconds::max();
    auto fastestSecond = std::chrono::nanoseconds::max();
    for (int run = 0; run < runs; ++run) {
        fastestFirst = std::min(fastestFirst, first());
        fastestSecond = std::min(fastestSecond, second());
    }
    return {fastestFirst, fastestSecond};
}

} // namespace brelvane::testing
