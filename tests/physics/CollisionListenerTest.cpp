#include "support/PhysicsStage.h"

#include "Common/GameEvents.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"
#include "VisibleRect.h"

#include "engine/nodes/Image.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/Texture2D.h"
#include "engine/time/FrameTime.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include <ostream>
#include <string>

using namespace Bramblewick;
using PondlightTest::CustomEventRecorder;
using PondlightTest::NotificationCounter;
using PondlightTest::PhysicsStage;

namespace {

/// A companion stand-in: a static box that belongs to a game object of the companion's kind.
class CompanionBox : public PhysicsObject {
public:
    explicit CompanionBox(b2World* world, const b2Vec2& position)
    {
        m_gameObjectType = GAMEOBJECT_TYPE_COMPANION;
        b2BodyDef def;
        def.position = position;
        SetBodyDefUserData(def, this);
        m_body = world->CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(2.0f, 0.2f);
        m_body->CreateFixture(&shape, 1.0f);
    }
    void StateUpdate(float) override {}
};

constexpr const char* kRingFrame = "Item_Ring.png";

class CollisionListenerTest : public PhysicsStage {
protected:
    /// Both parts in the scene; `heldLeft` / `heldRight` bring that part up, so that its catch zone stands at its head.
    void SpawnHeroine(bool heldLeft, bool heldRight)
    {
        m_left = SpawnPart(true);
        m_right = SpawnPart(false);
        Character()->setIsLeftHold(heldLeft);
        Character()->setIsRightHold(heldRight);
        Frames(3);
    }
    /// Top of a part's catch zone while it is active, in points.
    float ZoneTop(SunKite* part) const
    {
        const b2Body* body = part->GetBody();
        return body->GetPosition().y * PTM_RATIO + Character()->getSkScale() * 52.32f;
    }
    /// Steps until the item has been removed from the registry (or the frames run out).
    int FramesUntilGone(PhysicsDropCube* item, int limit = 240)
    {
        item->retain();
        int frames = 0;
        while (frames < limit && (frames == 0 || IsAlive(item))) {
            Frame();
            ++frames;
        }
        item->release();
        return frames;
    }
    SunKite* m_left = nullptr;
    SunKite* m_right = nullptr;
};

TEST_F(CollisionListenerTest, ARingCaughtByAnActivePartScoresOnceAndBouncesThePart)
{
    SpawnHeroine(true, false);
    const float scale = Character()->getSkScale();
    ASSERT_GT(scale, 0.0f);
    PhysicsDropCube* ring = Throw(DROP_ITEM_TYPE_RING, engine::Vec2(144.0f, ZoneTop(m_left) + 60.0f));
    NotificationCounter ringHits(Notification::OnSkRingHit);
    NotificationCounter landings(Notification::RingHitGround);

    ring->retain();
    int frames = 0;
    while (!ring->IsDead() && frames < 120) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(ring->IsDead());
    EXPECT_EQ(Character()->getScore(), 1);
    EXPECT_EQ(ringHits.count(), 1);
    EXPECT_EQ(landings.count(), 0);
    // The dead ring leaves at the registry's update of the same frame, with its bodies.
    EXPECT_EQ(ring->GetBody(), nullptr);
    EXPECT_EQ(ring->GetTailBody(), nullptr);
    EXPECT_EQ(ring->getParent(), nullptr);
    ring->release();

    // The catch bounce: 0.1 s up, 0.1 s down, 0.1 s back.
    float highest = m_left->getScale();
    float lowest = m_left->getScale();
    for (int i = 0; i < 24; ++i) {
        Frame();
        highest = std::max(highest, m_left->getScale());
        lowest = std::min(lowest, m_left->getScale());
    }
    EXPECT_NEAR(highest, scale + 0.05f, 0.002f);
    EXPECT_NEAR(lowest, scale - 0.05f, 0.002f);
    EXPECT_FLOAT_EQ(m_left->getScale(), scale);
    EXPECT_EQ(Character()->getScore(), 1);
}

TEST_F(CollisionListenerTest, ARingThatHasLandedIsStillCaughtAndReportsNoSecondLanding)
{
    SpawnHeroine(true, false);
    PhysicsDropCube* ring = Throw(DROP_ITEM_TYPE_RING, engine::Vec2(144.0f, ZoneTop(m_left) + 60.0f));
    ring->setIsLastDropToGroundRing(true); // it bounced off the ground before coming down on the part
    NotificationCounter ringHits(Notification::OnSkRingHit);
    NotificationCounter landings(Notification::RingHitGround);

    EXPECT_LT(FramesUntilGone(ring), 120);
    EXPECT_EQ(Character()->getScore(), 1);
    EXPECT_EQ(ringHits.count(), 1);
    EXPECT_EQ(landings.count(), 0);
}

/// Where an item comes down so that two of its touches begin in one step.
enum class Landing {
    BothParts,                ///< where the two raised catch zones overlap
    HeadAndTailOnOnePart,     ///< a plain ring turned so that its tail, beside its head, is as low as the head
    PartAndGroundPartFirst,   ///< on a catch zone lying level with the ground; Box2D reports the zone first
    PartAndGroundGroundFirst, ///< the same, with the ground reported first
};

struct SameStepCase {
    const char* name;
    EDropItemType type;
    Landing landing;
    int score;
    int flowers;
    int explosions;
    bool runEnds;
};

void PrintTo(const SameStepCase& c, std::ostream* os)
{
    *os << c.name;
}

class SameStepContactsTest : public CollisionListenerTest, public ::testing::WithParamInterface<SameStepCase> {
protected:
    /// Disabling and enabling a body makes its contacts the newest ones, which Box2D reports first.
    static void RenewContacts(b2Body* body)
    {
        body->SetEnabled(false);
        body->SetEnabled(true);
    }

    /// Steps the world on its own until the item dies, so that its bodies and their contacts can still be
    /// looked at; then lets the registry and the actions run that frame. Returns false if it never died.
    bool StepUntilDead(PhysicsDropCube* item)
    {
        m_stepper->stepPhysics = false;
        for (int i = 0; i < 240; ++i) {
            PhysicsLogic::Singleton()->Update(engine::kFrameTime);
            if (item->IsDead()) {
                return true;
            }
            Frame();
        }
        return false;
    }

    /// The contacts of the item's bodies that touch now, in Box2D's reporting order: 'g' for the ground, 'p' for
    /// a heroine part.
    std::string TouchingContacts(const PhysicsDropCube* item) const
    {
        const auto isItem = [item](const b2Body* body) {
            return body == item->GetBody() || body == item->GetTailBody();
        };
        std::string order;
        for (const b2Contact* contact = World()->GetContactList(); contact; contact = contact->GetNext()) {
            const b2Body* a = contact->GetFixtureA()->GetBody();
            const b2Body* b = contact->GetFixtureB()->GetBody();
            if (!contact->IsTouching() || (!isItem(a) && !isItem(b))) {
                continue;
            }
            const b2Body* other = isItem(a) ? b : a;
            if (other == PhysicsLogic::Singleton()->GetGroundBody()) {
                order += 'g';
            } else if (other == m_left->GetBody() || other == m_right->GetBody()) {
                order += 'p';
            }
        }
        return order;
    }

    /// The plain ring's picture 64 points high, so that its tail hangs 32 points above its head.
    void GiveTheRingItsHeight()
    {
        engine::Image image;
        image.initWithRawData(std::vector<std::uint8_t>(48 * 64 * 4, 255), 48, 64);
        auto* texture = new engine::Texture2D();
        texture->initWithImage(image);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 48, 64)), kRingFrame);
        texture->release();
    }
    void TearDown() override
    {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(kRingFrame);
        CollisionListenerTest::TearDown();
    }

    /// Turns the ring about its head (its tail keeps its place on the arm) until the tail, now beside the head,
    /// reaches exactly as low as the head.
    static void TurnTailBesideHead(PhysicsDropCube* ring)
    {
        b2Body* head = ring->GetBody();
        b2Body* tail = ring->GetTailBody();
        const float headRadius = head->GetFixtureList()->GetShape()->m_radius;
        const float tailRadius = tail->GetFixtureList()->GetShape()->m_radius;
        const float arm = (tail->GetPosition() - head->GetPosition()).Length();
        const float angle = std::acos((tailRadius - headRadius) / arm);
        head->SetTransform(head->GetPosition(), angle);
        tail->SetTransform(head->GetPosition() + b2Vec2(-arm * std::sin(angle), arm * std::cos(angle)), angle);
    }

    int PartsIn(Fsm<SunKite>::State state)
    {
        return (m_left->GetFsm()->IsCurrentState(state) ? 1 : 0) + (m_right->GetFsm()->IsCurrentState(state) ? 1 : 0);
    }
};

TEST_P(SameStepContactsTest, EveryTouchOfAPartCountsAndACaughtRingIsNotAlsoDropped)
{
    const SameStepCase c = GetParam();
    const bool onBothParts = c.landing == Landing::BothParts;
    SpawnHeroine(true, onBothParts);
    NotificationCounter ringHits(Notification::OnSkRingHit);
    NotificationCounter landings(Notification::RingHitGround);
    NotificationCounter ends(Notification::SkEnd);
    const int flowers = Character()->getFlowerNum();

    PhysicsDropCube* item = nullptr;
    if (c.landing == Landing::HeadAndTailOnOnePart) {
        GiveTheRingItsHeight();
        item = Throw(c.type, engine::Vec2(Character()->getLeftSkPos().x, ZoneTop(m_left) + 20.0f));
        Frames(1); // the bodies are built
        ASSERT_NE(item->GetTailBody(), nullptr);
        TurnTailBesideHead(item);
    } else if (onBothParts) {
        ASSERT_EQ(m_left->GetBody()->GetPosition().y, m_right->GetBody()->GetPosition().y);
        // The two 450-point zones overlap around the middle of a 720-point screen.
        const float middle = (Character()->getLeftSkPos().x + Character()->getRightSkPos().x) * 0.5f;
        item = Throw(c.type, engine::Vec2(middle, ZoneTop(m_left) + 40.0f));
    } else {
        // The left zone's top laid on the ground line; the ring starts 4.8 points above both.
        b2Body* zone = m_left->GetBody();
        const float halfHeight = ZoneTop(m_left) / PTM_RATIO - zone->GetPosition().y;
        const float ground = VisibleRect::bottom().y / PTM_RATIO;
        zone->SetTransform(b2Vec2(zone->GetPosition().x, ground - halfHeight), 0.0f);
        item = Throw(c.type, engine::Vec2(zone->GetPosition().x * PTM_RATIO, VisibleRect::bottom().y + 8.0f));
        Frames(2); // the bodies are built, then their first contacts found
        ASSERT_NE(item->GetBody(), nullptr);
        RenewContacts(c.landing == Landing::PartAndGroundPartFirst ? zone : PhysicsLogic::Singleton()->GetGroundBody());
    }
    item->retain();
    ASSERT_TRUE(StepUntilDead(item));
    // The touches that began in the catching step, in the order Box2D reported them.
    const char* const touches[] = {"pp", "pp", "pg", "gp"};
    EXPECT_EQ(TouchingContacts(item), touches[static_cast<int>(c.landing)]);
    // Everything happened in that one step.
    EXPECT_EQ(Character()->getScore(), c.score);
    EXPECT_EQ(ringHits.count(), c.score);
    EXPECT_EQ(Character()->getFlowerNum(), flowers + c.flowers);
    EXPECT_EQ(PartsIn(&SunKite::Explode_State), c.explosions);
    Frame();
    EXPECT_EQ(item->getParent(), nullptr);
    item->release();

    Frames(240);
    EXPECT_EQ(landings.count(), 0);
    EXPECT_EQ(PartsIn(&SunKite::Cry_State), 0);
    EXPECT_EQ(ends.count() > 0, c.runEnds);
    EXPECT_EQ(Character()->getScore(), c.score);
    EXPECT_EQ(Character()->getFlowerNum(), flowers + c.flowers);
}

INSTANTIATE_TEST_SUITE_P(
    OneStep, SameStepContactsTest,
    ::testing::Values(SameStepCase{"RingOnBothParts", DROP_ITEM_TYPE_RING, Landing::BothParts, 2, 0, 0, false},
                      SameStepCase{"HeartOnBothParts", DROP_ITEM_TYPE_HEART, Landing::BothParts, 0, 2, 0, false},
                      SameStepCase{"FireBallOnBothParts", DROP_ITEM_TYPE_FIREBALL, Landing::BothParts, 0, 0, 2, true},
                      SameStepCase{"RingHeadAndTailOnOnePart", DROP_ITEM_TYPE_RING, Landing::HeadAndTailOnOnePart, 1, 0,
                                   0, false},
                      SameStepCase{"CaughtRingOnTheGroundPartFirst", DROP_ITEM_TYPE_RING,
                                   Landing::PartAndGroundPartFirst, 1, 0, 0, false},
                      SameStepCase{"CaughtRingOnTheGroundGroundFirst", DROP_ITEM_TYPE_RING,
                                   Landing::PartAndGroundGroundFirst, 1, 0, 0, false}),
    [](const ::testing::TestParamInfo<SameStepCase>& info) { return std::string(info.param.name); });

TEST_F(CollisionListenerTest, HeartsAndFireBallsDispatchTheirEventWithTheTouchedPart)
{
    struct Case {
        EDropItemType type;
        const char* event;
        bool bounces;
    };
    for (const Case& c : {Case{DROP_ITEM_TYPE_HEART, CustomEvent::SkHeartHit, true},
                          Case{DROP_ITEM_TYPE_FIREBALL, CustomEvent::SkFireBallHit, false}}) {
        SCOPED_TRACE(c.event);
        TearDown();
        SetUp();
        SpawnHeroine(false, true);
        CustomEventRecorder recorder(c.event);
        const float scale = Character()->getSkScale();
        PhysicsDropCube* item = Throw(c.type, engine::Vec2(Character()->getRightSkPos().x, ZoneTop(m_right) + 50.0f));
        item->retain();
        for (int i = 0; i < 120 && !item->IsDead(); ++i) {
            Frame();
        }
        EXPECT_TRUE(item->IsDead());
        item->release();
        ASSERT_EQ(recorder.userData().size(), 1u);
        EXPECT_EQ(recorder.userData()[0], static_cast<void*>(m_right));
        Frames(6);
        if (c.bounces) {
            EXPECT_GT(m_right->getScale(), scale + 0.02f);
        } else {
            EXPECT_FLOAT_EQ(m_right->getScale(), scale);
        }
    }
}

TEST_F(CollisionListenerTest, AHeartCaughtInsideTheStepMovesTheCatchZoneUpOnceTheStepIsOver)
{
    SpawnHeroine(true, false);
    const float home = Character()->getLeftSkPos().y;
    PhysicsDropCube* heart = Throw(DROP_ITEM_TYPE_HEART, engine::Vec2(144.0f, ZoneTop(m_left) + 50.0f));
    const int flowers = Character()->getFlowerNum();
    heart->retain();
    for (int i = 0; i < 120 && !heart->IsDead(); ++i) {
        Frame();
    }
    ASSERT_TRUE(heart->IsDead());
    heart->release();
    EXPECT_EQ(Character()->getFlowerNum(), flowers + 1);
    EXPECT_TRUE(m_left->GetFsm()->IsCurrentState(&SunKite::Happy_State));
    EXPECT_FLOAT_EQ(m_left->GetBody()->GetPosition().y, (home + 327.0f) / PTM_RATIO);
    EXPECT_FLOAT_EQ(m_left->GetBody()->GetPosition().x, 144.0f / PTM_RATIO);
}

TEST_F(CollisionListenerTest, ALoveBookCaughtIsEatenWithItsSoundOnlyWhileEffectsAreOn)
{
    for (bool effectsOff : {false, true}) {
        SCOPED_TRACE(effectsOff ? "effects off" : "effects on");
        TearDown();
        SetUp();
        SpawnHeroine(true, false);
        Character()->setIsDisableEffectMusic(effectsOff);
        NotificationCounter landings(Notification::LoveBookHitGround);
        m_audio->clear();
        PhysicsDropCube* book = Throw(DROP_ITEM_TYPE_LOVEBOOK, engine::Vec2(144.0f, ZoneTop(m_left) + 50.0f));
        FramesUntilGone(book);
        EXPECT_EQ(landings.count(), 0);
        const auto plays = m_audio->getCalls("playEffect");
        const auto eaten = std::count_if(plays.begin(), plays.end(), [](const auto& call) {
            return call.file == "EatBook.mp3" && !call.loop && call.pitch == 1.0f && call.pan == 0.0f &&
                   call.gain == 1.0f;
        });
        EXPECT_EQ(eaten, effectsOff ? 0 : 1);
        if (effectsOff) {
            EXPECT_TRUE(plays.empty());
        }
    }
}

TEST_F(CollisionListenerTest, ARingBouncingOnTheGroundReportsItsLandingOnceAndKeepsBouncing)
{
    NotificationCounter landings(Notification::RingHitGround);
    PhysicsDropCube* ring = Throw(DROP_ITEM_TYPE_RING, engine::Vec2(360.0f, 200.0f));
    int bounces = 0;
    float previousVy = 0.0f;
    for (int i = 0; i < 400 && bounces < 2; ++i) {
        Frame();
        const float vy = ring->GetBody()->GetLinearVelocity().y;
        if (previousVy < 0.0f && vy > 0.0f) {
            ++bounces;
        }
        previousVy = vy;
    }
    ASSERT_EQ(bounces, 2);
    EXPECT_EQ(landings.count(), 1);
    EXPECT_TRUE(ring->getIsLastDropToGroundRing());
    EXPECT_FALSE(ring->IsDead());
    EXPECT_TRUE(IsAlive(ring));
}

TEST_F(CollisionListenerTest, HeartsAndFireBallsVanishOnTheGroundSilentlyAndLoveBooksReportOnce)
{
    struct Case {
        EDropItemType type;
        int bookLandings;
    };
    for (const Case& c :
         {Case{DROP_ITEM_TYPE_HEART, 0}, Case{DROP_ITEM_TYPE_FIREBALL, 0}, Case{DROP_ITEM_TYPE_LOVEBOOK, 1}}) {
        SCOPED_TRACE(c.type);
        NotificationCounter bookLandings(Notification::LoveBookHitGround);
        NotificationCounter ringLandings(Notification::RingHitGround);
        const int bodies = World()->GetBodyCount();
        PhysicsDropCube* item = Throw(c.type, engine::Vec2(360.0f, 100.0f));
        item->retain();
        int frames = 0;
        while (!item->IsDead() && frames < 120) {
            Frame();
            ++frames;
        }
        ASSERT_TRUE(item->IsDead());
        // Dead during the step, gone with its body by the registry's update of the same frame.
        EXPECT_EQ(World()->GetBodyCount(), bodies);
        EXPECT_EQ(item->getParent(), nullptr);
        item->release();
        Frames(5);
        EXPECT_EQ(bookLandings.count(), c.bookLandings);
        EXPECT_EQ(ringLandings.count(), 0);
    }
}

TEST_F(CollisionListenerTest, TwoItemsOrAnItemAndTheCompanionOnlyCollide)
{
    SpawnHeroine(false, false);
    CustomEventRecorder hearts(CustomEvent::SkHeartHit);
    CustomEventRecorder fireBalls(CustomEvent::SkFireBallHit);
    NotificationCounter bookLandings(Notification::LoveBookHitGround);
    auto* companion = new CompanionBox(World(), b2Vec2(5.0f, 30.0f));
    m_scene->addChild(companion);

    PhysicsDropCube* fire = Throw(DROP_ITEM_TYPE_FIREBALL, engine::Vec2(300.0f, 700.0f), 3.0f);
    PhysicsDropCube* book = Throw(DROP_ITEM_TYPE_LOVEBOOK, engine::Vec2(420.0f, 700.0f), -3.0f);
    PhysicsDropCube* heart = Throw(DROP_ITEM_TYPE_HEART, engine::Vec2(160.0f, 980.0f));
    bool heartBounced = false;
    for (int i = 0; i < 60; ++i) {
        Frame();
        heartBounced = heartBounced || heart->GetBody()->GetLinearVelocity().y > 0.0f;
    }
    // The fire ball and the book met in the middle and flew apart; the heart bounced off the companion.
    EXPECT_LT(fire->GetBody()->GetLinearVelocity().x, 0.0f);
    EXPECT_GT(book->GetBody()->GetLinearVelocity().x, 0.0f);
    EXPECT_TRUE(heartBounced);
    for (PhysicsDropCube* item : {fire, book, heart}) {
        EXPECT_FALSE(item->IsDead());
    }
    EXPECT_TRUE(hearts.userData().empty());
    EXPECT_TRUE(fireBalls.userData().empty());
    EXPECT_EQ(bookLandings.count(), 0);
}

} // namespace
