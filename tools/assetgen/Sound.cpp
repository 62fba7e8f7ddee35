#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>

namespace assetgen {
namespace {

double oscillator(const std::string& wave, double phase, double noise)
{
    double cycle = phase - std::floor(phase);
    if (wave == "square")
        return cycle < 0.5 ? 1.0 : -1.0;
    if (wave == "triangle")
        return 4.0 * std::fabs(cycle - 0.5) - 1.0;
    if (wave == "noise")
        return noise;
    return std::sin(2 * M_PI * cycle);
}

void putLe(std::ofstream& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

} // namespace

std::vector<int16_t> synthesize(const SoundInfo& sound, unsigned seed)
{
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
        phase += freq / kSampleRate;
        double value = oscillator(sound.wave, phase, filtered * 2.5) * envelope * sound.volume;
        samples[i] = static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32000));
    }
    return samples;
}

void writeWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate)
{
    std::ofstream out(path, std::ios::binary);
    if (!out)
        throw std::runtime_error("cannot write " + path);
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    putLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLe(out, 16, 4); // PCM header size
    putLe(out, 1, 2);  // PCM
    putLe(out, 1, 2);  // mono
    putLe(out, sampleRate, 4);
    putLe(out, sampleRate * 2, 4); // bytes per second
    putLe(out, 2, 2);              // block align
    putLe(out, 16, 2);             // bits per sample
    out.write("data", 4);
    putLe(out, dataBytes, 4);
    for (int16_t s : samples)
        putLe(out, static_cast<uint16_t>(s), 2);
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace assetgen
