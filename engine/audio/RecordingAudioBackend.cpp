/*
 * Appends an entry for each play, stop, pause, resume, volume or load request, and passes those
 * that affect music state or effect ids on to the silent base class, so queries answer just as
 * they do there. Entries start in named(), get whichever further arguments are kept, and go
 * through record(), the one place that adds to the list and trims it.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <utility>

namespace engine {

namespace {
// Fields the caller does not set afterwards keep their zero or false defaults, so a gain of 0 in a
// "stopEffect" entry carries no meaning.
RecordingAudioBackend::Call named(const char* operation, const std::string& file = {})
{
    RecordingAudioBackend::Call call;
    call.operation = operation;
    call.file = file;
    return call;
}
} // namespace

void RecordingAudioBackend::preloadEffect(const std::string& file)
{
    record(named("preloadEffect", file));
}

void RecordingAudioBackend::unloadEffect(const std::string& file)
{
    record(named("unloadEffect", file));
}

unsigned int RecordingAudioBackend::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    // The base class hands out the id, so the entry and the caller share it and a later
    // "stopEffect" entry can be matched to this one.
    const unsigned int id = SilentAudioBackend::playEffect(file, loop, pitch, pan, gain);
    Call call = named("playEffect", file);
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    call.id = id;
    record(call);
    return id;
}

void RecordingAudioBackend::stopEffect(unsigned int id)
{
    Call call = named("stopEffect");
    call.id = id;
    record(call);
}

void RecordingAudioBackend::stopAllEffects()
{
    record(named("stopAllEffects"));
}

void RecordingAudioBackend::pauseAllEffects()
{
    record(named("pauseAllEffects"));
}

void RecordingAudioBackend::resumeAllEffects()
{
    record(named("resumeAllEffects"));
}

void RecordingAudioBackend::preloadBackgroundMusic(const std::string& file)
{
    record(named("preloadBackgroundMusic", file));
}

void RecordingAudioBackend::playBackgroundMusic(const std::string& file, bool loop)
{
    Call call = named("playBackgroundMusic", file);
    call.loop = loop;
    record(call);
    SilentAudioBackend::playBackgroundMusic(file, loop);
}

void RecordingAudioBackend::stopBackgroundMusic(bool releaseData)
{
    // The base class keeps the name after a stop, so a second stop records the same file again;
    // before any music has played the name is empty.
    record(named("stopBackgroundMusic", getBackgroundMusic()));
    SilentAudioBackend::stopBackgroundMusic(releaseData);
}

void RecordingAudioBackend::pauseBackgroundMusic()
{
    record(named("pauseBackgroundMusic", getBackgroundMusic()));
    SilentAudioBackend::pauseBackgroundMusic();
}

void RecordingAudioBackend::resumeBackgroundMusic()
{
    record(named("resumeBackgroundMusic", getBackgroundMusic()));
    SilentAudioBackend::resumeBackgroundMusic();
}

void RecordingAudioBackend::pauseAll()
{
    record(named("pauseAll"));
    SilentAudioBackend::pauseAll();
}

void RecordingAudioBackend::resumeAll()
{
    record(named("resumeAll"));
    SilentAudioBackend::resumeAll();
}

void RecordingAudioBackend::setBackgroundMusicVolume(float volume)
{
    // The volume is stored in the gain field, as a call has no field of its own for it.
    Call call = named("setBackgroundMusicVolume");
    call.gain = volume;
    record(call);
}

void RecordingAudioBackend::setEffectsVolume(float volume)
{
    Call call = named("setEffectsVolume");
    call.gain = volume;
    record(call);
}

// Returns copies, which stay valid after further calls or clear(), unlike the reference to the
// live list. The name must match exactly; an unknown one gives an empty result.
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

// The dropped count is left alone, so it covers the object's whole life.
void RecordingAudioBackend::clear()
{
    m_calls.clear();
}

void RecordingAudioBackend::record(Call call)
{
    // Erasing from the front moves all the entries kept, so it waits until the list is twice the
    // size to keep. At 32768 entries the oldest 16384 go, and the new call makes 16385.
    if (m_calls.size() >= 2 * kKeptCalls) {
        const auto oldest = static_cast<std::ptrdiff_t>(m_calls.size() - kKeptCalls);
        m_calls.erase(m_calls.begin(), m_calls.begin() + oldest);
        m_dropped += static_cast<std::size_t>(oldest);
    }
    m_calls.push_back(std::move(call));
}

} // namespace engine
