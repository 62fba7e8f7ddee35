/*
 * Turns a catalogue sound into 16-bit samples and writes them out as MP3. A sound that names a
 * tune is rendered by renderTune and checked against its stated length; any other is built sample
 * by sample in synthesize, as an oscillator times an envelope times the volume. The random engine
 * is seeded afresh on each call, so the same description and seed give the same noise. A wrong
 * tune length or a failed output throws std::runtime_error.
 */
#include "Sound.h"

#include "Mp3Encoder.h"
#include "Tune.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>

namespace assetgen {
namespace {

// Maps a running phase, counted in cycles, to a wave value. Only the fraction counts: 2.25 reads
// as 0.25, where a square gives 1. An unknown wave name falls through to the plain sine.
double oscillator(const std::string& wave, double phase, double noise)
{
    double cycle = phase - std::floor(phase);
    if (wave == "square")
        return cycle < 0.5 ? 1.0 : -1.0;
    if (wave == "triangle")
        return 4.0 * std::fabs(cycle - 0.5) - 1.0;
    if (wave == "noise")
        return noise;
    if (wave == "bell") // a sine with its octaves: a chime that carries over the music
        return (std::sin(2 * M_PI * cycle) + 0.6 * std::sin(4 * M_PI * cycle) + 0.3 * std::sin(8 * M_PI * cycle)) / 1.6;
    return std::sin(2 * M_PI * cycle);
}

} // namespace

std::vector<int16_t> synthesize(const SoundInfo& sound, unsigned seed)
{
    // At least one sample, even for a zero duration; 0.5 s gives 11025.
    const int count = std::max(1, static_cast<int>(sound.duration * kSampleRate));
    std::vector<int16_t> samples(count);
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    const int notes = static_cast<int>(sound.notes.size());
    const double attack = 0.005 * kSampleRate;
    double phase = 0, filtered = 0;
    for (int i = 0; i < count; ++i) {
        double t = double(i) / count; // 0..1 over the sound
        double freq;
        double envelope;
        if (notes > 0) {
            // With 3 notes, t = 0.5 gives 1.5: note 1, half way through. The min keeps rounding
            // from indexing past the last note.
            int note = std::min(notes - 1, static_cast<int>(t * notes));
            double local = t * notes - note; // 0..1 within the note
            freq = sound.notes[note];
            envelope = std::min(1.0, local * count / notes / attack) * std::exp(-3.0 * local);
        } else {
            freq = sound.freqStart + (sound.freqEnd - sound.freqStart) * t;
            envelope = std::min(1.0, i / attack) * std::exp(-4.0 * t);
        }
        // fade the last few milliseconds out so that neither an end nor a loop clicks
        envelope *= std::min(1.0, (count - i) / attack);
        // noise is low-passed with a cut-off that follows the frequency sweep
        double alpha = std::clamp(freq / kSampleRate * 2 * M_PI, 0.01, 1.0);
        filtered += alpha * (white(engine) - filtered);
        // Adding up steps keeps the wave continuous while the frequency moves; frequency times
        // elapsed time would jump at a change of note.
        phase += freq / kSampleRate;
        double value = oscillator(sound.wave, phase, filtered * 2.5) * envelope * sound.volume;
        // The boosted noise can pass 1, so the clamp keeps the cast within 16 bits.
        samples[i] = static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32000));
    }
    return samples;
}

void writeSound(const std::string& path, const SoundInfo& sound, unsigned seed)
{
    std::vector<int16_t> samples;
    if (sound.tune.empty()) {
        samples = synthesize(sound, seed);
    } else {
        samples = renderTune(tuneNamed(sound.tune), kSampleRate, sound.volume);
        // The tolerance of 1 ms is about 22 samples, enough for the rounding of the loop length.
        if (std::fabs(double(samples.size()) / kSampleRate - sound.duration) > 0.001)
            throw std::runtime_error("the tune of " + path + " lasts " +
                                     std::to_string(double(samples.size()) / kSampleRate) + " s, not the catalogue's " +
                                     std::to_string(sound.duration) + " s");
    }
    const std::vector<unsigned char> stream = encodeMp3(samples, Mp3Settings{kSampleRate, sound.kbps, sound.loop});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(stream.data()), static_cast<std::streamsize>(stream.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace assetgen
