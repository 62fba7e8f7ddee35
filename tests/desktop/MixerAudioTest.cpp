// Sound through SDL2_mixer, on SDL's dummy audio driver (a real mixer that needs no sound card).

#include "sound/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/FileUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::desktop {

// Points SDL at its dummy driver and the engine's file lookup at the game's resources before each
// test, then undoes both. Each test opens its own back end, after SetUp, because the driver is
// chosen when audio is opened.
class MixerAudioTest : public testing::Test {
protected:
    void SetUp() override
    {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::FileUtils::getInstance()->reset();
        engine::FileUtils::getInstance()->setResourceRoots(
            {std::string(PONDLIGHT_SOURCE_DIR) + "/Resources", PONDLIGHT_RESOURCE_DIR});
        // With these search paths the tests can name sounds by bare file name, such as "btn.mp3".
        engine::FileUtils::getInstance()->setSearchPaths({"Resources/", "Audio"});
    }
    void TearDown() override
    {
        SDL_setenv("SDL_AUDIODRIVER", "", 1);
        // FileUtils is shared by the whole process, so the roots and paths set here would
        // otherwise reach later tests.
        engine::FileUtils::getInstance()->reset();
    }
};

TEST_F(MixerAudioTest, EffectsPlayOnTheirOwnChannelAndStopByTheirId)
{
    auto audio = MixerAudioBackend::Open();
    ASSERT_NE(audio, nullptr);
    const unsigned once = audio->playEffect("btn.mp3", false, 1.0f, 0.0f, 1.0f);
    const unsigned looped = audio->playEffect("btn.mp3", true, 1.0f, -1.0f, 0.5f);
    // 0 is the id of an effect that could not be played, as the missing file at the end shows.
    ASSERT_NE(once, 0u);
    ASSERT_NE(looped, 0u);
    EXPECT_NE(once, looped);
    const int channel = audio->ChannelOf(looped);
    ASSERT_GE(channel, 0);
    EXPECT_NE(channel, audio->ChannelOf(once));
    // A volume of -1 asks without changing anything. The last argument of playEffect was 0.5, so
    // 128 becomes 64.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2); // gain

    audio->setEffectsVolume(0.5f);
    // The overall volume multiplies the effect's own gain, and reaches effects already playing:
    // 128 * 0.5 * 0.5 = 32.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);
    audio->stopEffect(looped);
    // A stopped effect's id no longer maps to a channel, which ChannelOf reports as -1.
    EXPECT_EQ(audio->ChannelOf(looped), -1);
    EXPECT_EQ(audio->playEffect("no-such-sound.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
}

TEST_F(MixerAudioTest, BackgroundMusicPlaysPausesAndStops)
{
    auto audio = MixerAudioBackend::Open();
    ASSERT_NE(audio, nullptr);
    audio->playBackgroundMusic("bg.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    // Paused counts as not playing, so a false answer alone doesn't tell paused from stopped.
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic(true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("no-such-music.mp3", true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(MixerAudioTest, WithoutAnAudioDeviceThereIsNoBackEnd)
{
    // Replaces the dummy driver that SetUp chose. Open reports the failure as a null pointer,
    // which callers must check.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(MixerAudioBackend::Open(), nullptr);
}

} // namespace platform::desktop
