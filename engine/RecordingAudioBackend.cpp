/*
 * Logs audio calls in place of playing them: each operation appends a Call to m_calls, in call
 * order. The music file name and two flags follow the music calls, so that
 * isBackgroundMusicPlaying() can answer without a player. Effects have no such state and merely
 * get an id. The lookups compare operation names, so the strings recorded here are also the search
 * keys.
 */
#include "engine/RecordingAudioBackend.h"

namespace engine {

namespace {
// Fields beyond these two keep their defaults unless the caller fills them in.
RecordingAudioBackend::Call named(const char* operation, const std::string& file = {})
{
    RecordingAudioBackend::Call call;
    call.operation = operation;
    call.file = file;
    return call;
}
} // namespace

void RecordingAudioBackend::preloadEffect(const std::string& file) { m_calls.push_back(named("preloadEffect", file)); }

void RecordingAudioBackend::unloadEffect(const std::string& file) { m_calls.push_back(named("unloadEffect", file)); }

unsigned int RecordingAudioBackend::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    // Ids start at 1 and rise with each play, also for the same file, so a stopEffect entry can be
    // matched to its playEffect entry.
    unsigned int id = m_nextId++;
    Call call = named("playEffect", file);
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    call.id = id;
    m_calls.push_back(call);
    return id;
}

void RecordingAudioBackend::stopEffect(unsigned int id)
{
    Call call = named("stopEffect");
    call.id = id;
    m_calls.push_back(call);
}

void RecordingAudioBackend::stopAllEffects() { m_calls.push_back(named("stopAllEffects")); }

void RecordingAudioBackend::pauseAllEffects() { m_calls.push_back(named("pauseAllEffects")); }

void RecordingAudioBackend::resumeAllEffects() { m_calls.push_back(named("resumeAllEffects")); }

void RecordingAudioBackend::preloadBackgroundMusic(const std::string& file)
{
    m_calls.push_back(named("preloadBackgroundMusic", file));
}

void RecordingAudioBackend::playBackgroundMusic(const std::string& file, bool loop)
{
    Call call = named("playBackgroundMusic", file);
    call.loop = loop;
    m_calls.push_back(call);
    m_music = file;
    m_musicPlaying = true;
    // New music clears an earlier pause, so it counts as playing even after pauseAll().
    m_musicPaused = false;
}

void RecordingAudioBackend::stopBackgroundMusic(bool)
{
    // The music name is kept after the stop, so a second stop logs the same file again.
    m_calls.push_back(named("stopBackgroundMusic", m_music));
    m_musicPlaying = false;
    m_musicPaused = false;
}

void RecordingAudioBackend::pauseBackgroundMusic()
{
    m_calls.push_back(named("pauseBackgroundMusic", m_music));
    // A pause with no music started is logged but leaves the flag clear.
    if (m_musicPlaying)
        m_musicPaused = true;
}

void RecordingAudioBackend::resumeBackgroundMusic()
{
    m_calls.push_back(named("resumeBackgroundMusic", m_music));
    m_musicPaused = false;
}

bool RecordingAudioBackend::isBackgroundMusicPlaying() const { return m_musicPlaying && !m_musicPaused; }

void RecordingAudioBackend::pauseAll()
{
    // Logged as a single entry, so a search for "pauseBackgroundMusic" or "pauseAllEffects" does
    // not find it.
    m_calls.push_back(named("pauseAll"));
    if (m_musicPlaying)
        m_musicPaused = true;
}

void RecordingAudioBackend::resumeAll()
{
    m_calls.push_back(named("resumeAll"));
    m_musicPaused = false;
}

void RecordingAudioBackend::setBackgroundMusicVolume(float volume)
{
    Call call = named("setBackgroundMusicVolume");
    // The volume is stored in the gain field and does not change the gain of later playEffect
    // entries.
    call.gain = volume;
    m_calls.push_back(call);
}

void RecordingAudioBackend::setEffectsVolume(float volume)
{
    Call call = named("setEffectsVolume");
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
    // Empties the log only: the music state stays, and ids go on from where they were.
    m_calls.clear();
}

} // namespace engine
