#pragma once

#include <string>

namespace engine {

/// What plays sounds. File names are passed as the game gives them (bare names);
/// a back-end that reads files resolves them with FileUtils.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
    /// Returns an id for stopEffect (0 when nothing plays).
    virtual unsigned int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;

    virtual void preloadBackgroundMusic(const std::string& file) = 0;
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic(bool releaseData) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;

    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;

    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

} // namespace engine
