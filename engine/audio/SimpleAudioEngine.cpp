/*
 * Forwards the game's audio calls to whichever back-end is installed, through one shared instance.
 * The back-end pointer is never null: construction installs a silent one and setBackend replaces
 * null with another, so the forwarding methods need no check. Replacing the back-end destroys the
 * old one with its state, including its recorded calls and music status.
 */
#include "engine/audio/SimpleAudioEngine.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

SimpleAudioEngine* SimpleAudioEngine::getInstance()
{
    // Created on first use and not deleted, so it can still be reached while other static objects
    // are being destroyed.
    static SimpleAudioEngine* engine = new SimpleAudioEngine();
    return engine;
}

void SimpleAudioEngine::end()
{
    getInstance()->setBackend(nullptr);
}

SimpleAudioEngine::SimpleAudioEngine() : m_backend(std::make_unique<SilentAudioBackend>())
{}

void SimpleAudioEngine::setBackend(std::unique_ptr<AudioBackend> backend)
{
    m_backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

RecordingAudioBackend* SimpleAudioEngine::getRecordingBackend() const
{
    // The engine keeps ownership; the pointer is valid until the back-end is replaced.
    return dynamic_cast<RecordingAudioBackend*>(m_backend.get());
}

RecordingAudioBackend* SimpleAudioEngine::useRecordingBackend()
{
    auto backend = std::make_unique<RecordingAudioBackend>();
    // Taken before the move, which leaves the local pointer empty; the object itself stays where
    // it is.
    RecordingAudioBackend* raw = backend.get();
    m_backend = std::move(backend);
    return raw;
}

void SimpleAudioEngine::preloadEffect(const std::string& file)
{
    m_backend->preloadEffect(file);
}
void SimpleAudioEngine::unloadEffect(const std::string& file)
{
    m_backend->unloadEffect(file);
}
unsigned int SimpleAudioEngine::playEffect(std::string_view file, bool loop, float pitch, float pan, float gain)
{
    // A view need not end in a null character and the back-end takes a std::string, hence the
    // copy; assign reuses the capacity left by earlier names.
    m_effectName.assign(file);
    return m_backend->playEffect(m_effectName, loop, pitch, pan, gain);
}
void SimpleAudioEngine::stopEffect(unsigned int id)
{
    m_backend->stopEffect(id);
}
void SimpleAudioEngine::stopAllEffects()
{
    m_backend->stopAllEffects();
}
void SimpleAudioEngine::preloadBackgroundMusic(const std::string& file)
{
    m_backend->preloadBackgroundMusic(file);
}
void SimpleAudioEngine::playBackgroundMusic(const std::string& file, bool loop)
{
    m_backend->playBackgroundMusic(file, loop);
}
void SimpleAudioEngine::stopBackgroundMusic(bool releaseData)
{
    m_backend->stopBackgroundMusic(releaseData);
}
void SimpleAudioEngine::pauseBackgroundMusic()
{
    m_backend->pauseBackgroundMusic();
}
void SimpleAudioEngine::resumeBackgroundMusic()
{
    m_backend->resumeBackgroundMusic();
}
bool SimpleAudioEngine::isBackgroundMusicPlaying() const
{
    return m_backend->isBackgroundMusicPlaying();
}
void SimpleAudioEngine::pauseAllEffects()
{
    m_backend->pauseAllEffects();
}
void SimpleAudioEngine::resumeAllEffects()
{
    m_backend->resumeAllEffects();
}
void SimpleAudioEngine::pauseAll()
{
    m_backend->pauseAll();
}
void SimpleAudioEngine::resumeAll()
{
    m_backend->resumeAll();
}
void SimpleAudioEngine::setBackgroundMusicVolume(float volume)
{
    m_backend->setBackgroundMusicVolume(volume);
}
void SimpleAudioEngine::setEffectsVolume(float volume)
{
    m_backend->setEffectsVolume(volume);
}

} // namespace engine
