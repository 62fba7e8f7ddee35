/*
 * Forwards the engine's audio calls to the page's pondlight_audio functions. Calls that take a
 * file name first turn it into a full path, and a file that is not found is passed over without an
 * error. Effects are stopped by the id that playEffect returned, while the music calls carry no
 * id.
 */
#include "WebAudioBackend.h"

#include "PageBridge.h"

#include "engine/core/FileUtils.h"

namespace platform::web {

namespace {

/// The file's place in the page's file system, or empty when it is not there.
std::string PathOf(const std::string& file)
{
    return engine::FileUtils::getInstance()->fullPathForFilename(file);
}

} // namespace

void WebAudioBackend::preloadEffect(const std::string& file)
{
    if (const std::string path = PathOf(file); !path.empty())
        pondlight_audio_preload(path.c_str());
}

void WebAudioBackend::unloadEffect(const std::string& file)
{
    if (const std::string path = PathOf(file); !path.empty())
        pondlight_audio_unload(path.c_str());
}

// Returns 0 without calling the page when the file is not found; otherwise the page's id, which
// stopEffect takes.
unsigned int WebAudioBackend::playEffect(const std::string& file, bool loop, float /*pitch*/, float /*pan*/, float gain)
{
    const std::string path = PathOf(file);
    return path.empty() ? 0 : pondlight_audio_play_effect(path.c_str(), loop ? 1 : 0, gain);
}

void WebAudioBackend::stopEffect(unsigned int id)
{
    pondlight_audio_stop_effect(id);
}

void WebAudioBackend::stopAllEffects()
{
    pondlight_audio_stop_all_effects();
}

void WebAudioBackend::pauseAllEffects()
{}

void WebAudioBackend::resumeAllEffects()
{}

// Music is preloaded by the same page call as effects, under the same resolved path that
// playBackgroundMusic uses.
void WebAudioBackend::preloadBackgroundMusic(const std::string& file)
{
    preloadEffect(file);
}

void WebAudioBackend::playBackgroundMusic(const std::string& file, bool loop)
{
    if (const std::string path = PathOf(file); !path.empty())
        pondlight_audio_play_music(path.c_str(), loop ? 1 : 0);
}

// The music is stopped the same way whichever value releaseData has.
void WebAudioBackend::stopBackgroundMusic(bool /*releaseData*/)
{
    pondlight_audio_stop_music();
}

void WebAudioBackend::pauseBackgroundMusic()
{
    pondlight_audio_pause_music(1);
}

void WebAudioBackend::resumeBackgroundMusic()
{
    pondlight_audio_pause_music(0);
}

bool WebAudioBackend::isBackgroundMusicPlaying() const
{
    return pondlight_audio_music_playing() != 0;
}

// WebGame uses this same page switch directly when the page is hidden or shown again.
void WebAudioBackend::pauseAll()
{
    pondlight_audio_suspend(1);
}

void WebAudioBackend::resumeAll()
{
    pondlight_audio_suspend(0);
}

void WebAudioBackend::setBackgroundMusicVolume(float volume)
{
    pondlight_audio_music_volume(volume);
}

void WebAudioBackend::setEffectsVolume(float volume)
{
    pondlight_audio_effects_volume(volume);
}

} // namespace platform::web
