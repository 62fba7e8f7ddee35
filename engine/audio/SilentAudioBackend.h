#pragma once

#include "engine/audio/AudioBackend.h"

#include <string>

namespace engine {

/// Plays nothing and keeps nothing but what the game can ask back (the music's state, the effect ids): the
/// back-end of headless and bot play, whose memory stays the same however long it plays.
class SilentAudioBackend : public AudioBackend {
public:
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
    unsigned int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned int) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void preloadBackgroundMusic(const std::string&) override {}
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return m_musicPlaying && !m_musicPaused; }
    void pauseAll() override;
    void resumeAll() override;
    void setBackgroundMusicVolume(float) override {}
    void setEffectsVolume(float) override {}

    const std::string& getBackgroundMusic() const { return m_music; }

private:
    std::string m_music;
    bool m_musicPlaying = false;
    bool m_musicPaused = false;
    unsigned int m_nextId = 1;
};

} // namespace engine
