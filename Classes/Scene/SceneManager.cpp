/*
 * Ties the life of the profile and the save logic to the scene manager and hands scenes to the
 * director. The profile is created before the save logic loads its data and destroyed only after
 * that data is saved. A scene change is announced before the new scene is built.
 */
#include "Scene/SceneManager.h"

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "Scene/SceneMainMenu.h"
#include "engine/events/NotificationCenter.h"
#include "engine/time/Director.h"

namespace Bramblewick {

SceneManager::SceneManager()
{
    MainCharacter::CreateSingleton();
    SaveGameLogic::CreateSingleton();
    SaveGameLogic::Singleton()->InitData();
}

SceneManager::~SceneManager()
{
    SaveGameLogic::Singleton()->SaveData();
    SaveGameLogic::DestroySingleton();
    MainCharacter::DestroySingleton();
}

void SceneManager::EnterScene(EScene type)
{
    engine::NotificationCenter::getInstance()->postNotification(Notification::EnterNewScene, this);
    m_currentSceneType = type;

    engine::Scene* scene = nullptr;
    if (type == EScene_MainMenu)
        scene = SceneMainMenu::create();
    if (!scene)
        return;

    engine::Director* director = engine::Director::getInstance();
    // No scene yet means the director has to be started; later scenes replace the running one.
    const bool first = m_currentScene == nullptr;
    m_currentScene = scene;
    if (first)
        director->runWithScene(scene);
    else
        director->replaceScene(scene);
}

} // namespace Bramblewick
