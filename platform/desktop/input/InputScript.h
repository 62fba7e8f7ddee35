#pragma once

#include "ScreenFit.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::desktop {

/// A scripted player for demos, screenshots and window tests: steps run one after another in game time and
/// act only as a player would, through window events (clicks and keys) pushed into SDL's queue. The steps are
/// separated by commas; KnownSteps() lists them (the help page shows that list).
class InputScript {
public:
    /// The script of `text`; none, with `error` set, when it does not parse.
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);

    /// A step as the help page lists it: how it is written ("wait:S") and what it does.
    struct StepForm {
        std::string written;
        std::string what;
    };
    /// Every step the parser knows, in the order the help page lists them.
    static std::vector<StepForm> KnownSteps();

    /// Pushes the events that are due at `gameTime` seconds; `fit` places the device screen in the window.
    void Advance(float gameTime, const ScreenFit& fit);
    bool IsFinished() const { return m_current >= m_steps.size(); }

private:
    enum class Kind { Play, Tutorial, Refuse, Shop, Book, Scene, Pause, Wait, Left, Right, Both, Back, Tap, Quit };
    enum class Argument { None, Seconds, Point };
    /// One known step: the parser reads it and the help page lists it from the same entry.
    struct Rule {
        const char* name;
        Kind kind;
        Argument argument;
        const char* what;
    };
    static const std::vector<Rule>& Rules();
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
