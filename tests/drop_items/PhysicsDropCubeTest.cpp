/*
 * Throws drop items into a physics stage and follows them frame by frame: what they are built of,
 * how they are launched and spun, what they hit and how they leave. The fixture registers a plain
 * picture for each item, sets the clock that seeds the random spin, and counts the sounds played.
 * Items come in two kinds of flight: thrown ones move with a body in the world, while side fire
 * balls have no body and follow a jump and then a glide. Bodies must not be made or destroyed
 * inside the world's step, so the tests also watch in which frame a body comes and goes. An item
 * that dies stays readable until the next frame, when the registry drops its reference; tests that
 * look at it later retain it first.
 */
#include "support/PhysicsStage.h"

#include "Common/GameEvents.h"
#include "Common/ZOrdersAndTags.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"

#include "engine/effects/ParticleSystemQuad.h"
#include "engine/nodes/Image.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/Texture2D.h"
#include "engine/time/Director.h"
#include "engine/time/FrameTime.h"

#include <box2d/box2d.h>

#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <string>

using namespace Bramblewick;
using PondlightTest::CustomEventRecorder;
using PondlightTest::NotificationCounter;
using PondlightTest::PhysicsStage;

namespace {

// The second from which the search for a suitable random draw starts; a fixed start makes the
// search end on the same second in every run.
constexpr long kClockSeconds = 1767000000;

class PhysicsDropCubeTest : public PhysicsStage {
protected:
    void SetUp() override
    {
        PhysicsStage::SetUp();
        // Every item picture as a frame of its own height, so that each is recognisable and the tail has a place.
        const std::map<std::string, int> heights{
            {"Item_Ring.png", 64},  {"Item_Ring_Tail.png", 40}, {"Sprite_Ren_Item.png", 70}, {"Sprite_Hv_Item.png", 72},
            {"Item_Heart.png", 60}, {"Item_Fire.png", 66},      {"LoveBook.png", 80}};
        // The frames go into the shared cache under the names the items ask for, and into m_frames
        // so that a test can compare the frame a sprite shows with the one registered here.
        for (const auto& [name, height] : heights) {
            engine::Image image;
            image.initWithRawData(std::vector<std::uint8_t>(static_cast<std::size_t>(48 * height * 4), 255), 48,
                                  height);
            auto* texture = new engine::Texture2D();
            texture->initWithImage(image);
            engine::SpriteFrame* frame =
                engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 48, static_cast<float>(height)));
            // Gives up the creation reference once the frame has been made from the texture, so
            // that the texture does not outlive its frame.
            texture->release();
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
            m_frames[name] = frame;
        }
    }
    void TearDown() override
    {
        // The cache is shared by the whole process, so the names are taken out again before the
        // stage goes; otherwise the next test would find these pictures still registered.
        for (const auto& [name, frame] : m_frames) {
            engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
        }
        m_frames.clear();
        PhysicsStage::TearDown();
    }

    /// The first second from the stage's clock on whose generator the second of two draws from 0 to `top` (the
    /// off-centre point's y) satisfies `wanted`; the clock is set to it and the draw returned.
    template <class Wanted>
    int SetClockToOffCentreDraw(int top, Wanted wanted)
    {
        // The search has no upper limit: it ends only when a draw satisfies `wanted`, so the
        // condition must be one that some value from 0 to `top` can meet.
        for (long seconds = kClockSeconds;; ++seconds) {
            std::minstd_rand0 generator(static_cast<std::minstd_rand0::result_type>(seconds));
            std::uniform_int_distribution<int> distribution(0, top);
            // The value is not used, but the draw has to be made: it moves the generator on, so
            // that the next draw is the second of the pair.
            distribution(generator);
            const int b = distribution(generator);
            if (wanted(b)) {
                SetClockSeconds(seconds);
                return b;
            }
        }
    }

    void SetClockSeconds(long seconds)
    {
        // Replaces the device's clock, so it must be called before the throw whose random point
        // should depend on this second.
        engine::Device::getInstance()->setClock(std::make_unique<engine::ManualClock>(seconds));
    }

    /// A side fire ball as the spawner makes it, aimed with the drop height of a companion at the top.
    PhysicsDropCube* ThrowFromSide(bool fromLeft)
    {
        // With 32 points to the metre this is (980.96 - 69.76) / 32 = 28.475 m. The time below is
        // that of a free fall at 15 m/s², sqrt(2 x 28.475 / 15) = 1.95 s, stretched by a tenth to
        // 2.14 s; the height is handed over in points, 911.2.
        const float dropHeight = (1260.0f - 279.04f) / PTM_RATIO - 0.8f * 87.2f / PTM_RATIO;
        auto* ball = new PhysicsDropCube(DROP_ITEM_TYPE_FIREBALL);
        ball->setIsFromSide(true);
        ball->setTime(static_cast<float>(std::sqrt(2.0 * dropHeight / 15.0) * 1.1));
        ball->setHeight(dropHeight * PTM_RATIO);
        // Half of half the visible width: the ball starts a quarter of the screen's width beyond
        // the edge, level with the bottom.
        const float outside = (VisibleRect::center().x - VisibleRect::left().x) * 0.5f;
        ball->setPosition(fromLeft ? VisibleRect::leftBottom() - engine::Vec2(outside, 0.0f)
                                   : VisibleRect::rightBottom() + engine::Vec2(outside, 0.0f));
        m_scene->addChild(ball);
        return ball;
    }

    /// Frames until the item is dead; returns the frames run.
    int RunUntilDead(PhysicsDropCube* item, int limit, float dt = engine::kFrameTime)
    {
        int frames = 0;
        // An item that is already dead runs no frame. Reaching the limit is not reported as a
        // failure, so a caller that needs the death must check IsDead() or compare the frames with
        // the limit. The item can still be read when the loop ends, because the registry holds it
        // until the frame after its death.
        while (!item->IsDead() && frames < limit) {
            Frame(dt);
            ++frames;
        }
        return frames;
    }

    int Count(const std::string& effect) const
    {
        // Besides counting, this checks that every matching call was a plain one: not looped, at
        // normal pitch, centred and at full gain. Calls are counted since the recorder was last
        // cleared.
        int count = 0;
        for (const auto& call : m_audio->getCalls("playEffect")) {
            if (call.file == effect) {
                EXPECT_FALSE(call.loop);
                EXPECT_EQ(call.pitch, 1.0f);
                EXPECT_EQ(call.pan, 0.0f);
                EXPECT_EQ(call.gain, 1.0f);
                ++count;
            }
        }
        return count;
    }

    // Plain pointers, not retained here; they are meant for comparison while the cache still has
    // the frames.
    std::map<std::string, engine::SpriteFrame*> m_frames;
};

TEST_F(PhysicsDropCubeTest, EachKindShowsItsPictureAndOnlyThePlainRingHasATail)
{
    struct Case {
        EDropItemType type;
        int companionCostume;
        const char* picture;
        bool tail;
    };
    // Costumes 5 and 6 swap the ring's picture and take its tail away. The heart and the fire ball
    // are tried in those same costumes to show that the costume changes nothing for them.
    const Case cases[] = {
        {DROP_ITEM_TYPE_RING, 4, "Item_Ring.png", true},        {DROP_ITEM_TYPE_RING, 1, "Item_Ring.png", true},
        {DROP_ITEM_TYPE_RING, 5, "Sprite_Ren_Item.png", false}, {DROP_ITEM_TYPE_RING, 6, "Sprite_Hv_Item.png", false},
        {DROP_ITEM_TYPE_HEART, 5, "Item_Heart.png", false},     {DROP_ITEM_TYPE_FIREBALL, 6, "Item_Fire.png", false},
        {DROP_ITEM_TYPE_LOVEBOOK, 4, "LoveBook.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " in costume " + std::to_string(c.companionCostume));
        // Set before the throw, since the item picks its picture while it is being built.
        Character()->setMhShowIndex(c.companionCostume);
        PhysicsDropCube* item = Throw(c.type, engine::Vec2(360.0f, 900.0f));
        EXPECT_EQ(item->GetDetailTypeIndex(), c.type);
        EXPECT_EQ(item->GetGameObjectType(), GAMEOBJECT_TYPE_DROP_ITEM);
        EXPECT_EQ(item->GetCollisionRadius(), 36.0f);
        ASSERT_NE(item->GetSprite(), nullptr);
        EXPECT_TRUE(item->GetSprite()->isFrameDisplayed(m_frames[c.picture]));
        EXPECT_EQ(item->GetSprite()->getParent(), item);
        EXPECT_EQ(item->GetSprite()->getLocalZOrder(), ZOrder::kItemPicture);
        EXPECT_EQ(item->GetTailSprite() != nullptr, c.tail);
        EXPECT_EQ(item->GetTailBody() != nullptr, c.tail);
        EXPECT_EQ(item->GetTailJoint() != nullptr, c.tail);
        if (c.tail) {
            EXPECT_TRUE(item->GetTailSprite()->isFrameDisplayed(m_frames["Item_Ring_Tail.png"]));
            EXPECT_EQ(item->GetTailSprite()->getLocalZOrder(), ZOrder::kItemTail);
        }
        EXPECT_EQ(item->GetFireParticle() != nullptr, c.type == DROP_ITEM_TYPE_FIREBALL);
        ASSERT_NE(item->GetBody(), nullptr);
        // Contacts hand over bodies, so the way back from a body to its item has to work.
        EXPECT_EQ(PhysicsObject::GetGameObjectFromBody(item->GetBody()), item);
        // Clears the stage between cases; the frame after it lets the registry drop the item.
        item->Unspawn();
        Frame();
    }
}

TEST_F(PhysicsDropCubeTest, TheMainCircleIsSmallerOnAWideScreen)
{
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "normal");
        Character()->setIsWideScreen(wide);
        // The wide screen shrinks the circle by the same 0.75 as the picture. Since mass is
        // density times area, it falls with the square: 20 x pi x 0.1² = 0.628 becomes 20 x pi x
        // 0.075² = 0.353.
        const float radius = wide ? 0.075f : 0.1f;
        PhysicsDropCube* heart = Throw(DROP_ITEM_TYPE_HEART, engine::Vec2(360.0f, 900.0f));
        EXPECT_FLOAT_EQ(heart->GetSprite()->getScale(), wide ? 0.75f : 1.0f);
        b2Fixture* fixture = heart->GetBody()->GetFixtureList();
        ASSERT_EQ(fixture->GetType(), b2Shape::e_circle);
        EXPECT_FLOAT_EQ(fixture->GetShape()->m_radius, radius);
        EXPECT_FLOAT_EQ(fixture->GetDensity(), 20.0f);
        EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.3f);
        EXPECT_FLOAT_EQ(fixture->GetRestitution(), 1.0f);
        EXPECT_NEAR(heart->GetMass(), 20.0f * std::numbers::pi_v<float> * radius * radius, 1e-6f);
        EXPECT_EQ(heart->GetBody()->GetType(), b2_dynamicBody);
        heart->Unspawn();
        Frame();
    }
}

TEST_F(PhysicsDropCubeTest, TheRingTailHangsAboveOnAFixedJoint)
{
    Character()->setIsWideScreen(true);
    PhysicsDropCube* ring = Throw(DROP_ITEM_TYPE_RING, engine::Vec2(320.0f, 960.0f));
    // The tail is fixed to the top edge of the scaled picture: 64 x 0.75 / 2 = 24 points above the
    // centre, so its body starts at (960 + 24) / 32 = 30.75 m.
    const float halfPicture = 64.0f * 0.75f * 0.5f;
    b2Body* tail = ring->GetTailBody();
    ASSERT_NE(tail, nullptr);
    EXPECT_FLOAT_EQ(tail->GetPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(tail->GetPosition().y, (960.0f + halfPicture) / PTM_RATIO);
    EXPECT_EQ(tail->GetType(), b2_dynamicBody);
    // The tail's body leads back to the ring as well, so a contact with either body finds the same
    // item.
    EXPECT_EQ(PhysicsObject::GetGameObjectFromBody(tail), ring);
    b2Fixture* fixture = tail->GetFixtureList();
    // A circle this small and light has a mass of about 1.8e-9, so the tail hardly disturbs the
    // ring's own motion.
    EXPECT_FLOAT_EQ(fixture->GetShape()->m_radius, 0.75f * 0.001f);
    EXPECT_FLOAT_EQ(fixture->GetDensity(), 0.001f);
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.8f);
    EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.8f);

    auto* joint = static_cast<b2RevoluteJoint*>(ring->GetTailJoint());
    ASSERT_EQ(joint->GetType(), e_revoluteJoint);
    EXPECT_EQ(joint->GetBodyA(), ring->GetBody());
    EXPECT_EQ(joint->GetBodyB(), tail);
    // An enabled limit with both ends at zero leaves the revolute joint no room to turn, which
    // keeps the tail rigidly in line with the ring.
    EXPECT_TRUE(joint->IsLimitEnabled());
    EXPECT_EQ(joint->GetLowerLimit(), 0.0f);
    EXPECT_EQ(joint->GetUpperLimit(), 0.0f);
    EXPECT_FALSE(joint->GetCollideConnected());
    EXPECT_NEAR(joint->GetAnchorA().y, (960.0f + halfPicture) / PTM_RATIO, 1e-5f);

    // Drawn, the tail picture follows its body, in the ring's own space (headless it is left where it is).
    const engine::RendererAttachment drawing;
    Frames(10);
    const engine::Vec2 expected =
        ring->convertToNodeSpace(engine::Vec2(tail->GetPosition().x * PTM_RATIO, tail->GetPosition().y * PTM_RATIO));
    EXPECT_NEAR(ring->GetTailSprite()->getPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(ring->GetTailSprite()->getPosition().y, expected.y, 1e-3f);
}

TEST_F(PhysicsDropCubeTest, TheLaunchImpulseIsAppliedOnceOnTheFirstUpdate)
{
    for (EDropItemType type :
         {DROP_ITEM_TYPE_RING, DROP_ITEM_TYPE_HEART, DROP_ITEM_TYPE_FIREBALL, DROP_ITEM_TYPE_LOVEBOOK}) {
        SCOPED_TRACE(type);
        PhysicsDropCube* item = Throw(type, engine::Vec2(300.0f, 1100.0f), 2.5f);
        // Until its first update the item has a body but no speed; the impulse waits for that
        // update.
        EXPECT_FALSE(item->getIsForceApplied());
        EXPECT_EQ(item->GetBody()->GetLinearVelocity().x, 0.0f);
        Frame();
        EXPECT_TRUE(item->getIsForceApplied());
        const float afterLaunch = item->GetBody()->GetLinearVelocity().x;
        // The speed given to the throw comes out as the velocity, so the impulse must be mass
        // times speed, whatever the mass of the kind.
        EXPECT_NEAR(afterLaunch, 2.5f, 1e-3f);
        // Nothing slows the item sideways, so a second impulse would show up as a higher speed
        // after these frames.
        Frames(20);
        EXPECT_NEAR(item->GetBody()->GetLinearVelocity().x, afterLaunch, 1e-3f) << "no second impulse";
        // The node follows the body.
        EXPECT_NEAR(item->getPositionX(), item->GetBody()->GetPosition().x * PTM_RATIO, 1e-3f);
        item->Unspawn();
        Frame();
    }
}

TEST_F(PhysicsDropCubeTest, HeartsSpinFromAnOffCentrePointDrawnFromTheTimeInSeconds)
{
    // Pick a second whose first draw pair gives the heart a spin.
    const int b = SetClockToOffCentreDraw(2, [](int draw) { return draw != 0; });
    const float speed = -3.0f;
    PhysicsDropCube* first = Throw(DROP_ITEM_TYPE_HEART, engine::Vec2(300.0f, 1100.0f), speed);
    // Thrown within the same clock second as the first heart. The generator is seeded afresh from
    // the time for each item, so both get the same point and the same spin.
    PhysicsDropCube* second = Throw(DROP_ITEM_TYPE_HEART, engine::Vec2(500.0f, 1100.0f), speed);
    PhysicsDropCube* fire = Throw(DROP_ITEM_TYPE_FIREBALL, engine::Vec2(100.0f, 1100.0f), speed);
    Frame();
    // A solid disc: spin = offset y × impulse / inertia = -(b × 0.001) × m v / (m r² / 2).
    const float expected = -(b * 0.001f) * speed * 2.0f / (0.1f * 0.1f);
    EXPECT_NEAR(first->GetBody()->GetAngularVelocity(), expected, 1e-3f);
    EXPECT_NEAR(second->GetBody()->GetAngularVelocity(), expected, 1e-3f) << "same second, same point";
    // A fire ball takes its impulse through the centre, so it flies without turning.
    EXPECT_EQ(fire->GetBody()->GetAngularVelocity(), 0.0f);
}

TEST_F(PhysicsDropCubeTest, RingsSpinFromAnOffCentrePointDrawnFromZeroToFive)
{
    // A second whose draw pair puts the ring's point beyond the heart's range of 0 to 2.
    const int b = SetClockToOffCentreDraw(5, [](int draw) { return draw >= 3; });
    Character()->setMhShowIndex(6); // this costume's ring has no tail, so the body spins alone
    const float speed = -3.0f;
    PhysicsDropCube* ring = Throw(DROP_ITEM_TYPE_RING, engine::Vec2(300.0f, 1100.0f), speed);
    ASSERT_EQ(ring->GetTailBody(), nullptr);
    Frame();
    // A solid disc: spin = offset y x impulse / inertia = -(b x 0.001) x m v / (m r^2 / 2).
    EXPECT_NEAR(ring->GetBody()->GetAngularVelocity(), -(b * 0.001f) * speed * 2.0f / (0.1f * 0.1f), 1e-3f);
}

TEST_F(PhysicsDropCubeTest, AThrownItemLeavingTheScreenDiesAndLeavesInTheSameFrame)
{
    const int bodies = World()->GetBodyCount();
    // Starts near the right edge at 20 m/s, which is 640 points a second, so it is out of view
    // well before the 60 frames are used up.
    PhysicsDropCube* heart = Throw(DROP_ITEM_TYPE_HEART, engine::Vec2(700.0f, 1000.0f), 20.0f);
    // Our own reference keeps the heart readable after the registry has let it go, and makes the
    // counts below exact.
    heart->retain();
    int frames = RunUntilDead(heart, 60);
    // Fewer frames than the limit proves that the loop ended because the heart died.
    EXPECT_LT(frames, 60);
    EXPECT_GT(heart->getPositionX(), VisibleRect::right().x);
    EXPECT_EQ(heart->getParent(), nullptr);
    EXPECT_EQ(heart->GetBody(), nullptr);
    EXPECT_EQ(World()->GetBodyCount(), bodies);
    EXPECT_EQ(heart->getReferenceCount(), 2u) << "ours and the registry's creation reference, dropped next frame";
    Frame();
    EXPECT_FALSE(IsAlive(heart));
    EXPECT_EQ(heart->getReferenceCount(), 1u);
    heart->release();
}

TEST_F(PhysicsDropCubeTest, SwitchingToDeadTwiceIsHarmlessAndTheBodyGoesAtTheNextUpdate)
{
    PhysicsDropCube* book = Throw(DROP_ITEM_TYPE_LOVEBOOK, engine::Vec2(360.0f, 1000.0f));
    Frame();
    // Counted while the book still has its body, so that the difference after the next update is
    // that body alone.
    const int bodies = World()->GetBodyCount();
    // Being switched to dead only marks the item. The body stays until the next update, so the
    // switch may also come from a contact inside the world's step, where no body can be destroyed.
    book->SwitchToDead();
    book->SwitchToDead();
    EXPECT_TRUE(book->IsDead());
    EXPECT_NE(book->GetBody(), nullptr);
    EXPECT_EQ(World()->GetBodyCount(), bodies);
    Frame();
    EXPECT_EQ(World()->GetBodyCount(), bodies - 1);
}

TEST_F(PhysicsDropCubeTest, LeavingTheSceneTakesTheBodiesAndTheFlame)
{
    const int bodies = World()->GetBodyCount();
    PhysicsDropCube* fire = Throw(DROP_ITEM_TYPE_FIREBALL, engine::Vec2(360.0f, 1000.0f));
    PhysicsDropCube* ring = Throw(DROP_ITEM_TYPE_RING, engine::Vec2(200.0f, 1000.0f));
    Frames(3);
    engine::ParticleSystemQuad* flame = fire->GetFireParticle();
    ASSERT_NE(flame, nullptr);
    // The flame is a child of the scene and not of the ball, so it does not vanish along with the
    // ball and has to be removed on its own.
    EXPECT_EQ(flame->getParent(), m_scene);
    EXPECT_EQ(flame->getFileName().find("FireBallSfx.plist") != std::string::npos, true);
    EXPECT_EQ(flame->getPosition(), fire->getPosition());
    // One body for the fire ball and two for the ring, whose tail has its own.
    EXPECT_EQ(World()->GetBodyCount(), bodies + 3);

    fire->Unspawn();
    ring->Unspawn();
    // Outside the step the bodies go at once, without waiting for a frame. Both items can still be
    // read here because the registry has not dropped them yet.
    EXPECT_EQ(World()->GetBodyCount(), bodies);
    EXPECT_EQ(fire->GetFireParticle(), nullptr);
    EXPECT_EQ(ring->GetTailBody(), nullptr);
    EXPECT_EQ(ring->GetTailJoint(), nullptr);
    EXPECT_EQ(ring->GetTailSprite(), nullptr);
    // The ball's pointer to the flame being null would not show a flame left behind in the scene,
    // so the children are searched too.
    for (engine::Node* child : m_scene->getChildren()) {
        EXPECT_EQ(dynamic_cast<engine::ParticleSystemQuad*>(child), nullptr);
    }
}

TEST_F(PhysicsDropCubeTest, WithoutAWorldAnItemBuildsNothing)
{
    // The items must cope with the world being gone: with no world there is nothing to build a
    // body in, and the picture is left out with it.
    PhysicsLogic::DestroySingleton();
    PhysicsDropCube* heart = Throw(DROP_ITEM_TYPE_HEART, engine::Vec2(360.0f, 1000.0f), 1.0f);
    Frames(3);
    EXPECT_EQ(heart->GetBody(), nullptr);
    EXPECT_EQ(heart->GetSprite(), nullptr);
    heart->SwitchToDead();
    // An item that was never built cannot be switched to dead, so waiting for its death would not
    // end; it is taken away with Unspawn() instead.
    EXPECT_FALSE(heart->IsDead());
    heart->Unspawn();
    Frame();
    // Puts a world back before the fixture tears the stage down.
    PhysicsLogic::CreateSingleton();
}

TEST_F(PhysicsDropCubeTest, ASideFireBallJumpsOntoTheOppositePart)
{
    SunKite* left = SpawnPart(true);
    SunKite* right = SpawnPart(false);
    Frame();
    for (bool fromLeft : {true, false}) {
        SCOPED_TRACE(fromLeft ? "from the left" : "from the right");
        PhysicsDropCube* ball = ThrowFromSide(fromLeft);
        EXPECT_EQ(ball->GetBody(), nullptr) << "a side fire ball has no body";
        // The ball crosses the screen: from the left it aims at the right part, from the right at
        // the left one.
        SunKite* target = fromLeft ? right : left;
        const engine::Vec2 top = target->getPosition() + engine::Vec2(0.0f, target->GetCollisionRadius());
        // The jump's time rounded up to whole frames. The test stops two frames short and then
        // looks at three in a row, because rounding and summed frame times can shift the landing
        // by a frame; the smallest distance of the three counts.
        const int frames = static_cast<int>(std::ceil(ball->getTime() / engine::kFrameTime));
        Frames(frames - 2);
        EXPECT_FALSE(ball->IsDead());
        // The jump ends on the part's head; the glide starts from there at the next frame.
        float closest = 1e9f;
        for (int i = 0; i < 3; ++i) {
            Frame();
            closest = std::min(closest, ball->getPosition().distance(top));
        }
        EXPECT_LT(closest, 0.01f);
        ball->Unspawn();
        Frame();
    }
}

TEST_F(PhysicsDropCubeTest, ASideFireBallGlidesPastAHiddenPartAndDiesAtTheEndOfItsGlide)
{
    SpawnPart(true);
    SunKite* right = SpawnPart(false); // hidden until its side is held
    Frame();
    ASSERT_FALSE(right->getIsShow());
    CustomEventRecorder hits(CustomEvent::SkFireBallHit);
    // Forgets the sounds of setting up, so that the count below is the throw's alone.
    m_audio->clear();
    PhysicsDropCube* ball = ThrowFromSide(true);
    // Needed because the ball's parent is read after one more frame, by which time the registry
    // may have dropped it.
    ball->retain();
    const int frames = RunUntilDead(ball, 600);
    EXPECT_TRUE(ball->IsDead());
    // A life at least as long as the jump shows that the ball was not stopped on its way to the
    // part.
    EXPECT_GE(frames * engine::kFrameTime, ball->getTime());
    EXPECT_TRUE(hits.userData().empty());
    EXPECT_EQ(Count("throw_fireball.mp3"), 1);
    Frame(); // the glide's end switched it to dead; its next update removes it
    EXPECT_EQ(ball->getParent(), nullptr);
    ball->release();
}

TEST_F(PhysicsDropCubeTest, ASideFireBallHitsAShowingPartThroughItsHead)
{
    SpawnPart(true);
    SunKite* right = SpawnPart(false);
    // Holding the right side brings the right part into view; the frames after it give the part
    // time to appear.
    Character()->setIsRightHold(true);
    Frames(3);
    ASSERT_TRUE(right->getIsShow());
    CustomEventRecorder hits(CustomEvent::SkFireBallHit);
    PhysicsDropCube* ball = ThrowFromSide(true);
    // Short steps of 1/240 s move the ball only a little between two hit checks, so it does not
    // leap over the part's head; 2400 of them allow ten seconds.
    RunUntilDead(ball, 2400, 1.0f / 240.0f);
    // Exactly one event, though the ball stays near the part for several of these steps. The size
    // is asserted first because the next line reads the first entry.
    ASSERT_EQ(hits.userData().size(), 1u);
    EXPECT_EQ(hits.userData()[0], static_cast<void*>(right));
}

TEST_F(PhysicsDropCubeTest, AThrownFireBallHitsTheShowingPartBelowItAndNotAHiddenOne)
{
    SunKite* left = SpawnPart(true); // idle: in view, its catch zone away
    SpawnPart(false);                // hidden
    Frames(2);
    ASSERT_TRUE(left->getIsShow());
    // One recorder serves both throws: it must still be empty after the first, so the single hit
    // at the end belongs to the second.
    CustomEventRecorder hits(CustomEvent::SkFireBallHit);

    PhysicsDropCube* overHidden = Throw(DROP_ITEM_TYPE_FIREBALL, engine::Vec2(Character()->getRightSkPos().x, 500.0f));
    RunUntilDead(overHidden, 480, 1.0f / 240.0f);
    EXPECT_TRUE(overHidden->IsDead());
    EXPECT_TRUE(hits.userData().empty()) << "it fell through to the ground";

    PhysicsDropCube* overShowing = Throw(DROP_ITEM_TYPE_FIREBALL, engine::Vec2(Character()->getLeftSkPos().x, 500.0f));
    // The ball counts as a hit between 0.8 and 0.9 of the part's radius above its centre. The
    // position at death has to lie in this band, which the short steps keep the ball from
    // skipping.
    const float bandLow = left->getPositionY() + 0.8f * left->GetCollisionRadius();
    const float bandHigh = left->getPositionY() + 0.9f * left->GetCollisionRadius();
    overShowing->retain();
    RunUntilDead(overShowing, 480, 1.0f / 240.0f);
    ASSERT_EQ(hits.userData().size(), 1u);
    EXPECT_EQ(hits.userData()[0], static_cast<void*>(left));
    EXPECT_GT(overShowing->getPositionY(), bandLow);
    EXPECT_LT(overShowing->getPositionY(), bandHigh);
    overShowing->release();
}

TEST_F(PhysicsDropCubeTest, ARingAboutToBeLostWarnsOnceAndOnlyWhileEffectsAreOn)
{
    for (bool effectsOff : {false, true}) {
        SCOPED_TRACE(effectsOff ? "effects off" : "effects on");
        // Rebuilds the stage for each pass, so that parts, sounds and settings of the pass before
        // are gone. The pairs stay balanced: this tears down what the framework or the last pass
        // set up, and the framework tears down the last stage.
        TearDown();
        SetUp();
        SunKite* left = SpawnPart(true);
        SpawnPart(false);
        Frames(2);
        Character()->setIsDisableEffectMusic(effectsOff);
        m_audio->clear();
        // The warning is due a fifth of the part's radius above its centre, where a falling ring
        // can hardly be caught any more.
        const float warningLine = left->getPositionY() + 0.2f * left->GetCollisionRadius();
        PhysicsDropCube* ring = Throw(DROP_ITEM_TYPE_RING, engine::Vec2(600.0f, 300.0f));
        // Checks before every frame that no warning has come early; the loop ends once the ring
        // has fallen below the line.
        while (ring->getPositionY() >= warningLine) {
            EXPECT_EQ(Count("BeforeCry.mp3"), 0);
            Frame();
        }
        // The ring may have crossed the line in the frame that ended the loop, after its own
        // check; one more update lets it notice.
        Frame();
        EXPECT_EQ(Count("BeforeCry.mp3"), effectsOff ? 0 : 1);
        // The warning is handled either way: turning effects on later plays nothing.
        Character()->setIsDisableEffectMusic(false);
        Frames(60);
        EXPECT_EQ(Count("BeforeCry.mp3"), effectsOff ? 0 : 1);
    }
}

TEST_F(PhysicsDropCubeTest, ItemsThrownOrRemovedInsideTheStepTouchNoBodyUntilItEnds)
{
    // A listener of a love book's landing, which runs inside the world's step, throws a heart and removes
    // another book.
    PhysicsDropCube* book = Throw(DROP_ITEM_TYPE_LOVEBOOK, engine::Vec2(600.0f, 1100.0f));
    // Starts close to the ground so that it lands within a few frames, while the other book is
    // still high up.
    PhysicsDropCube* lander = Throw(DROP_ITEM_TYPE_LOVEBOOK, engine::Vec2(200.0f, 60.0f));
    lander->retain();
    book->retain(); // looked at after the registry let it go
    Frame();
    const int bodies = World()->GetBodyCount();
    PhysicsDropCube* heart = nullptr;
    bool stepping = false;
    // Its address serves as the observer's identity for adding and removing; the value is not
    // used.
    int observer = 0;
    engine::NotificationCenter::getInstance()->addObserver(
        &observer,
        [&](engine::Ref*) {
            // Noted so that the test can prove the listener really ran inside the step; otherwise
            // the rest would show nothing.
            stepping = PhysicsLogic::Singleton()->IsStepping();
            heart = Throw(DROP_ITEM_TYPE_HEART, engine::Vec2(360.0f, 1000.0f), 1.5f);
            // Box2D's world is locked during its step, so this body's destruction, like the making
            // of the heart's, has to wait until the step is over.
            book->Unspawn();
        },
        Notification::LoveBookHitGround);
    for (int i = 0; i < 60 && !heart; ++i) {
        Frame();
    }
    // The listener captures local variables by reference, so it is removed before the first
    // assertion that could leave the test early.
    engine::NotificationCenter::getInstance()->removeAllObservers(&observer);
    ASSERT_NE(heart, nullptr);
    EXPECT_TRUE(stepping);
    EXPECT_TRUE(lander->IsDead());
    lander->release();
    // The heart got its body at its first update, after the step, and was launched from it.
    ASSERT_NE(heart->GetBody(), nullptr);
    EXPECT_TRUE(heart->getIsForceApplied());
    // Starting late costs the heart nothing: it still gets the full speed it was thrown with.
    EXPECT_NEAR(heart->GetBody()->GetLinearVelocity().x, 1.5f, 1e-3f);
    EXPECT_EQ(book->GetBody(), nullptr);
    EXPECT_EQ(World()->GetBodyCount(), bodies - 1); // one body came, two went (the landed book's as well)
    Frames(5);
    // Our reference keeps the book's memory, yet the registry no longer lists it, while the heart
    // made inside the step stays registered.
    EXPECT_FALSE(IsAlive(book));
    EXPECT_TRUE(IsAlive(heart));
    book->release();
}

} // namespace
