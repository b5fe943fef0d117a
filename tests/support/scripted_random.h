#pragma once

#include "logic/random_source.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace brelvane::testing {

// The r that draws ball value v from a pool of total numbers: the middle of v's share.
inline float UniformFor(double v, double total)
{
    return static_cast<float>((v - 0.5) / total);
}

// Replays a fixed list of uniform values and records how it was used. Running past the end of
// the script is a test failure, not a silent loop.
class ScriptedRandom final : public RandomSource
{
  public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<float> script)
        : script_(std::move(script))
    {}

    // A script of ball values for a pool of the given size.
    static ScriptedRandom OfBalls(std::initializer_list<double> balls, double total)
    {
        std::vector<float> script;
        for (const double ball : balls) {
            script.push_back(UniformFor(ball, total));
        }
        return ScriptedRandom(std::move(script));
    }

    void Reseed(double seed) override { reseeds.push_back(seed); }

    float NextUniform() override
    {
        if (draws >= script_.size()) {
            throw std::out_of_range("the random script ran out");
        }
        return script_[draws++];
    }

    bool Exhausted() const { return draws == script_.size(); }

    std::vector<double> reseeds;
    std::size_t draws = 0;

  private:
    std::vector<float> script_;
};

} // namespace brelvane::testing
