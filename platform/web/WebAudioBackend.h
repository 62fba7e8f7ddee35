#pragma once

#include "engine/audio/AudioBackend.h"

namespace platform::web {

/// Plays the game's sounds through the page's Web Audio (library.js): effects and looping music decoded from
/// the same resource files as on the desktop, found by bare name through FileUtils. The first touch, click or key
/// unlocks the sound, as browsers require. Pitch and pan are not supported and ignored.
class WebAudioBackend : public engine::AudioBackend {
public:
    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;
    unsigned int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;

    void pauseAll() override;
    void resumeAll() override;

    void setBackgroundMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;
};

} // namespace platform::web
