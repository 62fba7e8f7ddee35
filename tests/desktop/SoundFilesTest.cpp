// The generated MP3 files as the desktop hears them: decoded by SDL2_mixer (its MP3 reader, on SDL's dummy
// driver), the way the back-end loads them. Effects load whole with Mix_LoadWAV; the music player reads the
// same decoder's output and, looping, starts it again from its first sample.

#include "sound/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform::desktop {
namespace {

constexpr int kSampleRate = 22050; // the generator's

std::string resource(const std::string& file)
{
    return std::string(PONDLIGHT_RESOURCE_DIR) + "/Audio/" + file;
}

/// The decoded samples of one file at the mixer's current format (16-bit, interleaved).
std::vector<int16_t> decode(const std::string& file)
{
    Mix_Chunk* chunk = Mix_LoadWAV(resource(file).c_str());
    if (!chunk) {
        ADD_FAILURE() << file << ": " << Mix_GetError();
        return {};
    }
    const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
    std::vector<int16_t> samples(first, first + chunk->alen / sizeof(int16_t));
    Mix_FreeChunk(chunk);
    return samples;
}

int peakOf(const std::vector<int16_t>& samples)
{
    int peak = 0;
    for (int16_t s : samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

class SoundFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::FileUtils::getInstance()->reset();
        engine::FileUtils::getInstance()->setResourceRoots({PONDLIGHT_RESOURCE_DIR});
        engine::FileUtils::getInstance()->setSearchPaths({"Audio"});
    }
    void TearDown() override
    {
        SDL_setenv("SDL_AUDIODRIVER", "", 1);
        engine::FileUtils::getInstance()->reset();
    }
};

TEST_F(SoundFilesTest, TheMusicLoopsWithoutAJumpAtTheSeam)
{
    // Mono at the files' own rate: the decoder's samples, not a resampled copy.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    for (const char* music : {"bg.mp3", "NightLoveSceneBg.mp3"}) {
        const std::vector<int16_t> samples = decode(music);
        ASSERT_GE(samples.size(), 20u * kSampleRate) << music << " lasts at least 20 s";
        // The encoder's padding is gone: the loop is exactly its 20 s, as written.
        EXPECT_EQ(samples.size(), 20u * kSampleRate) << music;
        int largestStep = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        const int seam = std::abs(samples.front() - samples.back());
        EXPECT_LE(seam, largestStep) << music << ": the last sample to the first";
        // and no larger than the tune's steps just before the seam
        int stepsBefore = 0;
        for (std::size_t i = samples.size() - 64; i < samples.size(); ++i)
            stepsBefore = std::max(stepsBefore, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LE(seam, std::max(stepsBefore, 1)) << music;
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST_F(SoundFilesTest, EachCatchSoundsLouderThanTheMusicAsPlayed)
{
    auto audio = MixerAudioBackend::Open();
    ASSERT_NE(audio, nullptr);
    // The levels the game plays at: music at the back-end's volume, a catch as an effect at gain 1.
    audio->playBackgroundMusic("bg.mp3", true);
    const double musicVolume = double(Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME;
    audio->stopBackgroundMusic(true);
    int musicPeak = 0;
    for (const char* music : {"bg.mp3", "NightLoveSceneBg.mp3"})
        musicPeak = std::max(musicPeak, peakOf(decode(music)));
    ASSERT_GT(musicPeak, 0);
    // A ring, a heart and a love book.
    for (const char* catchSound : {"Eat.mp3", "EatHeart.mp3", "EatBook.mp3"}) {
        const unsigned id = audio->playEffect(catchSound, false, 1.0f, 0.0f, 1.0f);
        const int channel = audio->ChannelOf(id);
        ASSERT_GE(channel, 0) << catchSound;
        const double effectVolume = double(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
        const double heard = peakOf(decode(catchSound)) * effectVolume;
        EXPECT_GT(heard, 1.5 * musicPeak * musicVolume)
            << catchSound << " peaks at " << heard << ", the music at " << musicPeak * musicVolume;
        audio->stopEffect(id);
    }
}

} // namespace
} // namespace platform::desktop
