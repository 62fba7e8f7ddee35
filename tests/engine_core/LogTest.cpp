/*
 * Checks the log functions, the assertion macro and the replaceable sink by comparing the level
 * and text of captured lines. A LogCapture takes over the sink for its scope and hands it back
 * when destroyed, so captures can nest. A test that installs its own sink must call resetLogSink
 * before it ends, because that sink refers to the test's locals.
 */
#include "EngineTestSupport.h"

using namespace engine;

TEST(Log, AssertionLogsTheMessageThenAnErrorLineAndContinues)
{
    LogCapture capture;
    bool continued = false;
    // This holds only while the assertion stands on the very next line, so nothing may be put
    // between the two.
    const int line = __LINE__ + 1;
    ENGINE_ASSERT(1 + 1 == 3, "arithmetic is broken");
    continued = true;
    EXPECT_TRUE(continued);
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Info);
    EXPECT_EQ(capture.lines()[0].text, "Assert failed: arithmetic is broken");
    EXPECT_EQ(capture.lines()[1].level, LogLevel::Error);
    EXPECT_EQ(capture.lines()[1].text, std::string("Assertion failed: file ") + __FILE__ + ", function " + __func__ +
                                           ", line " + std::to_string(line));
}

TEST(Log, PassingAssertionAndPrintfFormatting)
{
    LogCapture capture;
    ENGINE_ASSERT(true, "never shown");
    log("The %s singleton is already created", "SceneManager");
    log("%d + %.1f", 2, 0.5);
    // Both lines come from log; the passing assertion adds none.
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0].text, "The SceneManager singleton is already created");
    EXPECT_EQ(capture.lines()[1].text, "2 + 0.5");
}

TEST(Log, CapturesNestAndRestoreTheSinkTheyReplaced)
{
    LogCapture outer;
    {
        LogCapture inner;
        log("inner");
        EXPECT_TRUE(inner.contains("inner"));
    }
    log("outer");
    EXPECT_EQ(outer.count("inner"), 0);
    EXPECT_EQ(outer.count("outer"), 1);

    std::vector<std::string> custom;
    setLogSink([&](LogLevel, const std::string& text) { custom.push_back(text); });
    log("custom");
    resetLogSink();
    EXPECT_EQ(custom, (std::vector<std::string>{"custom"}));
}

TEST(Log, ASinkThatWantsOnlyErrorsGetsNoInfoLineAndACaptureInsideItStillGetsAll)
{
    std::vector<LogCapture::Line> taken;
    // The last argument is the lowest level the sink is given, so Info lines are dropped and Error
    // lines pass.
    setLogSink([&](LogLevel level, const std::string& text) { taken.push_back({level, text}); }, LogLevel::Error);
    EXPECT_FALSE(isLogLevelWanted(LogLevel::Info));
    EXPECT_TRUE(isLogLevelWanted(LogLevel::Error));
    log("dropped %d", 1);
    logError("kept %d", 2);
    {
        // The capture receives every level while it lives, then restores the Error threshold along
        // with the sink, as the next log call shows.
        LogCapture capture;
        log("captured");
        EXPECT_EQ(capture.count("captured"), 1);
    }
    log("dropped again");
    ENGINE_ASSERT(false, "only its error line reaches the sink");
    resetLogSink();
    EXPECT_TRUE(isLogLevelWanted(LogLevel::Info));
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].level, LogLevel::Error);
    EXPECT_EQ(taken[0].text, "kept 2");
    EXPECT_EQ(taken[1].level, LogLevel::Error);
    EXPECT_NE(taken[1].text.find("Assertion failed: file "), std::string::npos);
}
