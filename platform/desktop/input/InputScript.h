#pragma once

#include "ScreenFit.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::desktop {

/// A scripted player for demos, screenshots and window tests: steps run one after another in game time and
/// act only as a player would, through window events (clicks and keys) pushed into SDL's queue.
///
/// Steps, separated by commas: `play` (click the play button once it is shown and has grown), `tutorial`
/// (close the tutorial once its close button is shown; nothing when there is none), `refuse` (refuse the
/// continue page), `shop`, `book`, `scene` (the end page's costume shop, love book and day/night buttons),
/// `pause` (the pause button of a run), each once its button is shown, `wait:S`, `left:S`,
/// `right:S`, `both:S` (hold the arrow keys S seconds), `back` (Escape), `tap:X:Y` (a click at screen pixel
/// X, Y), `quit` (close the window).
class InputScript {
public:
    /// The script of `text`; none, with `error` set, when it does not parse.
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);

    /// Pushes the events that are due at `gameTime` seconds; `fit` places the device screen in the window.
    void Advance(float gameTime, const ScreenFit& fit);
    bool IsFinished() const { return m_current >= m_steps.size(); }

private:
    enum class Kind { Play, Tutorial, Refuse, Shop, Book, Scene, Pause, Wait, Left, Right, Both, Back, Tap, Quit };
    struct Step {
        Kind kind = Kind::Wait;
        float seconds = 0.0f;
        float x = 0.0f;
        float y = 0.0f;
    };

    /// True when the step is done.
    bool RunStep(const Step& step, float elapsed, const ScreenFit& fit);
    void Next();

    std::vector<Step> m_steps;
    std::size_t m_current = 0;
    float m_stepStart = -1.0f;
    float m_shownSince = -1.0f; ///< when the awaited button was first seen shown
    bool m_holding = false;
};

} // namespace platform::desktop
