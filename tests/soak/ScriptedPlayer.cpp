#include "ScriptedPlayer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameObject/GameObjectManager/GameObjectManager.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "support/HeadlessGame.h"
#include "Layers/ExitGameLayer.h"
#include "Scene/SceneMainMenu.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"

using Bramblewick::SceneMainMenu;

namespace Reliability {

namespace {

constexpr int kFingerHold = 7;
constexpr int kFingerTap = 8;

std::string ClassName(const engine::Node& node)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 && name ? name.get() : typeid(node).name();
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
    auto* fsm = scene.GetFsm();
    return fsm->IsCurrentState(&SceneMainMenu::Run_Easy_State) || fsm->IsCurrentState(&SceneMainMenu::Run_Normal_State)
        || fsm->IsCurrentState(&SceneMainMenu::Run_HarderThanNormal_State)
        || fsm->IsCurrentState(&SceneMainMenu::Run_Crazy_State) || fsm->IsCurrentState(&SceneMainMenu::Run_Happy_State);
}

} // namespace

void ScriptedPlayer::newGame()
{
    m_heldSide = 0;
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
        if (ended && !m_wasEnded)
            ++m_runsEnded;
        m_wasEnded = ended;

        const int costumes = Bramblewick::MainCharacter::Singleton()->getSkShowIndex() * 100
            + Bramblewick::MainCharacter::Singleton()->getMhShowIndex();
        if (m_lastCostumes >= 0 && costumes != m_lastCostumes)
            ++m_costumeChanges;
        m_lastCostumes = costumes;

        if (InRun(*scene) && !scene->getIsPaused())
            playRun(game);
        else
            useScreen(game);

        if (chance(1.0 / 1500)) {
            game.enterBackground();
            // Now and then the player comes back the next day: a new daily spin of the wheel.
            if (chance(0.3)) {
                engine::Device::getInstance()->getClock()->advance(24.0 * 60.0 * 60.0);
                ++m_days;
            }
            game.enterForeground();
            ++m_trips;
        }
    }
    game.frame();
}

void ScriptedPlayer::playRun(HeadlessGame& game)
{
    m_idleFrames = 0;
    Bramblewick::GameObjectManager::GameObjectList items;
    Bramblewick::GameObjectManager::Singleton()->GetGameObjectList(Bramblewick::GAMEOBJECT_TYPE_DROP_ITEM, items);
    const engine::Vec2 centre(game.width() * 0.5f, game.height() * 0.5f);
    const Bramblewick::PhysicsDropCube* lowest = nullptr;
    for (Bramblewick::GameObject* object : items) {
        auto* item = dynamic_cast<Bramblewick::PhysicsDropCube*>(object);
        if (item && item->GetDetailTypeIndex() != Bramblewick::DROP_ITEM_TYPE_FIREBALL
            && (!lowest || item->getPosition().y < lowest->getPosition().y))
            lowest = item;
    }
    int side = 0;
    if (lowest && lowest->getPosition().y < game.height() * 0.6f)
        side = lowest->getPosition().x < centre.x ? -1 : 1;
    if (chance(0.02))
        side = -side; // a slip of the finger
    if (side != m_heldSide) {
        const engine::Vec2 left(game.width() * 0.25f, game.height() * 0.3f);
        const engine::Vec2 right(game.width() * 0.75f, game.height() * 0.3f);
        if (m_heldSide != 0)
            game.touchUp(kFingerHold, m_heldSide < 0 ? left : right);
        if (side != 0)
            game.touchDown(kFingerHold, side < 0 ? left : right);
        m_heldSide = side;
    }
    if (chance(1.0 / 900)) {
        auto* scene = dynamic_cast<SceneMainMenu*>(game.runningScene());
        if (engine::ui::Button* pause = scene->getPauseButton()) {
            const engine::Size size = pause->getContentSize();
            const engine::Vec2 at = pause->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
            game.touchDown(kFingerTap, at);
            game.touchUp(kFingerTap, at);
        }
    }
}

void ScriptedPlayer::useScreen(HeadlessGame& game)
{
    if (m_heldSide != 0) {
        game.touchUp(kFingerHold, engine::Vec2(game.width() * (m_heldSide < 0 ? 0.25f : 0.75f), game.height() * 0.3f));
        m_heldSide = 0;
    }
    // A person looks for a moment before tapping.
    if (++m_idleFrames < 20 || !chance(0.1))
        return;
    m_idleFrames = 0;
    if (chance(0.03)) {
        game.backKey();
        return;
    }
    std::vector<engine::ui::Button*> buttons;
    std::vector<engine::ui::Button*> stay;
    CollectButtons(game.runningScene(), buttons, stay);
    if (!stay.empty())
        buttons = stay;
    if (buttons.empty())
        return;
    engine::ui::Button* button = buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(m_random)];
    const engine::Size size = button->getContentSize();
    const engine::Vec2 at = button->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    game.touchDown(kFingerTap, at);
    game.touchUp(kFingerTap, at);
}

void ScriptedPlayer::noteOverlays(HeadlessGame& game)
{
    std::map<std::string, bool> shown;
    for (engine::Node* child : game.runningScene()->getChildren()) {
        if (dynamic_cast<engine::Layer*>(child))
            shown[ClassName(*child)] = true;
    }
    for (const auto& [name, isShown] : shown) {
        if (!m_overlayShown[name])
            ++m_overlaysOpened[name];
    }
    m_overlayShown = std::move(shown);
}

} // namespace Reliability
