/*
 * Plays the game one frame at a time by sharing its input between the auto-player and random taps.
 * Each frame first updates the counters from the scene, then decides who has the fingers, lets
 * that one act, perhaps sends the game to the background, and finally steps the game. During an
 * unpaused run the auto-player has the fingers; otherwise they change hands at random. The random
 * choices all draw from m_random, so one more or one fewer draw changes the rest of a seeded
 * session.
 */
#include "ScriptedPlayer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "Layers/ExitGameLayer.h"
#include "Scene/SceneMainMenu.h"
#include "bot/AutoPlayer.h"
#include "bot/BotSkill.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/nodes/Scene.h"
#include "engine/time/Director.h"
#include "engine/time/FrameTime.h"
#include "engine/ui/Button.h"
#include "support/HeadlessGame.h"

using Bramblewick::SceneMainMenu;

namespace Reliability {

namespace {

constexpr int kFingerTap = 8; // the auto-player's fingers have ids of their own

std::string ClassName(const engine::Node& node)
{
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 && name ? name.get() : typeid(node).name();
    // Only the part after the last "::" is kept, so Bramblewick::ExitGameLayer becomes
    // "ExitGameLayer", the form in which overlays are counted.
    const auto colon = text.rfind("::");
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

const Bramblewick::ExitGameLayer* ExitPromptAround(const engine::Node* node)
{
    for (; node; node = node->getParent()) {
        if (auto* prompt = dynamic_cast<const Bramblewick::ExitGameLayer*>(node))
            return prompt;
    }
    return nullptr;
}

/// The buttons a player could press now. While the exit prompt is up that is its "no" button only: this
/// player never leaves the game.
void CollectButtons(engine::Node* node, std::vector<engine::ui::Button*>& out, std::vector<engine::ui::Button*>& stay)
{
    // A hidden node hides its whole subtree, so its children are not searched either.
    if (!node->isVisible())
        return;
    if (auto* button = dynamic_cast<engine::ui::Button*>(node)) {
        if (button->isEnabled() && button->isTouchEnabled() && button->isVisibleInTree()) {
            if (!ExitPromptAround(button))
                out.push_back(button);
            else if (button->getNormalFile().find("Btn_no") != std::string::npos)
                stay.push_back(button);
        }
    }
    for (engine::Node* child : node->getChildren())
        CollectButtons(child, out, stay);
}

bool InRun(SceneMainMenu& scene)
{
    return scene.GetRunPhase().has_value();
}

} // namespace

ScriptedPlayer::ScriptedPlayer(std::uint32_t seed, double skill) : m_random(seed), m_skill(skill)
{
    newGame();
}

ScriptedPlayer::~ScriptedPlayer() = default;

// Only what describes the previous game is reset. The totals of runs, trips, days and overlays go
// on across launches, and m_random is not reseeded, so each new auto-player gets the next draw as
// its seed.
void ScriptedPlayer::newGame()
{
    m_bot = std::make_unique<PondlightBot::AutoPlayer>(PondlightBot::BotSkill::FromLevel(m_skill), m_random());
    m_botHasTheFingers = false;
    m_wasEnded = false;
    m_lastCostumes = -1;
    m_idleFrames = 0;
    m_overlayShown.clear();
}

void ScriptedPlayer::playFrame(HeadlessGame& game)
{
    auto* scene = dynamic_cast<SceneMainMenu*>(game.runningScene());
    if (scene) {
        noteOverlays(game);
        const bool ended = scene->GetFsm()->IsCurrentState(&SceneMainMenu::End_State);
        // Counts the step into the end state, not the frames spent there, so an end page shown for
        // 300 frames is one run.
        if (ended && !m_wasEnded)
            ++m_runsEnded;
        m_wasEnded = ended;

        // Packs both indices into one number to compare: 5 and 4 give 504. Two different pairs
        // can't collide while the second index stays from 0 to 99.
        const int costumes = Bramblewick::MainCharacter::Singleton()->getSkShowIndex() * 100 +
                             Bramblewick::MainCharacter::Singleton()->getMhShowIndex();
        // -1 means no costume was seen yet in this game, so the first frame after newGame() never
        // counts as a change.
        if (m_lastCostumes >= 0 && costumes != m_lastCostumes)
            ++m_costumeChanges;
        m_lastCostumes = costumes;

        // Between runs this player browses at random about half of the time; the auto-player has the rest.
        const bool running = InRun(*scene) && !scene->getIsPaused();
        // Set on each running frame, so a run that starts while this player is browsing goes to
        // the auto-player at once.
        if (running) {
            m_botHasTheFingers = true;
            pauseNowAndThen(game);
        } else if (!scene->getIsExiting() && chance(1.0 / 240)) {
            // The exit prompt (opened by this player's back key) is answered by this player: the auto-player's
            // holding fingers would land on its buttons.
            m_botHasTheFingers = !m_botHasTheFingers;
            // Fingers the auto-player still holds down must be lifted here, because BeforeFrame is
            // not called again until it gets them back.
            if (!m_botHasTheFingers)
                m_bot->LetGo();
        }
        if (m_botHasTheFingers)
            m_bot->BeforeFrame(scene, engine::kFrameTime);
        else
            useScreen(game);

        if (chance(1.0 / 1500)) {
            game.enterBackground();
            // Now and then the player comes back the next day: a new daily spin of the wheel.
            if (chance(0.3)) {
                // The clock moves while the game is in the background, so the new day is already
                // there when it returns to the foreground.
                engine::Device::getInstance()->getClock()->advance(24.0 * 60.0 * 60.0);
                ++m_days;
            }
            game.enterForeground();
            ++m_trips;
        }
    }
    // Stepped even when the running scene is not a SceneMainMenu; then the frame passes without
    // input or counting.
    game.frame();
}

void ScriptedPlayer::pauseNowAndThen(HeadlessGame& game)
{
    if (!chance(1.0 / 900))
        return;
    // Not checked for null: playFrame calls this only after the same cast succeeded.
    auto* scene = dynamic_cast<SceneMainMenu*>(game.runningScene());
    if (engine::ui::Button* pause = scene->getPauseButton()) {
        const engine::Size size = pause->getContentSize();
        const engine::Vec2 at = pause->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        game.touchDown(kFingerTap, at);
        game.touchUp(kFingerTap, at);
    }
}

void ScriptedPlayer::useScreen(HeadlessGame& game)
{
    // A person looks for a moment before tapping.
    if (++m_idleFrames < 20 || !chance(0.1))
        return;
    // Restarts the wait, so two actions are at least 20 browsing frames apart. From the 20th on,
    // each frame has a one in ten chance to act.
    m_idleFrames = 0;
    if (chance(0.03)) {
        game.backKey();
        return;
    }
    std::vector<engine::ui::Button*> buttons;
    std::vector<engine::ui::Button*> stay;
    CollectButtons(game.runningScene(), buttons, stay);
    // With the exit prompt up, its "no" button replaces the whole choice, so buttons behind the
    // prompt are not tapped.
    if (!stay.empty())
        buttons = stay;
    // Must come before the draw: with an empty list, size() - 1 would wrap to a huge index.
    if (buttons.empty())
        return;
    engine::ui::Button* button = buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(m_random)];
    const engine::Size size = button->getContentSize();
    // The button's middle goes through its world transform, so the tap lands on it whatever its
    // scale or parent's position.
    const engine::Vec2 at = button->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    game.touchDown(kFingerTap, at);
    game.touchUp(kFingerTap, at);
}

std::string ScriptedPlayer::describeScreen(HeadlessGame& game) const
{
    std::string text = "layers:";
    for (engine::Node* child : game.runningScene()->getChildren()) {
        if (dynamic_cast<engine::Layer*>(child))
            text += " " + ClassName(*child);
    }
    std::vector<engine::ui::Button*> buttons;
    std::vector<engine::ui::Button*> stay;
    CollectButtons(game.runningScene(), buttons, stay);
    text += "; buttons:";
    for (engine::ui::Button* button : buttons)
        text += " " + button->getNormalFile() + "@" + std::to_string(button->getScale());
    for (engine::ui::Button* button : stay)
        text += " " + button->getNormalFile();
    auto* scene = dynamic_cast<SceneMainMenu*>(game.runningScene());
    text += scene && scene->getIsPaused() ? "; paused" : "";
    text += m_botHasTheFingers ? "; the auto-player has the fingers" : "";
    engine::Director* director = engine::Director::getInstance();
    text += director->isAnimating() ? "" : "; the frame loop is stopped";
    text += director->isPaused() ? "; the director is paused" : "";
    text += scene && InRun(*scene) ? "; in a run" : "";
    text += scene && scene->getIsExiting() ? "; exiting" : "";
    return text;
}

// Compares the layers directly under the scene with those of the previous frame and counts the
// names that are new. Two layers of one class share a name and count as one opening; a layer
// closed and reopened between two calls is not noticed.
void ScriptedPlayer::noteOverlays(HeadlessGame& game)
{
    std::map<std::string, bool> shown;
    for (engine::Node* child : game.runningScene()->getChildren()) {
        if (dynamic_cast<engine::Layer*>(child))
            shown[ClassName(*child)] = true;
    }
    for (const auto& [name, isShown] : shown) {
        // operator[] adds a missing name as false, which makes an unseen layer count as just
        // opened.
        if (!m_overlayShown[name])
            ++m_overlaysOpened[name];
    }
    m_overlayShown = std::move(shown);
}

} // namespace Reliability
