// The game's own generator gives glibc's rand() sequence for every seed, so the same seed plays the same on
// every platform and today's recorded runs stay as they were. glibc (this machine's C library) is the reference.
#include "utilities/Random/GameRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Bramblewick::RandomSequence;

TEST(GameRandom, EqualsTheCLibrarysRandForEverySeedTried)
{
    // Zero (taken as one), small, the microseconds range the game seeds with, and seeds past 2^31 that start
    // the state negative.
    const unsigned seeds[] = {0u, 1u, 2u, 7u, 12345u, 999999u, 2147483646u, 2147483647u, 2147483648u,
                              3000000000u, 4294967295u};
    for (unsigned seed : seeds) {
        SCOPED_TRACE(seed);
        RandomSequence ours(seed);
        std::srand(seed);
        for (int i = 0; i < 5000; ++i)
            ASSERT_EQ(ours.Next(), std::rand()) << "draw " << i;
    }
}

TEST(GameRandom, UnseededStartsAsSeedOneAndReseedingStartsOver)
{
    RandomSequence unseeded, one(1);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(unseeded.Next(), one.Next());

    RandomSequence sequence(42);
    const std::int32_t first = sequence.Next();
    for (int i = 0; i < 1000; ++i)
        sequence.Next();
    sequence.Seed(42);
    EXPECT_EQ(sequence.Next(), first);
}

TEST(GameRandom, KnownValuesAfterSeed12345)
{
    // glibc's sequence, which other C libraries do not give for the same seed.
    RandomSequence sequence(12345);
    EXPECT_EQ(sequence.Next(), 383100999);
    EXPECT_EQ(sequence.Next(), 858300821);
    EXPECT_EQ(sequence.Next(), 357768173);
}

TEST(GameRandom, TheGamesGeneratorIsNotTheCLibrarys)
{
    // Drawing from the C library (as a tool or a library might) leaves the game's sequence where it was.
    Bramblewick::GameSrand(99);
    const std::int32_t first = Bramblewick::GameRand();
    Bramblewick::GameSrand(99);
    std::srand(5);
    for (int i = 0; i < 10; ++i)
        std::rand();
    EXPECT_EQ(Bramblewick::GameRand(), first);
}

} // namespace
