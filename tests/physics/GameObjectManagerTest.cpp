/*
 * Tests the registry of game objects: when objects join and leave it, in which order they are
 * updated, who holds their references, and how updates of a whole kind are suspended. Entering or
 * leaving the scene only queues a change, which the next Update carries out, so the tests spawn or
 * unspawn, call Update by hand and then read the result. Each RecordingObject writes its name into
 * the fixture's shared log, which makes the update order visible as a list of strings.
 */
#include "support/PhysicsStage.h"

#include "GameObject/GameObjectManager/GameObjectManager.h"

#include "engine/core/Log.h"

#include <functional>
#include <string>
#include <vector>

using namespace Bramblewick;
using PondlightTest::PhysicsStage;

namespace {

/// A game object that writes its name into a shared log on every update and notes its destruction.
class RecordingObject : public GameObject {
public:
    // The log is kept by reference and must outlive the object. The flag behind destroyed is
    // optional, and must also outlive the object when given.
    RecordingObject(EGameObjectType type, std::string name, std::vector<std::string>& log, bool* destroyed = nullptr)
        : GameObject(type, 0.0f), m_name(std::move(name)), m_log(log), m_destroyed(destroyed)
    {}
    ~RecordingObject() override
    {
        // Setting an outside flag lets a test learn of the destruction without touching the object
        // that is gone.
        if (m_destroyed) {
            *m_destroyed = true;
        }
    }
    void StateUpdate(float) override
    {
        // The name is logged before the callback runs, so an object that unspawns itself in the
        // callback still appears in the log for that update.
        m_log.push_back(m_name);
        if (onUpdate) {
            // Running the callback from a local keeps its captures alive even if the action
            // replaces onUpdate or lets the object go.
            auto action = std::move(onUpdate);
            action();
        }
    }
    std::function<void()> onUpdate;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
    bool* m_destroyed;
};

class GameObjectManagerTest : public PhysicsStage {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, as m_stepper is used right after it.
        PhysicsStage::SetUp();
        m_stepper->stepPhysics = false;
    }
    // The object's creation reference is deliberately not released here, although the scene takes
    // one of its own: the registry gives it up at the update after the object has left. Releasing
    // it in a test as well would drop it twice.
    RecordingObject* Spawn(EGameObjectType type, const std::string& name, bool* destroyed = nullptr)
    {
        auto* object = new RecordingObject(type, name, m_log, destroyed);
        m_scene->addChild(object);
        return object;
    }
    GameObjectManager* Registry() { return GameObjectManager::Singleton(); }
    // Belongs to the fixture, which lives on until TearDown has finished, so objects still in the
    // scene until then refer to a valid log.
    std::vector<std::string> m_log;
};

TEST_F(GameObjectManagerTest, AnEnteredObjectIsUpdatedFromTheNextUpdateOnByKindThenJoiningOrder)
{
    // The heroine is spawned first yet expected last, which tells the order by kind apart from the
    // order of joining. The two companions, with an item spawned between them, show that joining
    // order counts within a kind.
    Spawn(GAMEOBJECT_TYPE_HEROINE, "heroine");
    Spawn(GAMEOBJECT_TYPE_COMPANION, "companion-1");
    Spawn(GAMEOBJECT_TYPE_DROP_ITEM, "item");
    Spawn(GAMEOBJECT_TYPE_COMPANION, "companion-2");
    EXPECT_TRUE(m_log.empty());

    Registry()->Update(0.1f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"companion-1", "companion-2", "item", "heroine"}));
}

TEST_F(GameObjectManagerTest, AnObjectThrownDuringAnUpdateWaitsForTheNextOneAndComesAfterItsElders)
{
    RecordingObject* first = Spawn(GAMEOBJECT_TYPE_DROP_ITEM, "first");
    Spawn(GAMEOBJECT_TYPE_HEROINE, "heroine");
    // Lets both objects join before the callback is set, so the throw happens in the middle of a
    // later update.
    Registry()->Update(0.1f);
    first->onUpdate = [this] { Spawn(GAMEOBJECT_TYPE_DROP_ITEM, "thrown"); };
    m_log.clear();

    Registry()->Update(0.1f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"first", "heroine"}));
    m_log.clear();
    Registry()->Update(0.1f);
    // The thrown object comes after the older one of its kind, but ahead of the heroine, who
    // joined earlier: kind goes before joining order.
    EXPECT_EQ(m_log, (std::vector<std::string>{"first", "thrown", "heroine"}));
}

TEST_F(GameObjectManagerTest, AnObjectThatLeavesDuringItsUpdateFinishesItAndLosesItsCreationReferenceNextUpdate)
{
    bool destroyed = false;
    RecordingObject* leaving = Spawn(GAMEOBJECT_TYPE_DROP_ITEM, "leaving", &destroyed);
    Spawn(GAMEOBJECT_TYPE_HEROINE, "heroine");
    Registry()->Update(0.1f);
    // The object leaves while the registry is going through its objects. Its parent's reference
    // goes at once, and the creation reference keeps it alive until its own update has returned.
    leaving->onUpdate = [leaving] { leaving->Unspawn(); };
    m_log.clear();

    Registry()->Update(0.1f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"leaving", "heroine"}));
    EXPECT_FALSE(destroyed) << "the registry still holds the creation reference";

    m_log.clear();
    Registry()->Update(0.1f);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(m_log, (std::vector<std::string>{"heroine"}));
    // Destruction alone would not show that the registry has forgotten the object, so its list for
    // the kind is checked too.
    GameObjectManager::GameObjectList items;
    Registry()->GetGameObjectList(GAMEOBJECT_TYPE_DROP_ITEM, items);
    EXPECT_TRUE(items.empty());
}

TEST_F(GameObjectManagerTest, AnObjectStillHeldElsewhereOutlivesTheDroppedCreationReference)
{
    bool destroyed = false;
    RecordingObject* object = Spawn(GAMEOBJECT_TYPE_DROP_ITEM, "held", &destroyed);
    Registry()->Update(0.1f);
    // The references go from 2 (creation and parent) to 3 here, to 2 with Unspawn and to 1 with
    // the Update, leaving just this one. The release below then destroys the object.
    object->retain();
    object->Unspawn();
    Registry()->Update(0.1f);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
    EXPECT_TRUE(destroyed);
}

TEST_F(GameObjectManagerTest, EnteringAndLeavingInOneFrameIsAddedThenRemoved)
{
    bool destroyed = false;
    RecordingObject* object = Spawn(GAMEOBJECT_TYPE_DROP_ITEM, "brief", &destroyed);
    object->Unspawn();
    // Both the joining and the leaving are waiting when this update starts. The object is taken in
    // and dropped again without being updated itself, hence the empty log.
    Registry()->Update(0.1f);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(GameObjectManagerTest, GetGameObjectListCopiesTheKindOrLeavesTheListAlone)
{
    RecordingObject* item = Spawn(GAMEOBJECT_TYPE_DROP_ITEM, "item");
    GameObjectManager::GameObjectList none;
    Registry()->GetGameObjectList(GAMEOBJECT_TYPE_DROP_ITEM, none);
    EXPECT_TRUE(none.empty()) << "not registered before the update";

    Registry()->Update(0.1f);
    GameObjectManager::GameObjectList items;
    Registry()->GetGameObjectList(GAMEOBJECT_TYPE_DROP_ITEM, items);
    EXPECT_EQ(items, GameObjectManager::GameObjectList{item});

    // The list is filled beforehand to show that a kind without objects does not clear it. A
    // caller who reuses a list could therefore take old entries for a current answer.
    GameObjectManager::GameObjectList untouched{item};
    Registry()->GetGameObjectList(GAMEOBJECT_TYPE_COMPANION, untouched);
    EXPECT_EQ(untouched, GameObjectManager::GameObjectList{item});
}

TEST_F(GameObjectManagerTest, AKindStaysSuspendedUntilEverySuspensionIsLifted)
{
    Spawn(GAMEOBJECT_TYPE_DROP_ITEM, "item");
    Spawn(GAMEOBJECT_TYPE_HEROINE, "heroine");
    Registry()->RegisterPauseUpdateGameObjectType(GAMEOBJECT_TYPE_DROP_ITEM);
    Registry()->RegisterPauseUpdateGameObjectType(GAMEOBJECT_TYPE_DROP_ITEM);
    // Suspensions are counted by kind: two registrations and one lift leave 1, so the items stay
    // paused until the second lift brings the count to 0.
    Registry()->UnregisterPauseUpdateGameObjectType(GAMEOBJECT_TYPE_DROP_ITEM);
    EXPECT_TRUE(Registry()->CheckIsUnderPause(GAMEOBJECT_TYPE_DROP_ITEM));
    Registry()->Update(0.1f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"heroine"}));

    Registry()->UnregisterPauseUpdateGameObjectType(GAMEOBJECT_TYPE_DROP_ITEM);
    EXPECT_FALSE(Registry()->CheckIsUnderPause(GAMEOBJECT_TYPE_DROP_ITEM));
    m_log.clear();
    Registry()->Update(0.1f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"item", "heroine"}));
}

TEST_F(GameObjectManagerTest, ResetResumesEveryKindButKeepsTheCounters)
{
    Registry()->RegisterPauseUpdateGameObjectType(GAMEOBJECT_TYPE_COMPANION);
    Registry()->RegisterPauseUpdateGameObjectType(GAMEOBJECT_TYPE_HEROINE);
    // A kind's suspension has two parts, a bit that CheckIsUnderPause reports and a counter. Reset
    // clears the bits alone.
    Registry()->Reset();
    EXPECT_FALSE(Registry()->CheckIsUnderPause(GAMEOBJECT_TYPE_COMPANION));
    EXPECT_FALSE(Registry()->CheckIsUnderPause(GAMEOBJECT_TYPE_HEROINE));

    // The counter is still 1: a second suspension and one lift leave the kind suspended.
    Registry()->RegisterPauseUpdateGameObjectType(GAMEOBJECT_TYPE_HEROINE);
    // The heroine's counter goes from 1 to 2 and back to 1 here. It does not reach 0, so the bit
    // set by the second suspension remains.
    Registry()->UnregisterPauseUpdateGameObjectType(GAMEOBJECT_TYPE_HEROINE);
    EXPECT_TRUE(Registry()->CheckIsUnderPause(GAMEOBJECT_TYPE_HEROINE));
}

TEST_F(GameObjectManagerTest, LiftingANeverSuspendedKindIsReportedAndGoesOn)
{
    // The capture must exist before the call that logs. The failed assertion is only reported and
    // execution continues, and its text is matched literally, so rewording it in the registry
    // breaks this test.
    engine::LogCapture capture;
    Registry()->UnregisterPauseUpdateGameObjectType(GAMEOBJECT_TYPE_PHYSICS);
    EXPECT_TRUE(capture.contains("Assert failed: Did u register this before?!"));
    EXPECT_TRUE(capture.contains("UnregisterPauseUpdateGameObjectType"));
    EXPECT_FALSE(Registry()->CheckIsUnderPause(GAMEOBJECT_TYPE_PHYSICS));

    // The counter went to -1: one suspension brings it to 0 and the bit, once set, stays.
    Registry()->RegisterPauseUpdateGameObjectType(GAMEOBJECT_TYPE_PHYSICS);
    EXPECT_TRUE(Registry()->CheckIsUnderPause(GAMEOBJECT_TYPE_PHYSICS));
}

TEST_F(GameObjectManagerTest, KindsWithoutACounterAreRefusedWithoutHarm)
{
    engine::LogCapture capture;
    Registry()->RegisterPauseUpdateGameObjectType(GAMEOBJECT_TYPE_NONE);
    Registry()->UnregisterPauseUpdateGameObjectType(GAMEOBJECT_TYPE_NONE);
    // One report from each of the two calls: suspending and lifting both refuse this kind.
    EXPECT_EQ(capture.count("Assert failed"), 2);
    EXPECT_FALSE(Registry()->CheckIsUnderPause(GAMEOBJECT_TYPE_NONE));
}

TEST_F(GameObjectManagerTest, DestroyingTheRegistryDropsEveryCreationReferenceOnce)
{
    bool leftDestroyed = false;
    bool stayingDestroyed = false;
    RecordingObject* leaving = Spawn(GAMEOBJECT_TYPE_DROP_ITEM, "leaving", &leftDestroyed);
    RecordingObject* staying = Spawn(GAMEOBJECT_TYPE_DROP_ITEM, "staying", &stayingDestroyed);
    Registry()->Update(0.1f);
    // No Update follows, so this object is still registered and also waiting to be removed when
    // the registry goes. Its creation reference must be dropped once, not once for each.
    leaving->Unspawn();

    // As at shut-down: the registry goes while objects are still in the scene.
    GameObjectManager::DestroySingleton();
    EXPECT_TRUE(leftDestroyed);
    EXPECT_FALSE(stayingDestroyed) << "its parent still holds it";
    // Without a registry nothing is queued; leaving the scene lets the last reference go.
    staying->Unspawn();
    EXPECT_TRUE(stayingDestroyed);
    GameObjectManager::CreateSingleton(); // for the tear-down
}

// Needs no stage: these objects live on the stack and are never added to a scene, so only the
// constructors' values are tested.
TEST(GameObjectTest, DefaultsAndKinds)
{
    GameObject plain;
    EXPECT_EQ(plain.GetGameObjectType(), GAMEOBJECT_TYPE_NONE);
    EXPECT_EQ(plain.GetCollisionRadius(), 0.0f);
    EXPECT_EQ(plain.GetDetailTypeIndex(), 0);
    GameObject item(GAMEOBJECT_TYPE_DROP_ITEM, 36.0f);
    EXPECT_EQ(item.GetGameObjectType(), GAMEOBJECT_TYPE_DROP_ITEM);
    EXPECT_EQ(item.GetCollisionRadius(), 36.0f);
}

} // namespace
