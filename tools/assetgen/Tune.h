// The two background tunes, day and night: a melody over chords and a bass, written as notes on a beat grid.
// They are rendered as loops: a note that rings past the last beat sounds on at the first, so the samples
// repeat without a seam.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

/// How a part sounds: its tone colour and the shape of each note's loudness.
struct Voice {
    double level = 1.0;
    double overtone = 0.0; ///< share of the second harmonic
    double triangle = 0.0; ///< share of a triangle wave in place of the sine
    double attack = 0.01;  ///< seconds to full loudness
    double decay = 1.0;    ///< exponential fall per second while held
    double release = 0.1;  ///< seconds to silence after the note ends
};

struct TuneNote {
    double beat = 0;  ///< from the start of the loop
    double beats = 1; ///< length
    int midi = 60;    ///< pitch, 69 = A 440 Hz
    const Voice* voice = nullptr;
};

struct Tune {
    double beatsPerMinute = 120;
    double beats = 32;      ///< the loop's length
    double echoSeconds = 0; ///< delay of a soft echo, 0 for none
    double echoGain = 0;
    std::vector<TuneNote> notes;
};

/// "day" or "night"; throws std::runtime_error for other names.
Tune tuneNamed(const std::string& name);

/// The loop's samples, scaled so that its loudest sample is `peak` (0..1) of full scale.
std::vector<int16_t> renderTune(const Tune& tune, int sampleRate, double peak);

} // namespace assetgen
