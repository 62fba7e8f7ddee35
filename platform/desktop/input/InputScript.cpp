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
#include <iterator>
#include <sstream>

namespace platform::desktop {

namespace {

constexpr float kButtonSettle = 0.7f;  // a new button pops in with a short scale animation
constexpr float kEndPageSettle = 1.2f; // the end page's buttons fly out of the play button's place first
constexpr float kGiveUp = 30.0f;

bool ParseSeconds(const std::string& text, float& seconds)
{
    char* end = nullptr;
    seconds = std::strtof(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && seconds >= 0.0f && seconds < 1e6f;
}

/// Shown means in the running scene with it and every ancestor visible.
bool IsShown(const engine::Node* node)
{
    if (!node || !node->isRunning())
        return false;
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

Bramblewick::SceneMainMenu* GameScene()
{
    return dynamic_cast<Bramblewick::SceneMainMenu*>(engine::Director::getInstance()->getRunningScene());
}

void PushMouse(Uint32 type, const engine::Vec2& at)
{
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
    const engine::Size size = node.getContentSize();
    const engine::Vec2 world = node.convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    const engine::Vec2 screen = engine::Director::getInstance()->getOpenGLView()->convertPointsToScreen(world);
    return fit.ToOutput(screen.x, screen.y);
}

} // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error)
{
    InputScript script;
    std::stringstream steps(text);
    std::string word;
    while (std::getline(steps, word, ',')) {
        const std::size_t colon = word.find(':');
        const std::string name = word.substr(0, colon);
        const std::string argument = colon == std::string::npos ? "" : word.substr(colon + 1);
        Step step;
        bool ok = true;
        static const std::pair<const char*, Kind> presses[] = {
            {"play", Kind::Play},   {"tutorial", Kind::Tutorial}, {"refuse", Kind::Refuse},
            {"shop", Kind::Shop},   {"book", Kind::Book},         {"scene", Kind::Scene},
            {"pause", Kind::Pause}, {"back", Kind::Back},         {"quit", Kind::Quit}};
        const auto press = std::find_if(std::begin(presses), std::end(presses),
                                        [&](const auto& known) { return name == known.first; });
        if (press != std::end(presses)) {
            step.kind = press->second;
            ok = argument.empty();
        } else if (name == "wait" || name == "left" || name == "right" || name == "both") {
            step.kind = name == "wait"    ? Kind::Wait
                        : name == "left"  ? Kind::Left
                        : name == "right" ? Kind::Right
                                          : Kind::Both;
            ok = ParseSeconds(argument, step.seconds);
        } else if (name == "tap") {
            step.kind = Kind::Tap;
            const std::size_t second = argument.find(':');
            ok = second != std::string::npos && ParseSeconds(argument.substr(0, second), step.x) &&
                 ParseSeconds(argument.substr(second + 1), step.y);
        } else {
            ok = false;
        }
        if (!ok) {
            error = "unknown script step '" + word +
                    "' (steps: play, tutorial, wait:S, left:S, right:S, both:S, back, tap:X:Y, quit)";
            return std::nullopt;
        }
        script.m_steps.push_back(step);
    }
    return script;
}

void InputScript::Advance(float gameTime, const ScreenFit& fit)
{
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
            m_shownSince = -1.0f;
            if (elapsed >= kGiveUp) {
                std::fprintf(stderr, "pondlight: script: no button to press for step %zu\n", m_current + 1);
                return true;
            }
            return false;
        }
        if (m_shownSince < 0.0f)
            m_shownSince = elapsed;
        const bool endPage = step.kind == Kind::Shop || step.kind == Kind::Book || step.kind == Kind::Scene ||
                             (step.kind == Kind::Play && scene->getClothesButton());
        if (elapsed - m_shownSince < (endPage ? kEndPageSettle : kButtonSettle))
            return false;
        PushClick(WindowPointOf(*button, fit));
        return true;
    }
    case Kind::Left:
    case Kind::Right:
    case Kind::Both: {
        const bool left = step.kind != Kind::Right, right = step.kind != Kind::Left;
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
        PushClick(fit.ToOutput(step.x, step.y));
        return true;
    case Kind::Quit: {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
        return true;
    }
    }
    return true;
}

} // namespace platform::desktop
