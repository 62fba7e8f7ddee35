#pragma once

#include "engine/audio/SilentAudioBackend.h"

#include <string>
#include <vector>

namespace engine {

/// Plays nothing and records the calls with their arguments (the tests' back-end). It keeps the last
/// kKeptCalls calls at least and at most twice as many: a long play drops its oldest calls rather than grow.
class RecordingAudioBackend : public SilentAudioBackend {
public:
    static constexpr std::size_t kKeptCalls = 16384;

    struct Call {
        std::string operation; ///< "preloadEffect", "playEffect", "playBackgroundMusic", ...
        std::string file;
        bool loop = false;
        float pitch = 0.0f;
        float pan = 0.0f;
        float gain = 0.0f;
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
    void pauseAll() override;
    void resumeAll() override;
    void setBackgroundMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;

    const std::vector<Call>& getCalls() const { return m_calls; }
    /// Calls of one operation, in order.
    std::vector<Call> getCalls(const std::string& operation) const;
    /// Files of the effects played, in order.
    std::vector<std::string> getPlayedEffects() const;
    /// Forgets the calls recorded so far.
    void clear();
    /// Calls dropped to keep the record bounded.
    std::size_t getDroppedCalls() const { return m_dropped; }

private:
    void record(Call call);

    std::vector<Call> m_calls;
    std::size_t m_dropped = 0;
};

} // namespace engine
