/*
 * Exercises the two background layers against the real scene, profile and notification centre. A
 * shared typed suite drives both through BackgroundBase: a test opens a layer, changes the
 * profile, posts a notification, steps time and reads the counters. Separate fixtures then check
 * what differs, namely the child layout and cloud motion of each background. The counters are
 * driven by notifications and not by the profile itself, so a profile change shows only after the
 * matching post.
 */
#include <string>

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "LayerTestBed.h"
#include "Layers/BackgroundLayer.h"
#include "Layers/Background_MarrigeLayer.h"
#include "VisibleRect.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/time/FrameTime.h"

namespace layertest {
namespace {

using Bramblewick::BackgroundBase;
using Bramblewick::VisibleRect;
namespace Note = Bramblewick::Notification;

// Only the name is sent, with no data. Tests read label texts straight after this call without
// stepping a frame, so they rely on observers being run inside postNotification.
void Post(const char* name)
{
    engine::NotificationCenter::getInstance()->postNotification(name);
}

/// Runs each test on the day and on the night background.
template <class T>
class BackgroundTest : public LayerTest {
protected:
    // Returns the common base so that one test body serves both types. The negative z-order keeps
    // the layer behind nodes added with the default order. The scene holds the layer from here on,
    // so the pointer is good only while the layer stays attached or is retained.
    BackgroundBase* Open()
    {
        BackgroundBase* layer = T::create();
        scene()->addChild(layer, -10);
        return layer;
    }
};

using Backgrounds = ::testing::Types<Bramblewick::BackgroundLayer, Bramblewick::Background_MarrigeLayer>;
// Each TYPED_TEST below is built once per listed type. The fixture's base depends on the type
// parameter, which is why its members must be reached through this->.
TYPED_TEST_SUITE(BackgroundTest, Backgrounds);

TYPED_TEST(BackgroundTest, PictureFillsTheVisibleScreen)
{
    BackgroundBase* layer = this->Open();
    const engine::Sprite* picture = layer->getBackground();
    EXPECT_EQ(picture->getPosition(), VisibleRect::center());
    // The bounding box includes the picture's scale, so this checks the stretched size on screen.
    // The tolerance absorbs the rounding of dividing by the picture size and multiplying back.
    const engine::Rect box = picture->getBoundingBox();
    EXPECT_NEAR(box.size.width, VisibleRect::right().x - VisibleRect::left().x, 0.01f);
    EXPECT_NEAR(box.size.height, VisibleRect::top().y - VisibleRect::bottom().y, 0.01f);
    EXPECT_EQ(layer->getScoreLabel()->getParent(), picture);
    EXPECT_EQ(layer->getFlowerLabel()->getParent(), picture);
}

TYPED_TEST(BackgroundTest, CountersShowTheProfileOnNeedUpdateNum)
{
    BackgroundBase* layer = this->Open();
    EXPECT_EQ(layer->getScoreLabel()->getString(), "0");
    EXPECT_EQ(layer->getFlowerLabel()->getString(), "0");

    this->profile()->setScore(1234567);
    this->profile()->setFlowerNum(90210);
    // Text changes only on the notification.
    EXPECT_EQ(layer->getScoreLabel()->getString(), "0");
    Post(Note::NeedUpdateNum);
    EXPECT_EQ(layer->getScoreLabel()->getString(), "1234567");
    EXPECT_EQ(layer->getFlowerLabel()->getString(), "90210");

    // Going back to zero must print "0" again and leave no digits of the longer old text behind.
    this->profile()->setScore(0);
    this->profile()->setFlowerNum(0);
    Post(Note::NeedUpdateNum);
    EXPECT_EQ(layer->getScoreLabel()->getString(), "0");
    EXPECT_EQ(layer->getFlowerLabel()->getString(), "0");
}

TYPED_TEST(BackgroundTest, CountersFadeInOnGameStartAndOutOnTheEndPage)
{
    BackgroundBase* layer = this->Open();
    this->Frame();
    EXPECT_EQ(layer->getScoreLabel()->getOpacity(), 0);
    EXPECT_EQ(layer->getFlowerLabel()->getOpacity(), 0);

    Post(Note::GameStart);
    // Half of the 0.2 s fade has passed, so the opacity must lie strictly between the ends; a
    // label that jumps to 255 at once fails here.
    this->Step(0.1f);
    EXPECT_GT(layer->getScoreLabel()->getOpacity(), 0);
    EXPECT_LT(layer->getScoreLabel()->getOpacity(), 255);
    this->Step(0.1f);
    EXPECT_EQ(layer->getScoreLabel()->getOpacity(), 255);
    EXPECT_EQ(layer->getFlowerLabel()->getOpacity(), 255);

    Post(Note::ShowEndpage);
    this->Step(0.2f);
    EXPECT_EQ(layer->getScoreLabel()->getOpacity(), 0);
    EXPECT_EQ(layer->getFlowerLabel()->getOpacity(), 0);
}

TYPED_TEST(BackgroundTest, CatchesPulseTheirCounter)
{
    BackgroundBase* layer = this->Open();
    this->Frame();
    EXPECT_FLOAT_EQ(layer->getFlowerLabel()->getScale(), BackgroundBase::kFlowerLabelScale);

    // The pulse has three legs of 0.1 s: up to 1.05, down to 0.95 and back to 1. The flower label
    // must keep its own scale meanwhile, as a ring belongs to the score only.
    Post(Note::OnSkRingHit);
    this->Step(0.1f);
    EXPECT_NEAR(layer->getScoreLabel()->getScale(), 1.05f, 1e-4f);
    this->Step(0.1f);
    EXPECT_NEAR(layer->getScoreLabel()->getScale(), 0.95f, 1e-4f);
    this->Step(0.1f);
    EXPECT_NEAR(layer->getScoreLabel()->getScale(), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(layer->getFlowerLabel()->getScale(), BackgroundBase::kFlowerLabelScale);

    Post(Note::OnSkHeartHit);
    this->Step(0.1f);
    // The pulse is relative to the label's resting scale of 0.6: 0.6 * 1.05 = 0.63, then 0.6 *
    // 0.95 = 0.57, then 0.6 again.
    EXPECT_NEAR(layer->getFlowerLabel()->getScale(), 0.63f, 1e-4f);
    this->Step(0.1f);
    EXPECT_NEAR(layer->getFlowerLabel()->getScale(), 0.57f, 1e-4f);
    this->Step(0.1f);
    EXPECT_NEAR(layer->getFlowerLabel()->getScale(), 0.6f, 1e-4f);
}

TYPED_TEST(BackgroundTest, ReplacementLayerStartsAtZeroAndHidden)
{
    BackgroundBase* old = this->Open();
    this->profile()->setScore(7);
    Post(Note::GameStart);
    Post(Note::NeedUpdateNum);
    this->Step(0.2f);
    old->removeFromParent();

    BackgroundBase* fresh = this->Open();
    this->Frame();
    // The profile still holds 7, but a new layer does not read it while being built; the number
    // appears with the next NeedUpdateNum. The fade-in seen by the old layer is not carried over
    // either.
    EXPECT_EQ(fresh->getScoreLabel()->getString(), "0");
    EXPECT_EQ(fresh->getScoreLabel()->getOpacity(), 0);
    EXPECT_EQ(fresh->getFlowerLabel()->getOpacity(), 0);
    Post(Note::NeedUpdateNum);
    EXPECT_EQ(fresh->getScoreLabel()->getString(), "7");
}

TYPED_TEST(BackgroundTest, TakesNoTouches)
{
    this->InstallTouchProbe();
    BackgroundBase* layer = this->Open();
    this->TapNode(layer->getScoreLabel());
    this->Tap(VisibleRect::center());
    // Two taps, each counted once by the one-at-a-time listener and once by the all-at-once
    // listener, give 2 * 2 = 4. A lower total would mean that the layer swallowed a touch.
    EXPECT_EQ(this->probe().total(), 4);
}

TYPED_TEST(BackgroundTest, LeftLayerIsNoLongerObserved)
{
    BackgroundBase* layer = this->Open();
    auto* center = engine::NotificationCenter::getInstance();
    for (const char* name :
         {Note::OnSkRingHit, Note::OnSkHeartHit, Note::NeedUpdateNum, Note::ShowEndpage, Note::GameStart}) {
        EXPECT_TRUE(center->isObserved(layer, name)) << name;
    }
    // Without this extra reference the removal could destroy the layer, and the pointer passed to
    // removeAllObservers would dangle.
    layer->retain();
    layer->removeFromParent();
    // The call returns how many registrations it removed; 0 shows that the layer had already
    // dropped its own on leaving the scene.
    EXPECT_EQ(center->removeAllObservers(layer), 0);
    layer->release();
}

class DayBackgroundTest : public LayerTest {};

TEST_F(DayBackgroundTest, ChildrenSitAtOffsetsFromTheUnscaledCentre)
{
    auto* layer = Bramblewick::BackgroundLayer::create();
    scene()->addChild(layer, -10);
    // The children live in the picture's own coordinates, so the unscaled content size is the
    // right base. Using the bounding box here would mix in the stretch to the screen.
    const engine::Size size = layer->getBackground()->getContentSize();
    const engine::Vec2 middle(size.width * 0.5f, size.height * 0.5f);
    EXPECT_EQ(layer->getScoreLabel()->getPosition(), middle + engine::Vec2(0.0f, 180.0f));
    EXPECT_EQ(layer->getCloud1()->getPosition(), middle + engine::Vec2(-110.0f, 32.0f));
    EXPECT_EQ(layer->getCloud3()->getPosition(), middle + engine::Vec2(95.0f, -28.0f));
    EXPECT_EQ(layer->getCloud5()->getPosition(), middle + engine::Vec2(-100.0f, -158.0f));
    // Local z-orders count up in the order of building, score first and tree last.
    const auto& children = layer->getBackground()->getChildren();
    ASSERT_EQ(children.size(), 10u);
    for (size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children.at(i)->getLocalZOrder(), static_cast<int>(i) + 1);
    }
    EXPECT_EQ(children.at(0), layer->getScoreLabel());
    EXPECT_EQ(children.at(8), layer->getFlowerLabel());
    EXPECT_TRUE(Shows(static_cast<engine::Sprite*>(children.at(9)), "bg_7_tree.png"));
}

TEST_F(DayBackgroundTest, CloudsDriftBetweenTheirEndsWithFixedLegTimes)
{
    auto* layer = Bramblewick::BackgroundLayer::create();
    scene()->addChild(layer, -10);
    const engine::Vec2 start1 = layer->getCloud1()->getPosition();
    const engine::Vec2 start3 = layer->getCloud3()->getPosition();

    // Cloud 1: 18 s to its right end, then 20 s to its left end; cloud 3: 10 s and 10 s.
    Step(10.0f);
    EXPECT_NEAR(layer->getCloud3()->getPositionX(), start3.x + 200.0f, 0.05f);
    Step(8.0f);
    EXPECT_NEAR(layer->getCloud1()->getPositionX(), start1.x + 180.0f, 0.05f);
    // Cloud 3 is now 20 s in. Its way back spans 400 points in the same 10 s that the first leg
    // took for 200, so it moves twice as fast.
    Step(2.0f);
    EXPECT_NEAR(layer->getCloud3()->getPositionX(), start3.x - 200.0f, 0.05f);
    // Cloud 1 is now at 18 + 20 = 38 s and has gone 380 points left, from +180 to -200.
    Step(18.0f);
    EXPECT_NEAR(layer->getCloud1()->getPositionX(), start1.x - 200.0f, 0.05f);
    EXPECT_FLOAT_EQ(layer->getCloud1()->getPositionY(), start1.y);
    // The second rightward leg covers the whole span in the same 18 s.
    Step(18.0f);
    EXPECT_NEAR(layer->getCloud1()->getPositionX(), start1.x + 180.0f, 0.1f);
}

class NightBackgroundTest : public LayerTest {};

TEST_F(NightBackgroundTest, ChildAnchorsLandOnTheirScreenPoints)
{
    auto* layer = Bramblewick::Background_MarrigeLayer::create();
    scene()->addChild(layer, -10);
    engine::Sprite* picture = layer->getBackground();
    const engine::Vec2 center = VisibleRect::center();
    // A node's position is relative to its parent, so the parent does the conversion. This brings
    // in the picture's stretch and makes the result comparable with offsets from the screen
    // centre.
    auto onScreen = [](const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    };
    const auto& children = picture->getChildren();
    ASSERT_EQ(children.size(), 7u);
    EXPECT_EQ(children.at(1), layer->getScoreLabel());
    const engine::Vec2 score = onScreen(layer->getScoreLabel());
    EXPECT_NEAR(score.x, center.x, 0.01f);
    EXPECT_NEAR(score.y, center.y + 240.0f, 0.01f);
    const engine::Vec2 moon = onScreen(children.at(2));
    EXPECT_NEAR(moon.x, center.x + 240.0f, 0.01f);
    EXPECT_NEAR(moon.y, center.y + 182.0f, 0.01f);
    // The child's x scale cancels the picture's uneven stretch. With picture scales of 1.2 across
    // and 1.5 up, it is 1.5 / 1.2 = 1.25, and 1.25 * 1.2 gives 1.5 across on screen too.
    EXPECT_FLOAT_EQ(children.at(2)->getScaleX(), picture->getScaleY() / picture->getScaleX());
    const engine::Vec2 roof = onScreen(children.at(4));
    EXPECT_NEAR(roof.y, center.y + 10.0f, 0.01f);
}

TEST_F(NightBackgroundTest, CloudsCrossThePictureAgainAndAgain)
{
    auto* layer = Bramblewick::Background_MarrigeLayer::create();
    scene()->addChild(layer, -10);
    engine::Sprite* picture = layer->getBackground();
    engine::Node* nearCloud = picture->getChildren().at(3); // "Bg2_Cloud.png", 10 s per crossing
    // The position marks the cloud's middle, so it is out of sight only when it lies half a cloud
    // width beyond an edge of the picture.
    const float halfWidth = nearCloud->getContentSize().width * 0.5f;
    const float pastLeft = -halfWidth;
    const float pastRight = halfWidth + picture->getContentSize().width;
    const float start = nearCloud->getPositionX();
    const float y = nearCloud->getPositionY();
    ASSERT_GT(start, pastRight);

    // The first crossing starts farther right, so it is faster than the later ones.
    Step(9.9f);
    // After 9.9 of 10 s, one hundredth of the way is left, measured from the farther starting
    // point.
    EXPECT_NEAR(nearCloud->getPositionX(), pastLeft + (start - pastLeft) * 0.01f, 0.5f);
    // The 0.1 s ends the first crossing and the extra frame enters the second. By then the cloud
    // has jumped to the right edge and moved one frame's share of a 10 s crossing.
    Step(0.1f + engine::kFrameTime);
    EXPECT_NEAR(nearCloud->getPositionX(), pastRight - (pastRight - pastLeft) / 10.0f * engine::kFrameTime, 0.5f);
    // Together with the frame already spent, the second crossing is again at 9.9 s, this time with
    // the shorter span from pastRight.
    Step(9.9f - engine::kFrameTime);
    EXPECT_NEAR(nearCloud->getPositionX(), pastLeft + (pastRight - pastLeft) * 0.01f, 0.5f);
    EXPECT_FLOAT_EQ(nearCloud->getPositionY(), y);
}

} // namespace
} // namespace layertest
