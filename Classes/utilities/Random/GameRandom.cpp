#include "utilities/Random/GameRandom.h"

#include <cmath>

namespace Bramblewick {

void RandomSequence::Seed(unsigned seed)
{
    if (seed == 0)
        seed = 1;
    // The state words are 32-bit signed, so a seed above 2^31 starts negative; the recurrence
    // state[i] = 16807 * state[i - 1] mod (2^31 - 1) is computed without overflow by Schrage's method.
    std::int32_t word = static_cast<std::int32_t>(seed);
    m_state[0] = word;
    for (int i = 1; i < kDegree; ++i) {
        const long long hi = word / 127773;
        const long long lo = word % 127773;
        word = static_cast<std::int32_t>(16807 * lo - 2836 * hi);
        if (word < 0)
            word += 2147483647;
        m_state[i] = word;
    }
    m_front = kSeparation;
    m_rear = 0;
    // The first outputs still show the linear seeding: ten rounds of the state are thrown away.
    for (int i = 0; i < 10 * kDegree; ++i)
        Next();
}

std::int32_t RandomSequence::Next()
{
    // Sums wrap modulo 2^32; the lowest bit is the least random and is dropped.
    const std::uint32_t sum =
        static_cast<std::uint32_t>(m_state[m_front]) + static_cast<std::uint32_t>(m_state[m_rear]);
    m_state[m_front] = static_cast<std::int32_t>(sum);
    m_front = m_front + 1 == kDegree ? 0 : m_front + 1;
    m_rear = m_rear + 1 == kDegree ? 0 : m_rear + 1;
    return static_cast<std::int32_t>(sum >> 1);
}

int UniformInt(std::minstd_rand0& generator, int lowest, int highest)
{
    const std::uint64_t generatorRange = std::minstd_rand0::max() - std::minstd_rand0::min();
    const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(highest) - lowest) + 1;
    if (range == 0 || range > generatorRange)
        return lowest; // wider ranges are not drawn by the game
    const std::uint64_t scaling = generatorRange / range;
    const std::uint64_t past = range * scaling;
    std::uint64_t value = 0;
    do
        value = generator() - std::minstd_rand0::min();
    while (value >= past);
    return static_cast<int>(lowest + static_cast<std::int64_t>(value / scaling));
}

namespace {

RandomSequence& TheGameSequence()
{
    static RandomSequence sequence;
    return sequence;
}

} // namespace

std::int32_t GameRand()
{
    return TheGameSequence().Next();
}

void GameSrand(unsigned seed)
{
    TheGameSequence().Seed(seed);
}

float UnitFromDraw(long draw)
{
    // Dividing by a power of two is exact, so this is the draw over 2^31 rounded once, in float or in double.
    const float unit = static_cast<float>(draw) / 2147483648.0f;
    return unit < 1.0f ? unit : std::nextafter(1.0f, 0.0f);
}

float GameRandomUnit()
{
    return UnitFromDraw(GameRand());
}

int GameRandomPercentile()
{
    return static_cast<int>(100.0 * GameRandomUnit());
}

} // namespace Bramblewick
