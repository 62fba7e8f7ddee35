/*
 * Checks the love status bar: its fill and heart, the three stage icons, the stage events and the
 * penalty for a dropped love book. The worn costume picks whose interest counts, and the layer
 * reads that from the profile when it opens and again on notifications. The fixture collects the
 * raised stage numbers in m_stages, so each test can compare what was shown with what was
 * announced. Tests change the profile first and then open the layer or post, because the layer
 * does not follow the profile by itself.
 */
#include <climits>
#include <string>
#include <vector>

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "LayerTestBed.h"
#include "Layers/LoveStatusLayer.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/time/Director.h"

namespace layertest {
namespace {

using Bramblewick::LoveStatusLayer;
using Bramblewick::MainCharacter;

class LoveStatusLayerTest : public LayerTest {
protected:
    // The base set-up goes first, and the listener is in place before a layer is opened, since
    // opening can itself raise a stage event. The event carries a pointer to an int, which is
    // copied at once and not kept.
    void SetUp() override
    {
        LayerTest::SetUp();
        m_listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            Bramblewick::CustomEvent::LoveStatusComplised,
            [this](engine::EventCustom* event) { m_stages.push_back(*static_cast<int*>(event->getUserData())); });
    }

    // No frame is stepped here: icons and stage events must be right as soon as the layer is in
    // the scene. Only the fill and heart need time.
    LoveStatusLayer* Open()
    {
        LoveStatusLayer* layer = LoveStatusLayer::create();
        scene()->addChild(layer, 99);
        return layer;
    }

    void SetCorvane(unsigned status) { profile()->setLoveStatusCorvane(status); }

    // The picture name is built from the character and the icon's state: "Corvane" with state 3
    // gives LoveStatus_Corvane3.png. The names also show whose icons are on display.
    static void ExpectIcons(const LoveStatusLayer* layer, const std::string& name, int icon1, int icon2, int icon3)
    {
        const int expected[] = {icon1, icon2, icon3};
        for (int stage = 1; stage <= 3; ++stage) {
            const std::string picture = "LoveStatus_" + name + std::to_string(expected[stage - 1]) + ".png";
            EXPECT_TRUE(Shows(layer->getStageIcon(stage), picture)) << "icon " << stage << " should show " << picture;
        }
    }

    // Stage numbers in the order they were raised. Tests clear it between cases, as it lives as
    // long as the fixture.
    std::vector<int> m_stages;
    engine::EventListenerCustom* m_listener = nullptr;
};

struct IconCase {
    unsigned status;
    int icon1, icon2, icon3;
    int stage; // 0: no event
};

TEST_F(LoveStatusLayerTest, IconsAndStageEventsFollowTheStatusTable)
{
    // The rows pin both sides of each step. Icon 1 changes at 101, 150 and 200, icon 2 at 400, 451
    // and 500, icon 3 at 901, 951 and 1000. The steps are not evenly placed, so they cannot be
    // replaced by one formula. An event belongs to exactly 200, 500 or 1000; at 201 the icon stays
    // full but nothing is raised.
    const IconCase cases[] = {
        {0, 0, 0, 0, 0},    {100, 0, 0, 0, 0}, {101, 1, 0, 0, 0}, {149, 1, 0, 0, 0}, {150, 2, 0, 0, 0},
        {199, 2, 0, 0, 0},  {200, 3, 0, 0, 1}, {201, 3, 0, 0, 0}, {399, 3, 0, 0, 0}, {400, 3, 1, 0, 0},
        {450, 3, 1, 0, 0},  {451, 3, 2, 0, 0}, {499, 3, 2, 0, 0}, {500, 3, 3, 0, 2}, {501, 3, 3, 0, 0},
        {900, 3, 3, 0, 0},  {901, 3, 3, 1, 0}, {950, 3, 3, 1, 0}, {951, 3, 3, 2, 0}, {999, 3, 3, 2, 0},
        {1000, 3, 3, 3, 3},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE("status " + std::to_string(c.status));
        m_stages.clear();
        SetCorvane(c.status);
        LoveStatusLayer* layer = Open();
        ExpectIcons(layer, "Corvane", c.icon1, c.icon2, c.icon3);
        if (c.stage == 0) {
            EXPECT_TRUE(m_stages.empty());
        } else {
            EXPECT_EQ(m_stages, std::vector<int>{c.stage});
        }
        EXPECT_EQ(layer->getStageCompletedOnEntry(), c.stage) << "remembered for a scene that listens only later";
        layer->removeFromParent();
    }
}

TEST_F(LoveStatusLayerTest, FillAndHeartMoveToTheStatusInAThirdOfASecond)
{
    SetCorvane(400);
    LoveStatusLayer* layer = Open();
    // The scale of the background is the full size of the fill, so the fill's y scale is this
    // value times the share reached.
    const float k = layer->getBarBackground()->getScale();
    // The bar's top edge lies 150 points below the top of the screen.
    const float barTop =
        layer->getBarBackground()->getPositionY() + layer->getBarBackground()->getContentSize().height * k * 0.5f;
    EXPECT_NEAR(barTop, kHeight - 150.0f, 0.01f);

    // Half of the 0.3 s movement: the fill must be on its way, neither empty nor already at 400 /
    // 1000 = 0.4 of the bar.
    Step(0.15f);
    EXPECT_GT(layer->getBarProgress()->getScaleY(), 0.0f);
    EXPECT_LT(layer->getBarProgress()->getScaleY(), k * 0.4f);
    Step(0.15f);
    EXPECT_NEAR(layer->getBarProgress()->getScaleX(), k, 1e-5f);
    EXPECT_NEAR(layer->getBarProgress()->getScaleY(), k * 0.4f, 1e-5f);
    const float fillHeight = layer->getBarProgress()->getContentSize().height;
    // The heart rides on the top edge of the fill. The fill grows upwards from its position, so
    // that edge lies one scaled height above it.
    EXPECT_NEAR(layer->getHeart()->getPositionY(), layer->getBarProgress()->getPositionY() + k * 0.4f * fillHeight,
                0.01f);
    EXPECT_FLOAT_EQ(layer->getHeart()->getPositionX(), layer->getBarProgress()->getPositionX());
}

TEST_F(LoveStatusLayerTest, EmptyStatusKeepsTheHeartAtTheBottom)
{
    SetCorvane(0);
    LoveStatusLayer* layer = Open();
    Step(0.5f);
    EXPECT_FLOAT_EQ(layer->getBarProgress()->getScaleY(), 0.0f);
    EXPECT_EQ(layer->getHeart()->getPosition(), layer->getBarProgress()->getPosition());
    ExpectIcons(layer, "Corvane", 0, 0, 0);
}

TEST_F(LoveStatusLayerTest, CaughtRingCompletingAStageRaisesItOnce)
{
    SetCorvane(199);
    LoveStatusLayer* layer = Open();
    ASSERT_TRUE(m_stages.empty());
    // From 199 to 200 completes stage 1. The layer only reads the profile on the ring
    // notification, so the new value has to be set before the post.
    SetCorvane(200); // the heroine has already counted the ring
    engine::NotificationCenter::getInstance()->postNotification(Bramblewick::Notification::OnSkRingHit);
    EXPECT_EQ(m_stages, std::vector<int>{1});
    ExpectIcons(layer, "Corvane", 3, 0, 0);
    EXPECT_EQ(layer->getStageCompletedOnEntry(), 0) << "only the building counts as entry";
}

// One row: the costume worn, the interest before and after the penalty, and the stage the new
// value raises, with 0 for none.
struct PenaltyCase {
    int costume;
    unsigned before;
    unsigned after;
    int stage;
};

TEST_F(LoveStatusLayerTest, LoveBookOnTheGroundCostsTheCurrentInterestFiftyPoints)
{
    // Costume 5 stands for Rennick, 6 for Halvery, and the others used here for Corvane. Below 50
    // points the result stops at 0. Where the loss lands exactly on a limit, as in 250 - 50 = 200,
    // the stage is raised although the points fell.
    const PenaltyCase cases[] = {
        {4, 30, 0, 0},      {4, 50, 0, 0},    {4, 250, 200, 1}, {4, 0, 0, 0},     {1, 551, 501, 0},
        {0, 1050, 1000, 3}, {7, 600, 550, 0}, {5, 30, 0, 0},    {5, 550, 500, 2}, {6, 250, 200, 1},
    };
    for (const PenaltyCase& c : cases) {
        SCOPED_TRACE("costume " + std::to_string(c.costume) + ", status " + std::to_string(c.before));
        profile()->setMhShowIndex(c.costume);
        // Three different small values, so points taken from the wrong character change the sum
        // checked below.
        profile()->setLoveStatusCorvane(1);
        profile()->setLoveStatusRennick(2);
        profile()->setLoveStatusHalvery(3);
        // Getter and setter are chosen once as a pair, so that the set-up and the check surely
        // concern the same character.
        unsigned (MainCharacter::*get)() const = &MainCharacter::getLoveStatusCorvane;
        void (MainCharacter::*set)(unsigned) = &MainCharacter::setLoveStatusCorvane;
        if (c.costume == 5) {
            get = &MainCharacter::getLoveStatusRennick;
            set = &MainCharacter::setLoveStatusRennick;
        } else if (c.costume == 6) {
            get = &MainCharacter::getLoveStatusHalvery;
            set = &MainCharacter::setLoveStatusHalvery;
        }
        (profile()->*set)(c.before);
        LoveStatusLayer* layer = Open();
        // Drops stages left over from the case before, so only the penalty's own event is
        // compared.
        m_stages.clear();

        engine::NotificationCenter::getInstance()->postNotification(Bramblewick::Notification::LoveBookHitGround);

        EXPECT_EQ((profile()->*get)(), c.after);
        // The other two interests keep their points.
        const unsigned untouched = profile()->getLoveStatusCorvane() + profile()->getLoveStatusRennick() +
                                   profile()->getLoveStatusHalvery() - c.after;
        const unsigned others = 1 + 2 + 3 - (c.costume == 5 ? 2 : c.costume == 6 ? 3 : 1);
        EXPECT_EQ(untouched, others);
        if (c.stage == 0) {
            EXPECT_TRUE(m_stages.empty());
        } else {
            EXPECT_EQ(m_stages, std::vector<int>{c.stage});
        }
        EXPECT_EQ(layer->getStageCompletedOnEntry(), 0) << "a stage raised by the penalty is no entry stage";
        layer->removeFromParent();
    }
}

TEST_F(LoveStatusLayerTest, PenaltyNeverWrapsAround)
{
    // The points are unsigned, so a plain subtraction from 0 or 49 would wrap to a huge number;
    // the result must stop at 0 instead.
    EXPECT_EQ(LoveStatusLayer::ReducedLoveStatus(0), 0u);
    EXPECT_EQ(LoveStatusLayer::ReducedLoveStatus(49), 0u);
    EXPECT_EQ(LoveStatusLayer::ReducedLoveStatus(51), 1u);
    EXPECT_EQ(LoveStatusLayer::ReducedLoveStatus(UINT_MAX), UINT_MAX - 50u);
}

TEST_F(LoveStatusLayerTest, StatusAboveAFullBarFillsItAndLeavesTheIcons)
{
    // Above 1000 the fill is capped at the full bar, but no row of the icon table applies: a layer
    // opened with 1500 keeps its empty icons and raises nothing.
    SetCorvane(1500);
    LoveStatusLayer* layer = Open();
    Step(0.3f);
    const float k = layer->getBarBackground()->getScale();
    EXPECT_NEAR(layer->getBarProgress()->getScaleY(), k, 1e-5f);
    ExpectIcons(layer, "Corvane", 0, 0, 0);
    EXPECT_TRUE(m_stages.empty());

    profile()->setMhShowIndex(5);
    profile()->setLoveStatusRennick(1200);
    engine::NotificationCenter::getInstance()->postNotification(Bramblewick::Notification::OnSkRingHit);
    // Rennick's 1200 is out of range too, so even the ring leaves the old pictures, still those of
    // Corvane.
    ExpectIcons(layer, "Corvane", 0, 0, 0);
}

TEST_F(LoveStatusLayerTest, CostumeChangeMovesTheFillButKeepsTheIconsUntilTheNextEvent)
{
    SetCorvane(600);
    profile()->setLoveStatusHalvery(100);
    LoveStatusLayer* layer = Open();
    Step(0.3f);
    const float k = layer->getBarBackground()->getScale();

    profile()->setMhShowIndex(6);
    engine::NotificationCenter::getInstance()->postNotification(Bramblewick::Notification::ChangeMh);
    Step(0.3f);
    // Halvery's 100 of 1000 points give a tenth of the bar.
    EXPECT_NEAR(layer->getBarProgress()->getScaleY(), k * 0.1f, 1e-5f);
    // ChangeMh moves only the fill. The icons still show Corvane's state for 600 until a ring
    // makes the layer choose them again, now for Halvery with 101 points.
    ExpectIcons(layer, "Corvane", 3, 3, 0);

    profile()->setLoveStatusHalvery(101);
    engine::NotificationCenter::getInstance()->postNotification(Bramblewick::Notification::OnSkRingHit);
    ExpectIcons(layer, "Halvery", 1, 0, 0);
}

TEST_F(LoveStatusLayerTest, LeftLayerNoLongerListensAndTakesNoTouches)
{
    InstallTouchProbe();
    SetCorvane(300);
    LoveStatusLayer* layer = Open();
    Step(0.3f);
    TapNode(layer->getBarBackground());
    TapNode(layer->getStageIcon(1));
    // Two taps, each seen by both probe listeners, make 4, so neither the bar nor the icon holds a
    // touch back.
    EXPECT_EQ(probe().total(), 4);

    // Kept alive on purpose: the layer must ignore the notification because it has left the scene,
    // not because it was destroyed.
    layer->retain();
    layer->removeFromParent();
    engine::NotificationCenter::getInstance()->postNotification(Bramblewick::Notification::LoveBookHitGround);
    // A layer still listening would have taken 50 points and left 250.
    EXPECT_EQ(profile()->getLoveStatusCorvane(), 300u);
    layer->release();
}

} // namespace
} // namespace layertest
