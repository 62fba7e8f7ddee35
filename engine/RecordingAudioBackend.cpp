#include "engine/RecordingAudioBackend.h"

namespace engine {

void RecordingAudioBackend::preloadEffect(const std::string& file) { m_calls.push_back({"preloadEffect", file}); }

void RecordingAudioBackend::unloadEffect(const std::string& file) { m_calls.push_back({"unloadEffect", file}); }

unsigned int RecordingAudioBackend::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    unsigned int id = m_nextId++;
    m_calls.push_back({"playEffect", file, loop, pitch, pan, gain, id});
    return id;
}

void RecordingAudioBackend::stopEffect(unsigned int id)
{
    Call call{"stopEffect"};
    call.id = id;
    m_calls.push_back(call);
}

void RecordingAudioBackend::stopAllEffects() { m_calls.push_back({"stopAllEffects"}); }

void RecordingAudioBackend::pauseAllEffects() { m_calls.push_back({"pauseAllEffects"}); }

void RecordingAudioBackend::resumeAllEffects() { m_calls.push_back({"resumeAllEffects"}); }

void RecordingAudioBackend::preloadBackgroundMusic(const std::string& file)
{
    m_calls.push_back({"preloadBackgroundMusic", file});
}

void RecordingAudioBackend::playBackgroundMusic(const std::string& file, bool loop)
{
    Call call{"playBackgroundMusic", file};
    call.loop = loop;
    m_calls.push_back(call);
    m_music = file;
    m_musicPlaying = true;
    m_musicPaused = false;
}

void RecordingAudioBackend::stopBackgroundMusic(bool)
{
    m_calls.push_back({"stopBackgroundMusic", m_music});
    m_musicPlaying = false;
    m_musicPaused = false;
}

void RecordingAudioBackend::pauseBackgroundMusic()
{
    m_calls.push_back({"pauseBackgroundMusic", m_music});
    if (m_musicPlaying)
        m_musicPaused = true;
}

void RecordingAudioBackend::resumeBackgroundMusic()
{
    m_calls.push_back({"resumeBackgroundMusic", m_music});
    m_musicPaused = false;
}

bool RecordingAudioBackend::isBackgroundMusicPlaying() const { return m_musicPlaying && !m_musicPaused; }

void RecordingAudioBackend::pauseAll()
{
    m_calls.push_back({"pauseAll"});
    if (m_musicPlaying)
        m_musicPaused = true;
}

void RecordingAudioBackend::resumeAll()
{
    m_calls.push_back({"resumeAll"});
    m_musicPaused = false;
}

void RecordingAudioBackend::setBackgroundMusicVolume(float volume)
{
    Call call{"setBackgroundMusicVolume"};
    call.gain = volume;
    m_calls.push_back(call);
}

void RecordingAudioBackend::setEffectsVolume(float volume)
{
    Call call{"setEffectsVolume"};
    call.gain = volume;
    m_calls.push_back(call);
}

std::vector<RecordingAudioBackend::Call> RecordingAudioBackend::getCalls(const std::string& operation) const
{
    std::vector<Call> out;
    for (const Call& c : m_calls)
        if (c.operation == operation)
            out.push_back(c);
    return out;
}

std::vector<std::string> RecordingAudioBackend::getPlayedEffects() const
{
    std::vector<std::string> out;
    for (const Call& c : m_calls)
        if (c.operation == "playEffect")
            out.push_back(c.file);
    return out;
}

void RecordingAudioBackend::clear()
{
    m_calls.clear();
}

} // namespace engine
