#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform::desktop {

/// Plays the game's sounds through SDL2_mixer: effects on mixing channels with loop, gain and pan, and one
/// background music. Files are found by bare name through FileUtils and recognised by their content (the
/// game's are MP3, which SDL2_mixer decodes with libmpg123, gapless). Pitch is not supported and ignored.
class MixerAudioBackend : public engine::AudioBackend {
public:
    /// Opens the audio device; null when there is none, so the game stays silent. What the drivers said goes
    /// to the game's log, the reason also to `whyNot`.
    static std::unique_ptr<MixerAudioBackend> Open(std::string* whyNot = nullptr);
    ~MixerAudioBackend() override;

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

    /// The mixing channel playing the effect, or -1 once it has ended.
    int ChannelOf(unsigned int id) const;

private:
    struct Voice {
        unsigned int id = 0;
        float gain = 1.0f;
    };

    MixerAudioBackend() = default;
    Mix_Chunk* Chunk(const std::string& file);
    Mix_Music* LoadMusic(const std::string& file);
    void ApplyVolume(int channel);

    std::map<std::string, Mix_Chunk*> m_chunks;
    Mix_Music* m_music = nullptr;
    std::string m_musicFile;
    std::vector<Voice> m_voices; // per mixing channel
    unsigned int m_nextId = 1;
    float m_effectsVolume = 1.0f;
    float m_musicVolume = 1.0f;
};

} // namespace platform::desktop
