/*
 * Runs the scene manager on a test screen and checks two things: how its lifetime carries the
 * profile and the save reader, and how a scene change proceeds. EnterScene posts a notification,
 * then creates the scene, and the director takes it over in the next frame. Tests step frames by
 * hand, so the state between those points can be examined. The fixture creates the actor registry
 * before the manager and destroys it after the scene has gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "GameObject/GameObjectManager/GameObjectManager.h"
#include "Scene/SceneMainMenu.h"
#include "Scene/SceneManager.h"
#include "ShellFixture.h"
#include "engine/events/NotificationCenter.h"
#include "engine/time/Director.h"
#include "engine/time/FrameTime.h"

using namespace Bramblewick;

namespace {

class SceneManagerTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Must follow the base SetUp, which leaves the director without a view.
        SetScreen(720, 1280);
        // As at launch: the registry holds the creation references of the actors the scene makes.
        GameObjectManager::CreateSingleton();
        // This also creates the profile and the save reader and writes the first save file, so the
        // writable path has to be set by now.
        SceneManager::CreateSingleton();
    }

    void TearDown() override
    {
        // One test destroys the manager itself, hence the check. Destruction saves the profile, so
        // it has to happen while the temporary folder is still in place.
        if (SceneManager::IsSingletonCreated())
            SceneManager::DestroySingleton();
        engine::Director::getInstance()->reset(); // the scene leaves; its actors go back to the registry
        GameObjectManager::DestroySingleton();
        ShellFixture::TearDown();
    }

    static void Frame() { engine::Director::getInstance()->mainLoop(engine::kFrameTime); }
};

} // namespace

TEST_F(SceneManagerTest, ConstructionCreatesAndLoadsTheProfile)
{
    EXPECT_TRUE(MainCharacter::IsSingletonCreated());
    EXPECT_TRUE(SaveGameLogic::IsSingletonCreated());
    // A missing file reads as an empty text, so this check fails for it too.
    EXPECT_NE(ReadSaveFile().find("<MainCharacter"), std::string::npos) << "first launch writes the file";
    EXPECT_EQ(SceneManager::Singleton()->GetCurrentScene(), nullptr);
    EXPECT_EQ(SceneManager::Singleton()->GetCurrentSceneType(), EScene_None);
}

TEST_F(SceneManagerTest, DestructionSavesThenDestroysTheReaderAndTheProfile)
{
    // Nothing saves explicitly here, so the 120 can reach the file only through the manager's
    // destruction. The flower count is stored under the attribute name "followerNum".
    MainCharacter::Singleton()->setFlowerNum(120);
    SceneManager::DestroySingleton();
    EXPECT_NE(ReadSaveFile().find("followerNum=\"120\""), std::string::npos);
    EXPECT_FALSE(SaveGameLogic::IsSingletonCreated());
    EXPECT_FALSE(MainCharacter::IsSingletonCreated());
}

TEST_F(SceneManagerTest, EnterNewSceneIsPostedBeforeTheNewSceneIsCreated)
{
    std::vector<engine::Scene*> currentAtPost;
    std::vector<EScene> typeAtPost;
    // Only the address of this variable matters: it identifies the observer when adding and
    // removing.
    int observer = 0;
    engine::NotificationCenter::getInstance()->addObserver(
        &observer,
        [&](engine::Ref* object) {
            EXPECT_EQ(object, SceneManager::Singleton());
            currentAtPost.push_back(SceneManager::Singleton()->GetCurrentScene());
            typeAtPost.push_back(SceneManager::Singleton()->GetCurrentSceneType());
        },
        Notification::EnterNewScene);

    SceneManager* manager = SceneManager::Singleton();
    manager->EnterScene(EScene_MainMenu);
    engine::Scene* first = manager->GetCurrentScene();
    Frame();
    manager->EnterScene(EScene_MainMenu);
    engine::Scene* second = manager->GetCurrentScene();

    ASSERT_EQ(currentAtPost.size(), 2u);
    EXPECT_EQ(currentAtPost[0], nullptr);
    EXPECT_EQ(typeAtPost[0], EScene_None);
    EXPECT_EQ(currentAtPost[1], first) << "the second scene did not exist yet";
    // No frame has run since the second scene was made, so the director still holds the first and
    // the two cannot share an address.
    EXPECT_NE(second, first);
    // The callback refers to local variables of this test and must be gone before they are.
    engine::NotificationCenter::getInstance()->removeAllObservers(&observer);
}

TEST_F(SceneManagerTest, FirstSceneRunsAndLaterOnesReplaceItAtTheNextFrame)
{
    engine::Director* director = engine::Director::getInstance();
    SceneManager* manager = SceneManager::Singleton();

    manager->EnterScene(EScene_MainMenu);
    Frame();
    engine::Scene* first = director->getRunningScene();
    // Stops the test here if no scene runs or it has another type, since the pointer is used
    // below.
    ASSERT_NE(dynamic_cast<SceneMainMenu*>(first), nullptr);
    EXPECT_EQ(first, manager->GetCurrentScene());
    EXPECT_TRUE(first->isRunning());

    manager->EnterScene(EScene_MainMenu);
    engine::Scene* second = manager->GetCurrentScene();
    Frame();
    EXPECT_EQ(director->getRunningScene(), second) << "replaced without a transition";
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(manager->GetCurrentSceneType(), EScene_MainMenu);
}
