// The device input both front-ends share: every touch-screen finger is a finger of its own at its place on the
// letter-boxed screen (a place on a bar at the screen's nearest edge), a cancelled finger is lifted, and the ad
// card takes every touch until one closes it.
#include "DeviceInput.h"
#include "GameSession.h"
#include "InterstitialCard.h"
#include "VisibleRect.h"

#include "support/GameHarness.h"
#include "support/ResourceRoots.h"

#include "engine/device/GLView.h"
#include "engine/device/LocalInterstitialPlugin.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/events/Touch.h"
#include "engine/time/Director.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {

namespace {

class DeviceInputTest : public testing::Test {
protected:
    DeviceInputTest()
    {
        // The session only sets the device up here (as the harness does); the harness launches the game.
        LaunchOptions options;
        options.resourceRoots = testsupport::GameResourceRoots();
        options.dataDir = m_game.writableFolder().string() + "/";
        m_session = std::make_unique<GameSession>(options);
        EXPECT_TRUE(m_game.launch());
        m_game.frame();
        m_input = std::make_unique<DeviceInput>(*m_session, m_card);
        // The 720 x 1280 screen on a 720 x 640 output: half size, with bars of 180 pixels left and right.
        m_input->SetFit(ScreenFit::Fit(720, 1280, 720, 640));
    }

    std::size_t Fingers() const { return m_game.view()->getActiveTouchCount(); }

    testsupport::GameHarness m_game{testsupport::GameLaunchOptions{}};
    std::unique_ptr<GameSession> m_session;
    InterstitialCard m_card;
    std::unique_ptr<DeviceInput> m_input;
};

TEST_F(DeviceInputTest, EveryFingerIsItsOwnUntilLiftedOrCancelled)
{
    m_input->FingerDown(7, 270.0f, 500.0f); // left half
    m_input->FingerDown(9, 450.0f, 500.0f); // right half
    m_input->FingerDown(7, 280.0f, 500.0f); // the same finger again: still one
    EXPECT_EQ(Fingers(), 2u);
    m_input->FingerMove(9, 300.0f, 480.0f);
    m_input->FingerCancel(9, 300.0f, 480.0f);
    EXPECT_EQ(Fingers(), 1u);
    m_input->FingerUp(9, 300.0f, 480.0f); // already gone
    EXPECT_EQ(Fingers(), 1u);
    m_input->FingerUp(7, 270.0f, 500.0f);
    EXPECT_EQ(Fingers(), 0u);
}

TEST_F(DeviceInputTest, TouchesOnTheBarsCountAtTheNearestEdgeOnTheirSide)
{
    // Where the game hears each touch begin, in its points.
    std::vector<engine::Vec2> began;
    auto* listener = engine::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [&](const std::vector<engine::Touch*>& touches, engine::Event*) {
        for (const engine::Touch* touch : touches)
            began.push_back(touch->getLocation());
    };
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithFixedPriority(listener, -1);

    m_input->FingerDown(1, 100.0f, 300.0f); // on the left bar
    m_input->FingerDown(2, 600.0f, 300.0f); // on the right bar
    m_input->MouseDown(10.0f, 10.0f);       // high on the left bar
    EXPECT_EQ(Fingers(), 3u);
    ASSERT_EQ(began.size(), 3u);
    const engine::Rect visible = Bramblewick::VisibleRect::getVisibleRect();
    const float middle = Bramblewick::VisibleRect::center().x;
    EXPECT_LT(began[0].x, middle) << "the left bar holds the left half";
    EXPECT_NEAR(began[0].x, visible.getMinX(), 1e-3f);
    EXPECT_GT(began[1].x, middle) << "the right bar holds the right half";
    EXPECT_NEAR(began[1].x, visible.getMaxX(), 1e-2f);
    EXPECT_NEAR(began[0].y, began[1].y, 1e-3f) << "both at the height of the finger";
    EXPECT_NEAR(began[2].x, visible.getMinX(), 1e-3f);
    EXPECT_NEAR(began[2].y, visible.getMaxY() - 20.0f, 1e-2f) << "20 screen pixels below the top, as the mouse is";

    // A finger that slides off the screen onto a bar stays at the edge, and lifts there.
    m_input->FingerMove(1, 300.0f, 300.0f);
    m_input->FingerMove(1, 5.0f, 300.0f);
    m_input->FingerUp(1, 5.0f, 300.0f);
    m_input->FingerUp(2, 700.0f, 300.0f);
    m_input->MouseUp(10.0f, 10.0f);
    EXPECT_EQ(Fingers(), 0u);
    dispatcher->removeEventListener(listener);
}

TEST_F(DeviceInputTest, TheAdCardTakesTouchesAndALiftedFingerClosesIt)
{
    engine::LocalInterstitialPlugin* ads = m_game.ads();
    ASSERT_NE(ads, nullptr);
    ads->cache("PopUpAds");
    ASSERT_TRUE(m_game.stepUntil([&] { return ads->isAvailable("PopUpAds"); }, 5.0f));
    ads->show("PopUpAds");
    ASSERT_TRUE(m_card.IsShowing());

    m_input->FingerDown(4, 360.0f, 320.0f);
    m_input->FingerMove(4, 370.0f, 320.0f);
    EXPECT_EQ(Fingers(), 0u);
    m_input->FingerUp(4, 370.0f, 320.0f);
    EXPECT_FALSE(ads->isShowing());
    m_input->FingerDown(5, 360.0f, 320.0f); // the card is gone: the game has the touch again
    EXPECT_EQ(Fingers(), 1u);
}

TEST_F(DeviceInputTest, KeysHoldOneFingerPerHalfAndAnyKeyClosesTheCard)
{
    m_input->KeyChanged(DeviceInput::Key::Left, true);
    m_input->KeyChanged(DeviceInput::Key::Right, true);
    m_input->KeyChanged(DeviceInput::Key::Left, true); // arrow and A share the left finger
    EXPECT_EQ(Fingers(), 2u);
    m_input->KeyChanged(DeviceInput::Key::Left, false);
    EXPECT_EQ(Fingers(), 2u);
    m_input->KeyChanged(DeviceInput::Key::Left, false);
    m_input->KeyChanged(DeviceInput::Key::Right, false);
    EXPECT_EQ(Fingers(), 0u);

    engine::LocalInterstitialPlugin* ads = m_game.ads();
    ads->cache("PopUpAds");
    ASSERT_TRUE(m_game.stepUntil([&] { return ads->isAvailable("PopUpAds"); }, 5.0f));
    ads->show("PopUpAds");
    m_input->KeyChanged(DeviceInput::Key::Other, true);
    EXPECT_FALSE(ads->isShowing());
}

TEST_F(DeviceInputTest, TheBackKeyThatClosesTheCardIsTheCardsDownAndUp)
{
    // The game acts on the back key's release: the release of the press that closed the card must not reach it.
    int backReleases = 0;
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [&](engine::EventKeyboard::KeyCode code, engine::Event*) {
        if (code == engine::EventKeyboard::KeyCode::KEY_BACK)
            ++backReleases;
    };
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithFixedPriority(listener, -1);

    engine::LocalInterstitialPlugin* ads = m_game.ads();
    ads->cache("PopUpAds");
    ASSERT_TRUE(m_game.stepUntil([&] { return ads->isAvailable("PopUpAds"); }, 5.0f));
    ads->show("PopUpAds");
    m_input->KeyChanged(DeviceInput::Key::Back, true);
    EXPECT_FALSE(ads->isShowing());
    m_input->KeyChanged(DeviceInput::Key::Back, false);
    EXPECT_EQ(backReleases, 0);

    // A card closed by a key that was let go while away leaves nothing behind: the next press is the game's.
    ads->cache("PopUpAds");
    ASSERT_TRUE(m_game.stepUntil([&] { return ads->isAvailable("PopUpAds"); }, 5.0f));
    ads->show("PopUpAds");
    m_input->KeyChanged(DeviceInput::Key::Back, true);
    m_input->EnterBackground();
    m_input->KeyChanged(DeviceInput::Key::Back, false);
    m_input->EnterForeground();
    m_input->KeyChanged(DeviceInput::Key::Back, true);
    m_input->KeyChanged(DeviceInput::Key::Back, false);
    EXPECT_EQ(backReleases, 1);
    dispatcher->removeEventListener(listener);
}

} // namespace

} // namespace platform
