/*
 * Declares an audio back-end that keeps a log of calls and a little music state. Code under test
 * or without sound drives it through the AudioBackend overrides and then reads the log through the
 * getters.
 */
#pragma once

#include "engine/AudioBackend.h"

#include <string>
#include <vector>

namespace engine {

/// Plays nothing and records every call with its arguments (the headless back-end).
class RecordingAudioBackend : public AudioBackend {
public:
    struct Call {
        std::string operation;   ///< "preloadEffect", "playEffect", "playBackgroundMusic", ...
        // Empty for calls that concern no file; stopping, pausing or resuming music stores the
        // last music file.
        std::string file;
        bool loop = false;
        float pitch = 0.0f;
        float pan = 0.0f;
        // Also carries the volume of the two volume calls.
        float gain = 0.0f;
        // Returned by playEffect() or passed to stopEffect(); other operations leave it 0.
        unsigned int id = 0;
    };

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

    // Refers to the live log, so later calls show up in it and may invalidate iterators.
    const std::vector<Call>& getCalls() const { return m_calls; }
    /// Calls of one operation, in order.
    std::vector<Call> getCalls(const std::string& operation) const;
    /// Files of the effects played, in order.
    std::vector<std::string> getPlayedEffects() const;
    // The file last played, even after a stop; empty before the first play.
    const std::string& getBackgroundMusic() const { return m_music; }
    void clear();

private:
    std::vector<Call> m_calls;
    std::string m_music;
    bool m_musicPlaying = false;
    // Paused music keeps m_musicPlaying set, so both flags are needed to tell whether it sounds.
    bool m_musicPaused = false;
    unsigned int m_nextId = 1;
};

} // namespace engine
