// The day tune: C major, 96 beats a minute, eight bars of four (20 s); a plucked melody over rippling chords.
// The night tune: A minor, 72 beats a minute, eight bars of three (20 s); a soft melody over held chords.
// Both end their last bar with a rest, so the seam falls where the music breathes.
#include "Tune.h"

#include <stdexcept>

namespace assetgen {
namespace {

struct Step {
    int midi; ///< 0: a rest
    double beats;
};

/// Lays the steps one after the other from `beat`.
void phrase(Tune& tune, const Voice& voice, double beat, std::initializer_list<Step> steps)
{
    for (const Step& step : steps) {
        if (step.midi > 0)
            tune.notes.push_back(TuneNote{beat, step.beats, step.midi, &voice});
        beat += step.beats;
    }
}

// MIDI note numbers
constexpr int E2 = 40, F2 = 41, G2 = 43, A2 = 45, C3 = 48, F3 = 53, G3 = 55, A3 = 57, B3 = 59;
constexpr int C4 = 60, D4 = 62, E4 = 64, F4 = 65, Gs4 = 68, G4 = 67, A4 = 69, B4 = 71;
constexpr int C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83, C6 = 84;

const Voice kDayLead{0.55, 0.15, 0.6, 0.006, 2.2, 0.08};
const Voice kDayRipple{0.16, 0.3, 0.0, 0.004, 5.0, 0.06};
const Voice kDayBass{0.42, 0.25, 0.0, 0.008, 1.2, 0.09};
const Voice kNightLead{0.5, 0.1, 0.0, 0.05, 0.7, 0.3};
const Voice kNightPad{0.12, 0.05, 0.0, 0.25, 0.3, 0.5};
const Voice kNightBass{0.35, 0.15, 0.0, 0.03, 0.8, 0.3};

/// A chord's notes from its root up, a third and a fifth (and the octave for ripples).
struct Chord {
    int low, mid, high;
};

Tune dayTune()
{
    Tune tune{96, 32, 0.3125, 0.18, {}};
    phrase(tune, kDayLead, 0, {{E5, 1},   {G5, 0.5}, {E5, 0.5}, {C5, 1},   {G5, 1},            // C
                               {D5, 1},   {B4, 0.5}, {D5, 0.5}, {G5, 1.5}, {0, 0.5},           // G
                               {C5, 0.5}, {E5, 0.5}, {A5, 1},   {G5, 0.5}, {E5, 0.5}, {C5, 1}, // Am
                               {F5, 1.5}, {E5, 0.5}, {D5, 1},   {C5, 1},                       // F
                               {E5, 0.5}, {F5, 0.5}, {G5, 1},   {C6, 1},   {G5, 1},            // C
                               {B5, 0.5}, {A5, 0.5}, {G5, 1},   {D5, 1},   {G5, 1},            // G
                               {A5, 1},   {F5, 1},   {G5, 0.5}, {F5, 0.5}, {D5, 1},            // F G
                               {C5, 1},   {E5, 0.5}, {G5, 0.5}, {C6, 1},   {0, 1}});           // C, and breathe
    const Chord chords[] = {{C4, E4, G4}, {G3, B3, D4}, {A3, C4, E4}, {F3, A3, C4},
                            {C4, E4, G4}, {G3, B3, D4}, {F3, A3, C4}, {C4, E4, G4}};
    const int roots[] = {C3, G2, A2, F2, C3, G2, F2, C3};
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& c = chords[bar];
        const double at = bar * 4.0;
        if (bar == 6) { // F then G
            phrase(tune, kDayRipple, at, {{F3, 0.5}, {C4, 0.5}, {A3, 0.5}, {C4, 0.5}});
            phrase(tune, kDayRipple, at + 2, {{G3, 0.5}, {D4, 0.5}, {B3, 0.5}, {D4, 0.5}});
            phrase(tune, kDayBass, at, {{F2, 2}, {G2, 2}});
        } else if (bar == 7) {
            phrase(tune, kDayRipple, at, {{c.low, 0.5}, {c.high, 0.5}, {c.mid, 0.5}, {c.high, 0.5}, {c.low + 12, 1}});
            phrase(tune, kDayBass, at, {{roots[bar], 2}, {roots[bar] + 7, 1}});
        } else {
            phrase(tune, kDayRipple, at,
                   {{c.low, 0.5},
                    {c.high, 0.5},
                    {c.mid, 0.5},
                    {c.high, 0.5},
                    {c.low + 12, 0.5},
                    {c.high, 0.5},
                    {c.mid, 0.5},
                    {c.high, 0.5}});
            phrase(tune, kDayBass, at, {{roots[bar], 1.5}, {roots[bar], 0.5}, {roots[bar] + 7, 2}});
        }
    }
    return tune;
}

Tune nightTune()
{
    Tune tune{72, 24, 0.4167, 0.25, {}};
    phrase(tune, kNightLead, 0,
           {{E5, 2},
            {C5, 1}, // Am
            {A4, 2},
            {C5, 1}, // F
            {G4, 1.5},
            {A4, 0.5},
            {C5, 1}, // C
            {D5, 3}, // G
            {E5, 1},
            {A5, 1.5},
            {G5, 0.5}, // Am
            {F5, 2},
            {E5, 1}, // F
            {D5, 1},
            {B4, 1},
            {Gs4, 1}, // E
            {A4, 2},
            {0, 1}}); // Am, and breathe
    const Chord chords[] = {{A3, C4, E4}, {F3, A3, C4}, {G3, C4, E4},       {G3, B3, D4},
                            {A3, C4, E4}, {F3, A3, C4}, {Gs4 - 12, B3, E4}, {A3, C4, E4}};
    const int roots[] = {A2, F2, C3, G2, A2, F2, E2, A2};
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& c = chords[bar];
        const double at = bar * 3.0;
        const double held = bar == 7 ? 2.0 : 3.0;
        for (int note : {c.low, c.mid, c.high})
            tune.notes.push_back(TuneNote{at, held, note, &kNightPad});
        phrase(tune, kNightBass, at, {{roots[bar], held}});
    }
    return tune;
}

} // namespace

Tune tuneNamed(const std::string& name)
{
    if (name == "day")
        return dayTune();
    if (name == "night")
        return nightTune();
    throw std::runtime_error("no tune named '" + name + "'");
}

} // namespace assetgen
