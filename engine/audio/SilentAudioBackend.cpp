/*
 * Keeps just enough state to answer queries: effect ids count up from 1, as 0 means nothing plays,
 * and music has separate playing and paused flags.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

unsigned int SilentAudioBackend::playEffect(const std::string&, bool, float, float, float)
{
    return m_nextId++;
}

void SilentAudioBackend::playBackgroundMusic(const std::string& file, bool)
{
    m_music = file;
    m_musicPlaying = true;
    m_musicPaused = false;
}

void SilentAudioBackend::stopBackgroundMusic(bool)
{
    // The file name stays, so it can still be asked for after a stop.
    m_musicPlaying = false;
    m_musicPaused = false;
}

void SilentAudioBackend::pauseBackgroundMusic()
{
    if (m_musicPlaying)
        m_musicPaused = true;
}

void SilentAudioBackend::resumeBackgroundMusic()
{
    m_musicPaused = false;
}

void SilentAudioBackend::pauseAll()
{
    if (m_musicPlaying)
        m_musicPaused = true;
}

void SilentAudioBackend::resumeAll()
{
    m_musicPaused = false;
}

} // namespace engine
