#pragma once

#include <algorithm>
#include <chrono>
#include <limits>

namespace brelvane::testing {

// Timing that a busy machine cannot turn into a failure: an action is timed several times and
// only its fastest run counts, and it is compared with a baseline timed the same way in the same
// run, never with a fixed budget. A loaded machine slows both alike; work that grows with the
// input shows as a ratio.
template <typename Prepare, typename Action>
std::chrono::nanoseconds fastestRun(int runs, Prepare prepare, Action action)
{
    auto fastest = std::chrono::nanoseconds::max();
    for (int run = 0; run < runs; ++run) {
        prepare();
        const auto started = std::chrono::steady_clock::now();
        action();
        fastest = std::min(fastest, std::chrono::steady_clock::now() - started);
    }
    return fastest;
}

template <typename Action> std::chrono::nanoseconds fastestRun(int runs, Action action)
{
    return fastestRun(
        runs, [] {}, action);
}

} // namespace brelvane::testing
