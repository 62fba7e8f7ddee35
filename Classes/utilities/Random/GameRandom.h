#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace Bramblewick {

/// An additive lagged-Fibonacci generator that gives, for every seed, exactly the sequence of glibc's
/// rand()/srand() (its default "TYPE_3" state of 31 words): the game's throws, percentiles and recorded runs
/// are the same on every platform, whatever the C library there does with rand().
class RandomSequence {
public:
    static constexpr std::int32_t kMax = 2147483647; ///< largest value of Next(), as RAND_MAX

    /// A sequence seeded with 1, as rand() is before any srand().
    RandomSequence() { Seed(1); }
    explicit RandomSequence(unsigned seed) { Seed(seed); }

    /// Starts the sequence again from `seed` (0 is taken as 1).
    void Seed(unsigned seed);
    /// The next value in [0, kMax].
    std::int32_t Next();

private:
    static constexpr int kDegree = 31;
    static constexpr int kSeparation = 3;

    std::array<std::int32_t, kDegree> m_state{};
    int m_front = kSeparation; ///< the word that receives the sum
    int m_rear = 0;            ///< the word added to it
};

/// The game's one generator: every random choice of the game draws from it (in place of the C library's
/// rand() and srand(), which differ between C libraries). Nothing else may draw from it, or replays break.
std::int32_t GameRand();
void GameSrand(unsigned seed);

/// A draw from 0 to 2^31 - 1 (of GameRand(), or of another 31-bit generator) as a number from 0 to just below 1:
/// the draw over 2^31, rounded to float. Draws just below 2^31 round up to 1, so they give the float just below.
float UnitFromDraw(long draw);
/// One GameRand() as a number from 0 to just below 1.
float GameRandomUnit();
/// One GameRand() as a percentile: the integer part of 100 × GameRandomUnit() (in double precision), 0 to 99.
int GameRandomPercentile();

/// A whole number from `lowest` to `highest` drawn from a minimal-standard generator exactly as GNU's C++ library
/// maps it in std::uniform_int_distribution (rejection above the largest multiple of the range, then division),
/// which other C++ libraries do differently: the same seed gives the same number on every platform.
int UniformInt(std::minstd_rand0& generator, int lowest, int highest);

} // namespace Bramblewick
