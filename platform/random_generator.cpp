#include "random_generator.h"

#include <bit>
#include <cstring>

namespace brelvane {
namespace {

constexpr std::uint64_t PcgMultiplier = 6364136223846793005ULL;
// NextUniform keeps 24 bits: exactly what a float's significand holds, so r never rounds to 1.
constexpr int UniformBits = 24;
constexpr float UniformScale = 1.0F / static_cast<float>(1U << UniformBits);

// SplitMix64 (Steele, Lea and Flood): turns seeds that differ in a few bits into unrelated words.
std::uint64_t SplitMix64(std::uint64_t &state)
{
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

RandomGenerator::RandomGenerator(std::uint64_t salt)
    : salt_(salt)
{
    Reseed(0.0);
}

void RandomGenerator::Reseed(double seed)
{
    // The seed's bits as they are (std::bit_cast, which not every standard library has yet).
    std::uint64_t seedBits = 0;
    static_assert(sizeof seedBits == sizeof seed);
    std::memcpy(&seedBits, &seed, sizeof seed);
    std::uint64_t mixer = seedBits ^ salt_;
    const std::uint64_t initialState = SplitMix64(mixer);
    const std::uint64_t stream = SplitMix64(mixer);
    // The seeding procedure of the PCG reference implementation.
    state_ = 0;
    increment_ = (stream << 1U) | 1U;
    NextBits();
    state_ += initialState;
    NextBits();
}

std::uint32_t RandomGenerator::NextBits()
{
    const std::uint64_t old = state_;
    state_ = old * PcgMultiplier + increment_;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<int>(old >> 59U);
    return std::rotr(xorShifted, rotation);
}

float RandomGenerator::NextUniform()
{
    return static_cast<float>(NextBits() >> (32 - UniformBits)) * UniformScale;
}

} // namespace brelvane
