/*
 * Checks the device services (language text, clock, opened URLs, quitting) and the two back-ends
 * of the audio engine. The device tests run on a fixture that resets the engine around them, while
 * the audio tests work on the SimpleAudioEngine singleton directly and finish with end(), so that
 * the next one starts from the default back-end. Tests with a recorder first make their calls
 * through the engine and then read them back from the recorder.
 */
#include "EngineTestSupport.h"

using namespace engine;

class DeviceServices : public enginetest::EngineTest {};

TEST_F(DeviceServices, LanguageTextFromLocaleNames)
{
    struct Case {
        const char* locale;
        const char* text;
    };
    // The encoding after the dot and the modifier after the at sign are dropped and the underscore
    // becomes a hyphen, so en_US.UTF-8@euro gives en-US. C and POSIX name no language and give en.
    for (Case c :
         {Case{"ja_JP.UTF-8", "ja-JP"}, Case{"zh_TW.UTF-8", "zh-TW"}, Case{"zh_CN", "zh-CN"},
          Case{"en_US.UTF-8@euro", "en-US"}, Case{"fr", "fr"}, Case{"C", "en"}, Case{"POSIX", "en"}, Case{"", "en"}}) {
        EXPECT_EQ(Device::languageFromLocale(c.locale), c.text) << c.locale;
    }
}

TEST_F(DeviceServices, InjectedLanguageWins)
{
    Device::getInstance()->setLanguageText("zh-TW");
    EXPECT_EQ(Device::getInstance()->getCurrentLanguageText(), "zh-TW");
    Device::getInstance()->setLanguageText("");
    EXPECT_FALSE(Device::getInstance()->getCurrentLanguageText().empty());
}

TEST_F(DeviceServices, ManualClockDatesAreRepeatable)
{
    // 2024-03-01 12:00:00 UTC: a leap year, so day of the year 60.
    ManualClock clock(1709294400, 5);
    LocalDate d = clock.localDate(clock.timeOfDay().seconds);
    EXPECT_EQ(d.year, 2024);
    EXPECT_EQ(d.month, 3);
    EXPECT_EQ(d.day, 1);
    // yearDay counts from 0 while month counts from 1: 31 + 29 = 60 days come before 1 March.
    EXPECT_EQ(d.yearDay, 60);
    EXPECT_EQ(d.hour, 12);
    clock.advance(0.5);
    // Half a second adds 500000 microseconds to the 5 the clock started with.
    EXPECT_EQ(clock.timeOfDay().microseconds, 500005);
    // Twelve hours on top of 12:00 UTC give 00:00 on 2 March, so the same second falls on the next
    // day.
    clock.setUtcOffsetSeconds(12 * 3600);
    EXPECT_EQ(clock.localDate(1709294400).yearDay, 61) << "local midnight passed";
}

TEST_F(DeviceServices, OpenURLAndQuitAreRecorded)
{
    Device* device = Device::getInstance();
    // With no handler set the call answers false, yet the URL is still recorded.
    EXPECT_FALSE(device->openURL("https://example.invalid/store"));
    EXPECT_EQ(device->getOpenedURLs().back(), "https://example.invalid/store");
    std::string handled;
    device->setOpenURLHandler([&](const std::string& url) {
        handled = url;
        return true;
    });
    // Now the handler's own answer comes back, and the URL is recorded as before, which makes two.
    EXPECT_TRUE(device->openURL("https://example.invalid/other"));
    EXPECT_EQ(handled, "https://example.invalid/other");
    EXPECT_EQ(device->getOpenedURLs().size(), 2u);

    runScene();
    device->quit();
    EXPECT_EQ(device->getQuitRequestCount(), 1);
    EXPECT_TRUE(Director::getInstance()->isEnded()) << "by default quitting ends the director";
}

TEST(Audio, RecordingBackEndKeepsEveryCall)
{
    auto* audio = SimpleAudioEngine::getInstance();
    RecordingAudioBackend* rec = audio->useRecordingBackend();
    audio->preloadEffect("Eat.mp3");
    unsigned int id = audio->playEffect("btn.mp3", false, 1.0f, 0.0f, 1.0f);
    audio->playBackgroundMusic("bg.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopEffect(id);
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    auto plays = rec->getCalls("playEffect");
    // A fatal check, because plays[0] below needs an element to exist.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].file, "btn.mp3");
    EXPECT_FALSE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.0f);
    EXPECT_FLOAT_EQ(plays[0].pan, 0.0f);
    EXPECT_FLOAT_EQ(plays[0].gain, 1.0f);
    EXPECT_EQ(plays[0].id, id);
    auto music = rec->getCalls("playBackgroundMusic");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_TRUE(music[0].loop);
    // Preloading is recorded as a call but does not count as a played effect.
    EXPECT_EQ(rec->getCalls().front().operation, "preloadEffect");
    EXPECT_EQ(rec->getPlayedEffects(), (std::vector<std::string>{"btn.mp3"}));
    SimpleAudioEngine::end();
}

TEST(Audio, TheDefaultBackEndKeepsNothingButAnswersAsTheRecordingOne)
{
    SimpleAudioEngine::end();
    auto* audio = SimpleAudioEngine::getInstance();
    EXPECT_EQ(audio->getRecordingBackend(), nullptr) << "headless play records no sound";
    // What the game can ask back is the same with either back-end.
    auto answers = [audio] {
        std::vector<unsigned> seen;
        seen.push_back(audio->playEffect("a.mp3"));
        audio->playBackgroundMusic("bg.mp3", true);
        seen.push_back(audio->isBackgroundMusicPlaying());
        audio->pauseAll();
        seen.push_back(audio->isBackgroundMusicPlaying());
        audio->resumeBackgroundMusic();
        seen.push_back(audio->isBackgroundMusicPlaying());
        seen.push_back(audio->playEffect("b.mp3", true));
        audio->stopBackgroundMusic();
        seen.push_back(audio->isBackgroundMusicPlaying());
        return seen;
    };
    const std::vector<unsigned> silent = answers();
    audio->useRecordingBackend();
    // The second run yields ids 1 and 2 again, so the effect ids start afresh when the back-end
    // changes.
    EXPECT_EQ(answers(), silent);
    EXPECT_EQ(silent, (std::vector<unsigned>{1, 1, 0, 1, 2, 0}));
    SimpleAudioEngine::end();
}

TEST(Audio, ALongRecordingKeepsItsLatestCallsOnly)
{
    RecordingAudioBackend* rec = SimpleAudioEngine::getInstance()->useRecordingBackend();
    // The extra 3 keeps the total from being a multiple of kKeptCalls, so the end of the run does
    // not coincide with a full block.
    const std::size_t total = 5 * RecordingAudioBackend::kKeptCalls + 3;
    for (std::size_t i = 0; i < total; ++i)
        SimpleAudioEngine::getInstance()->playEffect("e" + std::to_string(i % 10) + ".mp3");
    EXPECT_GE(rec->getCalls().size(), RecordingAudioBackend::kKeptCalls);
    EXPECT_LE(rec->getCalls().size(), 2 * RecordingAudioBackend::kKeptCalls);
    EXPECT_EQ(rec->getCalls().size() + rec->getDroppedCalls(), total);
    EXPECT_EQ(rec->getCalls().back().id, total) << "the newest call is kept";
    // Effect ids count up from 1, one per call, so the oldest kept id follows directly from the
    // number dropped: with 300 calls dropped, the first one left has id 301.
    EXPECT_EQ(rec->getCalls().front().id, rec->getDroppedCalls() + 1) << "in order, without a gap";
    SimpleAudioEngine::end();
}
