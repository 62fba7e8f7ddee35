/*
 * Parses a comma-separated script into steps and plays them by pushing SDL events, so they take
 * the same way through the event loop as a player's own. Advance() is called again and again with
 * the game time; it runs the current step through RunStep() and moves on through Next() when that
 * reports true. Start time, button sighting and held keys belong to the current step alone and are
 * reset between steps. Buttons are looked up afresh in the running scene at each call, so no node
 * pointer outlives a frame.
 */
#include "input/InputScript.h"

#include <SDL.h>

#include "Layers/AdsRetryLayer.h"
#include "Layers/TutorialLayer.h"
#include "Scene/SceneMainMenu.h"

#include "engine/device/GLView.h"
#include "engine/nodes/Scene.h"
#include "engine/time/Director.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace platform::desktop {

namespace {

constexpr float kButtonSettle = 0.7f;  // a new button pops in with a short scale animation
constexpr float kEndPageSettle = 1.2f; // the end page's buttons fly out of the play button's place first
// Seconds a step waits for its button before it is skipped with a message.
constexpr float kGiveUp = 30.0f;

bool ParseSeconds(const std::string& text, float& seconds)
{
    char* end = nullptr;
    seconds = std::strtof(text.c_str(), &end);
    // The number must fill the whole text, so "1.5s" fails; empty text needs its own test because
    // there the end pointer also matches. The range turns away infinity, and NaN fails both
    // comparisons. Tap coordinates pass through here too.
    return !text.empty() && end == text.c_str() + text.size() && seconds >= 0.0f && seconds < 1e6f;
}

/// Shown means in the running scene with it and every ancestor visible.
bool IsShown(const engine::Node* node)
{
    // Null counts as not shown, so callers can pass a button that does not exist yet.
    if (!node || !node->isRunning())
        return false;
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

Bramblewick::SceneMainMenu* GameScene()
{
    // Null while no scene runs or another kind of scene does.
    return dynamic_cast<Bramblewick::SceneMainMenu*>(engine::Director::getInstance()->getRunningScene());
}

void PushMouse(Uint32 type, const engine::Vec2& at)
{
    // Zeroing leaves `which` at 0, not SDL_TOUCH_MOUSEID, so InputRouter takes the click for a
    // real mouse. SDL copies the event into its queue, so a local one is enough.
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(at.x);
    event.button.y = static_cast<Sint32>(at.y);
    SDL_PushEvent(&event);
}

void PushClick(const engine::Vec2& at)
{
    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    PushMouse(SDL_MOUSEBUTTONUP, at);
}

void PushKey(SDL_Keycode key, bool down)
{
    // `repeat` stays 0 here; InputRouter would drop the key otherwise.
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
}

/// The window point over the centre of a node.
engine::Vec2 WindowPointOf(const engine::Node& node, const ScreenFit& fit)
{
    // Goes from the node's own space to the world, then to screen pixels, then through the fit to
    // the window, the space mouse events are in.
    const engine::Size size = node.getContentSize();
    const engine::Vec2 world = node.convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    const engine::Vec2 screen = engine::Director::getInstance()->getOpenGLView()->convertPointsToScreen(world);
    return fit.ToOutput(screen.x, screen.y);
}

} // namespace

const std::vector<InputScript::Rule>& InputScript::Rules()
{
    static const std::vector<Rule> rules = {
        {"play", Kind::Play, Argument::None, "press the play button once it is shown (on the title or the end page)"},
        {"tutorial", Kind::Tutorial, Argument::None,
         "close the tutorial once its close button is shown; nothing when there is none"},
        {"refuse", Kind::Refuse, Argument::None, "refuse the continue page"},
        {"shop", Kind::Shop, Argument::None, "open the costume shop from the end page"},
        {"book", Kind::Book, Argument::None, "open the love book from the end page"},
        {"scene", Kind::Scene, Argument::None, "press the end page's day and night button"},
        {"pause", Kind::Pause, Argument::None, "press the pause button of a run"},
        {"wait", Kind::Wait, Argument::Seconds, "do nothing for S seconds of game time"},
        {"left", Kind::Left, Argument::Seconds, "hold the left half (the left arrow key) for S seconds"},
        {"right", Kind::Right, Argument::Seconds, "hold the right half for S seconds"},
        {"both", Kind::Both, Argument::Seconds, "hold both halves for S seconds"},
        {"back", Kind::Back, Argument::None, "press the back key (Escape)"},
        {"tap", Kind::Tap, Argument::Point, "click at screen pixel X, Y"},
        {"quit", Kind::Quit, Argument::None, "close the window: the game shuts down and saves"},
    };
    return rules;
}

std::vector<InputScript::StepForm> InputScript::KnownSteps()
{
    std::vector<StepForm> steps;
    for (const Rule& rule : Rules()) {
        const char* argument = rule.argument == Argument::Seconds ? ":S"
                               : rule.argument == Argument::Point ? ":X:Y"
                                                                  : "";
        steps.push_back({std::string(rule.name) + argument, rule.what});
    }
    return steps;
}

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error)
{
    InputScript script;
    std::stringstream steps(text);
    std::string word;
    // Empty text gives a script that is finished from the start, and a trailing comma adds
    // nothing, but an empty word between two commas is an error. Spaces are not trimmed: in "play,
    // back" the second name is " back" and is not found.
    while (std::getline(steps, word, ',')) {
        // "tap:120:300" splits into "tap" and "120:300" at the first colon; without a colon the
        // whole word is the name.
        const std::size_t colon = word.find(':');
        const std::string name = word.substr(0, colon);
        const std::string argument = colon == std::string::npos ? "" : word.substr(colon + 1);
        const auto rule =
            std::find_if(Rules().begin(), Rules().end(), [&](const Rule& known) { return name == known.name; });
        Step step;
        bool ok = rule != Rules().end();
        if (ok) {
            step.kind = rule->kind;
            switch (rule->argument) {
            case Argument::None:
                ok = argument.empty();
                break;
            case Argument::Seconds:
                ok = ParseSeconds(argument, step.seconds);
                break;
            case Argument::Point: {
                // "120:300" splits at index 3 into x 120 and y 300. A third number fails, since
                // "300:5" does not parse as one.
                const std::size_t second = argument.find(':');
                ok = second != std::string::npos && ParseSeconds(argument.substr(0, second), step.x) &&
                     ParseSeconds(argument.substr(second + 1), step.y);
                break;
            }
            }
        }
        // One bad step rejects the whole script, so a script never runs in part.
        if (!ok) {
            std::string known;
            for (const StepForm& form : KnownSteps())
                known += (known.empty() ? "" : ", ") + form.written;
            error = "unknown script step '" + word + "' (steps: " + known + ")";
            return std::nullopt;
        }
        script.m_steps.push_back(step);
    }
    return script;
}

void InputScript::Advance(float gameTime, const ScreenFit& fit)
{
    // Several steps may finish in one call. Each starts at the time of the call that reaches it,
    // not at the exact end of the one before: with calls every 0.4 s, "wait:1,wait:1" ends its
    // first wait at 1.2 and its second at 2.4.
    while (!IsFinished()) {
        if (m_stepStart < 0.0f)
            m_stepStart = gameTime;
        if (!RunStep(m_steps[m_current], gameTime - m_stepStart, fit))
            return;
        Next();
    }
}

void InputScript::Next()
{
    ++m_current;
    // Negative means not started or not seen, which relies on game time never being negative. A
    // stale m_shownSince would be measured against the new step's clock, and a stale m_holding
    // would keep the next hold from pressing its keys.
    m_stepStart = -1.0f;
    m_shownSince = -1.0f;
    m_holding = false;
}

bool InputScript::RunStep(const Step& step, float elapsed, const ScreenFit& fit)
{
    switch (step.kind) {
    case Kind::Wait:
        return elapsed >= step.seconds;
    case Kind::Play:
    case Kind::Tutorial:
    case Kind::Refuse:
    case Kind::Shop:
    case Kind::Book:
    case Kind::Scene:
    case Kind::Pause: {
        Bramblewick::SceneMainMenu* scene = GameScene();
        const engine::Node* button = nullptr;
        if (scene && step.kind == Kind::Tutorial) {
            const Bramblewick::TutorialLayer* tutorial = nullptr;
            for (engine::Node* child : scene->getChildren())
                if (auto* layer = dynamic_cast<Bramblewick::TutorialLayer*>(child))
                    tutorial = layer;
            // A tutorial gets one second to appear before the step counts as done. If the game
            // scene itself is missing, the step waits up to kGiveUp instead.
            if (!tutorial)
                return elapsed >= 1.0f; // no tutorial this time
            button = tutorial->getCloseButton();
        } else if (scene && step.kind == Kind::Refuse) {
            for (engine::Node* child : scene->getChildren())
                if (auto* page = dynamic_cast<Bramblewick::AdsRetryLayer*>(child))
                    button = page->getCancelButton();
        } else if (scene) {
            button = step.kind == Kind::Play    ? scene->getPlayButton()
                     : step.kind == Kind::Shop  ? scene->getClothesButton()
                     : step.kind == Kind::Book  ? scene->getLoveBookButton()
                     : step.kind == Kind::Scene ? scene->getSceneButton()
                                                : scene->getPauseButton();
        }
        if (!IsShown(button)) {
            // A button that hides again starts its settling time over.
            m_shownSince = -1.0f;
            if (elapsed >= kGiveUp) {
                std::fprintf(stderr, "pondlight: script: no button to press for step %zu\n", m_current + 1);
                // Counts as done, so a missing button delays the script but cannot stop it.
                return true;
            }
            return false;
        }
        if (m_shownSince < 0.0f)
            m_shownSince = elapsed;
        // Play exists on two pages; having a clothes button selects the longer wait. A title play
        // button first seen 2.0 s into the step is clicked at the first call from 2.7 s on, an end
        // page button from 3.2 s.
        const bool endPage = step.kind == Kind::Shop || step.kind == Kind::Book || step.kind == Kind::Scene ||
                             (step.kind == Kind::Play && scene->getClothesButton());
        if (elapsed - m_shownSince < (endPage ? kEndPageSettle : kButtonSettle))
            return false;
        // The place is worked out at the moment of the click, so a button that moved while
        // settling is still hit.
        PushClick(WindowPointOf(*button, fit));
        return true;
    }
    case Kind::Left:
    case Kind::Right:
    case Kind::Both: {
        // Both is neither Left nor Right, so it sets both flags.
        const bool left = step.kind != Kind::Right, right = step.kind != Kind::Left;
        // Keys go down once, on the step's first call, and come up on the first call at or past
        // its length; a hold of 0 seconds does both in the same call.
        if (!m_holding) {
            m_holding = true;
            if (left)
                PushKey(SDLK_LEFT, true);
            if (right)
                PushKey(SDLK_RIGHT, true);
        }
        if (elapsed < step.seconds)
            return false;
        if (left)
            PushKey(SDLK_LEFT, false);
        if (right)
            PushKey(SDLK_RIGHT, false);
        return true;
    }
    case Kind::Back:
        PushKey(SDLK_ESCAPE, true);
        PushKey(SDLK_ESCAPE, false);
        return true;
    case Kind::Tap:
        // Step coordinates are device screen pixels, so the fit has to turn them into window ones.
        PushClick(fit.ToOutput(step.x, step.y));
        return true;
    case Kind::Quit: {
        // The event only joins the queue; the game closes when InputRouter::Handle() meets it and
        // returns false.
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
        return true;
    }
    }
    return true;
}

} // namespace platform::desktop
