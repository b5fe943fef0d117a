#pragma once

#include "logic/random_source.h"

#include <cstdint>

namespace brelvane {

// The production random source: PCG32 (O'Neill's permuted congruential generator, the
// XSH-RR output of a 64-bit LCG). Reseed starts it from the bits of the seed value, stirred by
// SplitMix64, so one seed always gives the same sequence. A salt other than 0 gives every seed
// a sequence of its own: two generators salted from the operating system's entropy differ even
// when reseeded with the same time of day.
class RandomGenerator final : public RandomSource
{
  public:
    explicit RandomGenerator(std::uint64_t salt = 0);

    void Reseed(double seed) override;
    float NextUniform() override;

  private:
    // The next 32 raw bits.
    std::uint32_t NextBits();

    std::uint64_t salt_;
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
};

} // namespace brelvane
