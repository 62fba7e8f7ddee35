/*
 * Mixes the notes of a tune into one loop of doubles and converts it to 16-bit samples at the end.
 * Each note is rendered into its own buffer as tone times envelope, then added at its beat by
 * addAround, which wraps whatever rings past the end. The echo is added only once all notes are
 * in, and the scale is found after that, because it depends on the loudest sum.
 */
#include "Tune.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Equal temperament: 12 semitones double the frequency, so 69 gives 440 Hz and 81 gives 880 Hz.
double frequency(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

double tone(const Voice& voice, double phase)
{
    const double cycle = phase - std::floor(phase);
    const double triangle = 4.0 * std::fabs(cycle - 0.5) - 1.0;
    const double sine = std::sin(2 * M_PI * cycle);
    const double base = voice.triangle * triangle + (1 - voice.triangle) * sine;
    return base + voice.overtone * std::sin(4 * M_PI * cycle);
}

/// Loudness `t` seconds into a note held `held` seconds: it rises, falls while held, then fades to silence.
double envelope(const Voice& voice, double t, double held)
{
    // The decay runs from the note's start, through the attack as well. The release begins at
    // sustained(held), so even a note shorter than its attack fades without a jump; half way
    // through the release the squared fade leaves a quarter.
    auto sustained = [&](double at) { return std::min(1.0, at / voice.attack) * std::exp(-voice.decay * at); };
    if (t < held)
        return sustained(t);
    const double fade = 1.0 - (t - held) / voice.release;
    return fade > 0 ? sustained(held) * fade * fade : 0.0;
}

/// Adds `source` onto `loop` starting at `start`, wrapping past the end.
void addAround(std::vector<double>& loop, long start, const std::vector<double>& source, double gain)
{
    // In a loop of 441000 samples, a start of 440000 puts sample 1500 at index 500. Adding count
    // before the second remainder keeps a negative start in range too.
    const long count = static_cast<long>(loop.size());
    for (std::size_t i = 0; i < source.size(); ++i)
        loop[static_cast<std::size_t>(((start + static_cast<long>(i)) % count + count) % count)] += gain * source[i];
}

} // namespace

std::vector<int16_t> renderTune(const Tune& tune, int sampleRate, double peak)
{
    const double secondsPerBeat = 60.0 / tune.beatsPerMinute;
    const long count = std::lround(tune.beats * secondsPerBeat * sampleRate);
    std::vector<double> loop(static_cast<std::size_t>(count), 0.0);
    for (const TuneNote& note : tune.notes) {
        // The pointer is null by default, so each note must have been given a voice that outlives
        // the rendering.
        const Voice& voice = *note.voice;
        const double held = note.beats * secondsPerBeat;
        const double step = frequency(note.midi) / sampleRate;
        std::vector<double> sound(static_cast<std::size_t>(std::ceil((held + voice.release) * sampleRate)));
        for (std::size_t i = 0; i < sound.size(); ++i)
            sound[i] = voice.level * envelope(voice, double(i) / sampleRate, held) * tone(voice, step * double(i));
        addAround(loop, std::lround(note.beat * secondsPerBeat * sampleRate), sound, 1.0);
    }
    if (tune.echoGain > 0) {
        // A few fading repeats, wrapped like the notes, so the echo of the last bar sounds in the first.
        const std::vector<double> dry = loop;
        const long delay = std::lround(tune.echoSeconds * sampleRate);
        // The repeats copy the dry mix, not each other, so the gains are plain powers: 0.18 gives
        // 0.18, 0.0324 and so on.
        double gain = tune.echoGain;
        for (int repeat = 1; repeat <= 4; ++repeat, gain *= tune.echoGain)
            addAround(loop, delay * repeat, dry, gain);
    }
    double loudest = 0;
    for (double value : loop)
        loudest = std::max(loudest, std::fabs(value));
    // A silent loop gets scale 0 instead of a division by zero. A peak above 1 would overflow the
    // 16-bit samples.
    const double scale = loudest > 0 ? peak * 32767.0 / loudest : 0.0;
    std::vector<int16_t> samples(loop.size());
    std::transform(loop.begin(), loop.end(), samples.begin(),
                   [&](double value) { return static_cast<int16_t>(std::lround(value * scale)); });
    return samples;
}

} // namespace assetgen
