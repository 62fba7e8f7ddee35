#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioBackend;
class RecordingAudioBackend;

/// The audio facade the game calls; forwards to a replaceable back-end
/// (a SilentAudioBackend unless a front-end or a test sets another).
class SimpleAudioEngine {
public:
    static SimpleAudioEngine* getInstance();
    /// Back to a fresh silent back-end.
    static void end();

    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* getBackend() const { return m_backend.get(); }
    /// The back-end if it is the recording one, else null.
    RecordingAudioBackend* getRecordingBackend() const;
    /// Installs a fresh recording back-end and returns it.
    RecordingAudioBackend* useRecordingBackend();

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    /// A name given as text is copied into a buffer kept for the purpose: an effect played every throw costs no
    /// allocation.
    unsigned int playEffect(std::string_view file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void pauseAllEffects();
    void resumeAllEffects();
    void pauseAll();
    void resumeAll();
    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);

private:
    std::string m_effectName;
    SimpleAudioEngine();
    std::unique_ptr<AudioBackend> m_backend;
};

} // namespace engine
