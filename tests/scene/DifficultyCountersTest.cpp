// The difficulty counters over a history of runs, and the throw-interval offset they give the next run.
#include "Scene/DifficultyCounters.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace SceneTest {
namespace {

using Bramblewick::DifficultyCounters;

struct HistoryCase {
    std::vector<int> scores;
    DifficultyCounters counters;
    float offset; ///< of the next run, the first having had 0
};

void PrintTo(const HistoryCase& c, std::ostream* os)
{
    *os << "scores";
    for (int score : c.scores) {
        *os << " " << score;
    }
}

class DifficultyHistory : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(DifficultyHistory, SetsTheNextRunsPace)
{
    const HistoryCase& c = GetParam();
    DifficultyCounters counters;
    float offset = 0.0f;
    for (int score : c.scores) {
        counters = counters.AfterRun(score);
        offset = counters.Offset(offset);
    }
    EXPECT_EQ(counters, c.counters);
    EXPECT_FLOAT_EQ(offset, c.offset);
}

INSTANTIATE_TEST_SUITE_P(Runs, DifficultyHistory,
                         ::testing::Values(HistoryCase{{9}, {1, 0, 0}, 0.0f},        // one short run changes nothing
                                           HistoryCase{{9, 0}, {2, 0, 0}, 0.5f},     // two in a row: slower
                                           HistoryCase{{5, 5, 15}, {0, 0, 0}, 0.5f}, // a middling run keeps the pace
                                           HistoryCase{{5, 5, 21, 30}, {0, 2, 0}, 0.0f}, // two long runs: normal again
                                           HistoryCase{{51, 50}, {0, 2, 0}, 0.0f},  // one very long run is not enough
                                           HistoryCase{{51, 80}, {0, 2, 2}, -0.5f}, // two very long runs: faster
                                           HistoryCase{
                                               {51, 80, 10}, {0, 0, 0}, -0.5f}, // and it stays until counted again
                                           HistoryCase{{51, 80, 3, 3}, {2, 0, 0}, 0.5f}));

} // namespace
} // namespace SceneTest
