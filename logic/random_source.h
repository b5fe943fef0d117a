#pragma once

namespace brelvane {

// The program's one pseudo-random generator, as the logic sees it.
class RandomSource
{
  public:
    virtual ~RandomSource() = default;
    // Restarts the generator from a number; the values that follow depend on it.
    virtual void Reseed(double seed) = 0;
    // The next value r, uniform, with 0 <= r < 1: never 1.
    virtual float NextUniform() = 0;
};

} // namespace brelvane
