/*
 * Plays effects and one music track through SDL_mixer's global device, which Open acquires and the
 * destructor gives back. An effect's file becomes a cached chunk, the chunk a playing channel, and
 * the channel's voice records the id handed to the caller and the gain. Later calls find the
 * channel by that id, and volume changes are worked out again from the stored gain. Music is
 * separate: one track stays loaded until another is asked for or it is released.
 */
#include "sound/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "process/StderrCapture.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace platform::desktop {

namespace {

constexpr int kChannels = 16;

std::string FullPath(const std::string& file)
{
    return engine::FileUtils::getInstance()->fullPathForFilename(file);
}

// Clamped first because Mix_Volume and Mix_VolumeMusic take a negative value as a query and change
// nothing; 0.5 gives 64 of 128.
int MixerVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* whyNot)
{
    // The audio drivers print their own complaints when there is no device: they belong in the log.
    StderrCapture driverNoise;
    std::string failure;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = SDL_GetError();
    } else if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        failure = Mix_GetError();
        // No object exists yet whose destructor would do this, so a failed open undoes the
        // subsystem start here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    for (const std::string& line : driverNoise.Lines())
        engine::log("audio: %s", line.c_str());
    if (!failure.empty()) {
        engine::log("no sound: %s", failure.c_str());
        if (whyNot)
            *whyNot = failure;
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    // Sized by what the mixer granted, so that a channel number is also the index of its voice.
    backend->m_voices.resize(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)));
    return backend;
}

// Playback stops first, then the sounds are freed while the device is still open, and the audio
// subsystem goes last.
MixerAudioBackend::~MixerAudioBackend()
{
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (m_music)
        Mix_FreeMusic(m_music);
    for (auto& [file, chunk] : m_chunks)
        if (chunk)
            Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The map owns the chunks, null ones included; unloadEffect drops a remembered failure too, after
// which the file is tried again.
Mix_Chunk* MixerAudioBackend::Chunk(const std::string& file)
{
    auto known = m_chunks.find(file);
    if (known != m_chunks.end())
        return known->second;
    const std::string path = FullPath(file);
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!chunk)
        engine::logError("cannot play '%s': %s", file.c_str(), path.empty() ? "no such file" : Mix_GetError());
    m_chunks.emplace(file, chunk); // a missing sound is not looked for again
    return chunk;
}

void MixerAudioBackend::preloadEffect(const std::string& file)
{
    Chunk(file);
}

void MixerAudioBackend::unloadEffect(const std::string& file)
{
    auto known = m_chunks.find(file);
    if (known == m_chunks.end())
        return;
    if (known->second) {
        for (int channel = 0; channel < static_cast<int>(m_voices.size()); ++channel)
            if (Mix_GetChunk(channel) == known->second)
                Mix_HaltChannel(channel);
        Mix_FreeChunk(known->second);
    }
    m_chunks.erase(known);
}

unsigned int MixerAudioBackend::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan, float gain)
{
    Mix_Chunk* chunk = Chunk(file);
    if (!chunk)
        return 0;
    // Takes a free channel; when all are busy the new effect is dropped and no running one is cut
    // off.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(m_voices.size()))
        return 0;
    const unsigned int id = m_nextId++;
    // Overwriting the voice makes the channel's former id stale, so stopping the old effect cannot
    // silence the new one. It must come before ApplyVolume, which reads the gain from it.
    m_voices[static_cast<std::size_t>(channel)] = Voice{id, gain};
    ApplyVolume(channel);
    const float side = std::clamp(pan, -1.0f, 1.0f);
    // Only the side turned away from gets quieter: pan 0.5 gives left 128 and right 255, pan 0
    // leaves both at 255.
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - side))),
                   static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + side))));
    return id;
}

// A voice keeps its id after its sound ends, hence the check with Mix_Playing, which also counts
// paused channels. Id 0 marks unused voices and failed plays, so it matches nothing.
int MixerAudioBackend::ChannelOf(unsigned int id) const
{
    for (int channel = 0; channel < static_cast<int>(m_voices.size()); ++channel)
        if (m_voices[static_cast<std::size_t>(channel)].id == id && id != 0 && Mix_Playing(channel))
            return channel;
    return -1;
}

void MixerAudioBackend::stopEffect(unsigned int id)
{
    const int channel = ChannelOf(id);
    if (channel >= 0)
        Mix_HaltChannel(channel);
}

void MixerAudioBackend::stopAllEffects()
{
    Mix_HaltChannel(-1);
}

void MixerAudioBackend::pauseAllEffects()
{
    Mix_Pause(-1);
}

void MixerAudioBackend::resumeAllEffects()
{
    Mix_Resume(-1);
}

// Asking for the loaded file again leaves it playing; another file stops and frees the current
// track, even when only preloading. A failed load leaves no track, so the next call tries again,
// unlike with effects.
Mix_Music* MixerAudioBackend::LoadMusic(const std::string& file)
{
    if (m_music && m_musicFile == file)
        return m_music;
    Mix_HaltMusic();
    if (m_music)
        Mix_FreeMusic(m_music);
    m_music = nullptr;
    m_musicFile = file;
    const std::string path = FullPath(file);
    // Recognised by content, not by the name's extension.
    SDL_RWops* source = path.empty() ? nullptr : SDL_RWFromFile(path.c_str(), "rb");
    // SDL_TRUE hands the stream over to the mixer, which closes it.
    if (source)
        m_music = Mix_LoadMUSType_RW(source, MUS_NONE, SDL_TRUE);
    if (!m_music)
        engine::logError("cannot play '%s': %s", file.c_str(), path.empty() ? "no such file" : Mix_GetError());
    return m_music;
}

void MixerAudioBackend::preloadBackgroundMusic(const std::string& file)
{
    LoadMusic(file);
}

void MixerAudioBackend::playBackgroundMusic(const std::string& file, bool loop)
{
    if (Mix_Music* music = LoadMusic(file)) {
        Mix_VolumeMusic(MixerVolume(m_musicVolume));
        // Music counts plays, not repeats: 1 is once, where a channel takes 0 for that.
        Mix_PlayMusic(music, loop ? -1 : 1);
    }
}

void MixerAudioBackend::stopBackgroundMusic(bool releaseData)
{
    Mix_HaltMusic();
    if (releaseData && m_music) {
        Mix_FreeMusic(m_music);
        m_music = nullptr;
        m_musicFile.clear();
    }
}

void MixerAudioBackend::pauseBackgroundMusic()
{
    Mix_PauseMusic();
}

void MixerAudioBackend::resumeBackgroundMusic()
{
    Mix_ResumeMusic();
}

bool MixerAudioBackend::isBackgroundMusicPlaying() const
{
    // Paused music still counts as playing for SDL_mixer, hence the second test.
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

void MixerAudioBackend::pauseAll()
{
    pauseAllEffects();
    pauseBackgroundMusic();
}

void MixerAudioBackend::resumeAll()
{
    resumeAllEffects();
    resumeBackgroundMusic();
}

void MixerAudioBackend::setBackgroundMusicVolume(float volume)
{
    m_musicVolume = volume;
    Mix_VolumeMusic(MixerVolume(volume));
}

void MixerAudioBackend::setEffectsVolume(float volume)
{
    m_effectsVolume = volume;
    for (int channel = 0; channel < static_cast<int>(m_voices.size()); ++channel)
        ApplyVolume(channel);
}

// Clamping follows the multiplication, so a gain of 2 at effects volume 0.5 still plays at the
// full 128.
void MixerAudioBackend::ApplyVolume(int channel)
{
    Mix_Volume(channel, MixerVolume(m_voices[static_cast<std::size_t>(channel)].gain * m_effectsVolume));
}

} // namespace platform::desktop
