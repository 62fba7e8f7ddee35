// The figures a comparison of skills sets side by side, worked out from runs whose figures are known.

#include "sim/SkillComparison.h"

#include <gtest/gtest.h>

#include <vector>

namespace BotTest {
namespace {

// Checks the summary figures of a skill against four hand-made runs whose sums are easy to redo,
// then the empty list and the folder names. PlayedRun builds each run and takes the phase it ended
// in from the last phase listed, so that list must not be empty.
PondlightSim::SimRun PlayedRun(int score, int flowers, double seconds, std::vector<std::string> phases,
                               const std::string& endedBy)
{
    PondlightSim::SimRun run;
    run.score = score;
    run.flowers = flowers;
    run.seconds = seconds;
    // Must come before the next line, which moves the list away.
    run.endPhase = phases.back();
    run.phases = std::move(phases);
    run.endedBy = endedBy;
    return run;
}

TEST(SkillComparison, FiguresOfTheRunsOfASkill)
{
    const std::vector<PondlightSim::SimRun> runs = {
        PlayedRun(2, 0, 4.0, {"Easy"}, "fire ball"),
        PlayedRun(10, 1, 12.0, {"Easy", "Normal"}, "ring dropped"),
        PlayedRun(30, 3, 30.0, {"Easy", "Normal", "HarderThanNormal"}, "ring dropped"),
        PlayedRun(50, 6, 44.0, {"Easy", "Normal", "HarderThanNormal", "Crazy"}, "fire ball"),
    };
    const PondlightSim::SkillFigures figures = PondlightSim::FiguresOf(0.6, runs);
    EXPECT_EQ(figures.skill, 0.6);
    EXPECT_EQ(figures.runs, 4);
    // (2 + 10 + 30 + 50) / 4 = 23.
    EXPECT_DOUBLE_EQ(figures.meanScore, 23.0);
    EXPECT_DOUBLE_EQ(figures.score[1], 20.0) << "the median between 10 and 30";
    // With an even number of runs the median is the mean of the middle two: (12 + 30) / 2 = 21.
    EXPECT_DOUBLE_EQ(figures.seconds[1], 21.0);
    EXPECT_DOUBLE_EQ(figures.meanSeconds, 22.5);
    EXPECT_DOUBLE_EQ(figures.meanFlowers, 2.5);
    EXPECT_DOUBLE_EQ(figures.lostToFire, 0.5);
    EXPECT_DOUBLE_EQ(figures.reached[0], 1.0);
    // A share of all runs that got at least this far: three of the four reached Normal.
    EXPECT_DOUBLE_EQ(figures.reached[1], 0.75);
    EXPECT_DOUBLE_EQ(figures.reached[3], 0.25);
    EXPECT_DOUBLE_EQ(figures.reached[4], 0.0);
    // Unlike reached, this counts a run only in its last phase: one of four stopped in Easy.
    EXPECT_DOUBLE_EQ(figures.endedIn[0], 0.25);
    EXPECT_DOUBLE_EQ(figures.endedIn[2], 0.25);
    EXPECT_DOUBLE_EQ(figures.medianScoreReaching[2], 40.0) << "the runs of 30 and 50 reached it";
    // Only the run of 44 seconds got to Crazy, so it is its own median.
    EXPECT_DOUBLE_EQ(figures.medianSecondsReaching[3], 44.0);
}

TEST(SkillComparison, NoRunsGiveZeroesRatherThanNonsense)
{
    // Dividing by no runs would give NaN, which equals nothing and so would fail these
    // comparisons.
    const PondlightSim::SkillFigures figures = PondlightSim::FiguresOf(1.0, {});
    EXPECT_EQ(figures.runs, 0);
    EXPECT_EQ(figures.meanScore, 0.0);
    EXPECT_EQ(figures.reached[0], 0.0);
}

TEST(SkillComparison, EachSkillHasAFolderOfItsOwn)
{
    EXPECT_EQ(PondlightSim::SkillFolderName(0.3), "skill-0.30");
    EXPECT_EQ(PondlightSim::SkillFolderName(1.0), "skill-1.00");
}

} // namespace
} // namespace BotTest
