// The hold tracker on a node of its own: fingers counted per half of the screen, published as the two holds.
#include "support/ResourceRoots.h"
#include "support/SceneTestBed.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "Scene/HoldTracker.h"

#include "engine/device/GLView.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/time/Director.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Bramblewick::HoldTracker;

// On the test bed's 720 x 1280 screen the halves meet at x = 360.
constexpr float kLeftX = 150.0f;
// A second place in the same half, for a second finger or for a move that does not cross the
// middle.
constexpr float kLeftX2 = 250.0f;
constexpr float kRightX = 550.0f;
constexpr float kRightX2 = 650.0f;
// The middle itself counts as left: a finger at 360 is on the left half, one at 361 on the right.
constexpr float kCentreX = 360.0f;

enum class Finger { Down, Move, Up, Cancel };

// The id ties the events of one finger together. Only x is given, because the height plays no part
// in choosing the half.
struct FingerEvent {
    Finger what;
    int id;
    float x;
};

// The counts are those expected after the last event. The name becomes part of the test's name, so
// it has to be unique and made of letters, digits or underscores.
struct HoldCase {
    const char* name;
    std::vector<FingerEvent> events;
    int left;
    int right;
};

void PrintTo(const HoldCase& c, std::ostream* os)
{
    *os << c.name;
}

class HoldTrackerTest : public testsupport::SceneTestBed {
protected:
    HoldTrackerTest() : SceneTestBed(testsupport::GameResourceRoots(), "holds") {}

    void SetUp() override
    {
        // The base class has to go first, since the owner node is added to the scene it provides.
        SceneTestBed::SetUp();
        m_owner = engine::Node::create();
        scene()->addChild(m_owner);
        // The new tracker does not listen yet; a test has to call ResetHold or
        // AddTouchEventListener first.
        m_holds = std::make_unique<HoldTracker>(m_owner);
    }

    void TearDown() override
    {
        // The tracker goes before the test bed is taken down, while the node it was given still
        // exists.
        m_holds.reset();
        SceneTestBed::TearDown();
    }

    // Feeds the touch in at the view, so it takes the path of a real one through the event
    // dispatch to the tracker's listener.
    static void Send(const FingerEvent& event)
    {
        engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
        const engine::Vec2 point(event.x, 500.0f);
        switch (event.what) {
        case Finger::Down:
            view->handleTouchBeganInPoints(event.id, point);
            break;
        case Finger::Move:
            view->handleTouchMovedInPoints(event.id, point);
            break;
        case Finger::Up:
            view->handleTouchEndedInPoints(event.id, point);
            break;
        case Finger::Cancel:
            view->handleTouchCancelledInPoints(event.id, point);
            break;
        }
    }

    // The holds are read from the profile, where the tracker publishes them, while the counts come
    // from the tracker itself.
    bool leftHeld() const { return profile()->getIsLeftHold(); }
    bool rightHeld() const { return profile()->getIsRightHold(); }

    engine::Node* m_owner = nullptr;
    std::unique_ptr<HoldTracker> m_holds;
};

class HoldTrackerCounts : public HoldTrackerTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldTrackerCounts, EachHalfCountsItsFingersAndIsHeldWhileAboveZero)
{
    const HoldCase& c = GetParam();
    // Also adds the listener; without this call the events would not be counted.
    m_holds->ResetHold();
    for (const FingerEvent& event : c.events) {
        Send(event);
    }
    EXPECT_EQ(m_holds->getLeftTouchCount(), c.left);
    EXPECT_EQ(m_holds->getRightTouchCount(), c.right);
    // A half is held as long as at least one finger is on it. In OneOfTwoDraggedAcross the counts
    // go from 2 and 0 to 1 and 1, so both halves end up held.
    EXPECT_EQ(leftHeld(), c.left > 0);
    EXPECT_EQ(rightHeld(), c.right > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fingers, HoldTrackerCounts,
    ::testing::Values(
        HoldCase{"TwoOnEachHalf",
                 {{Finger::Down, 1, kLeftX},
                  {Finger::Down, 2, kLeftX2},
                  {Finger::Down, 3, kRightX},
                  {Finger::Down, 4, kRightX2}},
                 2,
                 2},
        HoldCase{"TwoOnTheRightOneLifted",
                 {{Finger::Down, 1, kRightX}, {Finger::Down, 2, kRightX2}, {Finger::Up, 1, kRightX}},
                 0,
                 1},
        HoldCase{
            "TwoOnTheLeftBothLifted",
            {{Finger::Down, 1, kLeftX}, {Finger::Down, 2, kLeftX2}, {Finger::Up, 2, kLeftX2}, {Finger::Up, 1, kLeftX}},
            0,
            0},
        HoldCase{"AMoveWithinAHalfChangesNothing", {{Finger::Down, 1, kLeftX}, {Finger::Move, 1, kLeftX2}}, 1, 0},
        HoldCase{"OneOfTwoDraggedAcross",
                 {{Finger::Down, 1, kLeftX}, {Finger::Down, 2, kLeftX2}, {Finger::Move, 2, kRightX}},
                 1,
                 1},
        HoldCase{"DraggedAcrossAndLiftedThere",
                 {{Finger::Down, 1, kRightX}, {Finger::Move, 1, kLeftX}, {Finger::Up, 1, kLeftX}},
                 0,
                 0},
        HoldCase{"TheCentreLineIsLeft", {{Finger::Down, 1, kCentreX}, {Finger::Down, 2, kCentreX + 1.0f}}, 1, 1},
        HoldCase{"CancelledLikeLifted",
                 {{Finger::Down, 1, kLeftX}, {Finger::Down, 2, kRightX}, {Finger::Cancel, 2, kRightX}},
                 1,
                 0}),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

TEST_F(HoldTrackerTest, CountsNothingBeforeItsListenerIsAdded)
{
    EXPECT_FALSE(m_holds->hasTouchListener());
    Send({Finger::Down, 1, kLeftX});
    EXPECT_EQ(m_holds->getLeftTouchCount(), 0);
    EXPECT_FALSE(leftHeld());
}

// With two listeners in place, one finger would be counted as 2.
TEST_F(HoldTrackerTest, AddingTheListenerTwiceCountsEachFingerOnce)
{
    m_holds->AddTouchEventListener();
    m_holds->AddTouchEventListener();
    Send({Finger::Down, 1, kRightX});
    EXPECT_EQ(m_holds->getRightTouchCount(), 1);
}

TEST_F(HoldTrackerTest, RemovedItStopsCountingAndKeepsTheLastHolds)
{
    m_holds->ResetHold();
    Send({Finger::Down, 1, kRightX});
    m_holds->RemoveTouchEventListener();
    EXPECT_FALSE(m_holds->hasTouchListener());
    // The finger is lifted after the listener has gone, so the count stays at 1 and the published
    // hold stays true until something resets it.
    Send({Finger::Up, 1, kRightX});
    EXPECT_EQ(m_holds->getRightTouchCount(), 1);
    EXPECT_TRUE(rightHeld());
}

// The reset sets the counts to zero while two fingers are still down. Lifting finger 1 then takes
// the left count from 0 to -1, and the next finger brings it back to 0, which is not yet a hold.
TEST_F(HoldTrackerTest, AResetForgetsTheFingersDownAndLetsThemDriveTheCountBelowZero)
{
    m_holds->ResetHold();
    Send({Finger::Down, 1, kLeftX});
    Send({Finger::Down, 2, kRightX});
    m_holds->ResetHold();
    EXPECT_TRUE(m_holds->hasTouchListener());
    EXPECT_FALSE(leftHeld());
    EXPECT_FALSE(rightHeld());
    Send({Finger::Up, 1, kLeftX});
    EXPECT_EQ(m_holds->getLeftTouchCount(), -1);
    Send({Finger::Down, 3, kLeftX2});
    EXPECT_EQ(m_holds->getLeftTouchCount(), 0);
    EXPECT_FALSE(leftHeld()) << "held only above zero";
}

} // namespace
