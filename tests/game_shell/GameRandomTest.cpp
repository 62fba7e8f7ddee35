// The game's own generator gives glibc's rand() sequence for every seed, so the same seed plays the same on
// every platform and today's recorded runs stay as they were. glibc (this machine's C library) is the reference.
#include "utilities/Random/GameRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using Bramblewick::RandomSequence;

TEST(GameRandom, EqualsTheCLibrarysRandForEverySeedTried)
{
    // Zero (taken as one), small, the microseconds range the game seeds with, and seeds past 2^31 that start
    // the state negative.
    const unsigned seeds[] = {0u,          1u,          2u,          7u,          12345u,     999999u,
                              2147483646u, 2147483647u, 2147483648u, 3000000000u, 4294967295u};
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

namespace {

TEST(GameRandom, UniformIntMapsAMinimalStandardGeneratorAsGnusLibraryDoes)
{
    // The reference is this machine's libstdc++; other C++ libraries (the browser build's) map differently.
    for (int highest : {1, 2, 5, 99, 1000000}) {
        for (unsigned seed : {1u, 7u, 1767225600u, 2147483646u}) {
            SCOPED_TRACE(testing::Message() << "0.." << highest << " seed " << seed);
            std::minstd_rand0 ours(seed), theirs(seed);
            std::uniform_int_distribution<int> distribution(0, highest);
            for (int i = 0; i < 2000; ++i)
                ASSERT_EQ(Bramblewick::UniformInt(ours, 0, highest), distribution(theirs)) << "draw " << i;
        }
    }
    std::minstd_rand0 generator(3);
    for (int i = 0; i < 100; ++i) {
        const int value = Bramblewick::UniformInt(generator, -2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
    }
}

} // namespace

namespace {

TEST(GameRandom, AUnitIsTheDrawOverTwoToTheThirtyOneKeptBelowOne)
{
    // Computed in double and rounded once to float, as the shares and percentiles are defined.
    for (long draw : {0L, 1L, 1073741824L, 1234567890L, 2147483583L}) {
        SCOPED_TRACE(draw);
        EXPECT_EQ(Bramblewick::UnitFromDraw(draw), static_cast<float>(static_cast<double>(draw) / 2147483648.0));
    }
    // The largest draws round to 1 as floats: they give the float just below it.
    for (long draw : {2147483584L, 2147483647L})
        EXPECT_EQ(Bramblewick::UnitFromDraw(draw), std::nextafter(1.0f, 0.0f)) << draw;
}

TEST(GameRandom, AUnitAndAPercentileEachTakeOneDrawOfTheGamesGenerator)
{
    Bramblewick::GameSrand(2026);
    const std::int32_t first = Bramblewick::GameRand();
    const std::int32_t second = Bramblewick::GameRand();
    const std::int32_t third = Bramblewick::GameRand();
    Bramblewick::GameSrand(2026);
    EXPECT_EQ(Bramblewick::GameRandomUnit(), Bramblewick::UnitFromDraw(first));
    EXPECT_EQ(Bramblewick::GameRandomPercentile(), static_cast<int>(100.0 * Bramblewick::UnitFromDraw(second)));
    EXPECT_EQ(Bramblewick::GameRand(), third);
}

} // namespace
