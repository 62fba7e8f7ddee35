/*
 * Sends touches through the view to a button and checks the phases its listener reports and the
 * picture it shows. The fixture puts the button in a holder away from the origin, so a screen
 * point has to be converted through the parent before it can hit. Phases collect in m_events and
 * are compared as one string. The parameterized cases replay touch sequences after an optional
 * change to the button or its holder; the single tests cover changes during a touch, swallowing,
 * sheet frames, missing pictures, and leaving the scene or being removed by the handler.
 */
#include "PictureTestSupport.h"

#include "engine/core/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using picture_test::PictureTest;
using ui::Button;
using ui::Widget;

namespace {

// Joins the events with single spaces, with none at the ends, so an empty list gives an empty
// string, which stands for "nothing reported".
std::string phases(const std::vector<Widget::TouchEventType>& events)
{
    std::string text;
    for (Widget::TouchEventType type : events) {
        if (!text.empty()) {
            text += ' ';
        }
        switch (type) {
        case Widget::TouchEventType::BEGAN:
            text += "BEGAN";
            break;
        case Widget::TouchEventType::MOVED:
            text += "MOVED";
            break;
        case Widget::TouchEventType::ENDED:
            text += "ENDED";
            break;
        case Widget::TouchEventType::CANCELED:
            text += "CANCELED";
            break;
        }
    }
    return text;
}

} // namespace

class ButtonTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        // The three pictures have the same size, so changing state does not change the area that
        // can be hit.
        writePng("btn.png", 100, 50);
        writePng("btn_down.png", 100, 50, {0, 255, 0, 255});
        writePng("btn_off.png", 100, 50, {90, 90, 90, 255});
        runScene();
        m_holder = Node::create();
        m_holder->setPosition(Vec2(200, 300));
        m_scene->addChild(m_holder);
        m_button = Button::create("btn.png", "btn_down.png", "btn_off.png");
        m_button->setPosition(Vec2(100, 100)); // centre; the button covers (50..150, 75..125) in the holder
        // The events go to the fixture's vector, and the sender is checked on each call.
        m_button->addTouchEventListener([this](Ref* sender, Widget::TouchEventType type) {
            EXPECT_EQ(sender, m_button);
            m_events.push_back(type);
        });
        m_holder->addChild(m_button);
    }

    // Points of the screen, through the holder at (200, 300).
    static Vec2 inside() { return Vec2(300, 400); }
    // In the holder this is (160, 100), 10 points beyond the button's right edge at 150.
    static Vec2 outside() { return Vec2(300 + 60, 400); }

    // These four use touch id 1, so their calls belong to one finger; tests with a further button
    // pass ids of their own.
    void began(Vec2 p) { m_view->handleTouchBeganInPoints(1, p); }
    void moved(Vec2 p) { m_view->handleTouchMovedInPoints(1, p); }
    void ended(Vec2 p) { m_view->handleTouchEndedInPoints(1, p); }
    void cancelled(Vec2 p) { m_view->handleTouchCancelledInPoints(1, p); }

    Node* m_holder{nullptr};
    Button* m_button{nullptr};
    std::vector<Widget::TouchEventType> m_events;
};

TEST_F(ButtonTest, ContentSizeComesFromTheNormalPicture)
{
    EXPECT_EQ(m_button->getContentSize(), Size(100, 50));
    // The other picture is also 100 x 50, so the size has to stay; the 240 x 60 one below shows
    // that it does follow the picture.
    m_button->loadTextureNormal("btn_off.png");
    EXPECT_EQ(m_button->getContentSize(), Size(100, 50));
    writePng("wide.png", 240, 60);
    m_button->loadTextureNormal("wide.png");
    EXPECT_EQ(m_button->getContentSize(), Size(240, 60));
    EXPECT_EQ(m_button->getNormalFile(), "wide.png");
}

struct TouchCase {
    const char* title;
    // Changes the button or its holder before the first touch; null leaves them as the fixture
    // made them.
    std::function<void(Button*, Node*)> prepare;
    std::vector<std::pair<char, Vec2>> touch; // b(egan), m(oved), e(nded), c(ancelled)
    const char* expected;
};

class ButtonTouchTest : public ButtonTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(ButtonTouchTest, ReportsThePhases)
{
    const TouchCase& c = GetParam();
    if (c.prepare) {
        c.prepare(m_button, m_holder);
    }
    // Replays the touches in order with no frame stepped between them, so the phases must be
    // reported during the calls themselves.
    for (const auto& [kind, point] : c.touch) {
        switch (kind) {
        case 'b':
            began(point);
            break;
        case 'm':
            moved(point);
            break;
        case 'e':
            ended(point);
            break;
        case 'c':
            cancelled(point);
            break;
        }
    }
    EXPECT_EQ(phases(m_events), c.expected);
}

// The parameter list stands outside the fixture and cannot use its protected points, so they are
// repeated here. In the holder kIn is the button's centre, (100, 100).
const Vec2 kIn(300, 400);
// In the holder (149, 124), one point inside the corner at (150, 125).
const Vec2 kEdge(349, 424);
const Vec2 kOut(360, 400);

// The place of release decides between ENDED and CANCELED: a finger that left and came back still
// ends normally. A touch that began outside is never taken up, even if it moves in. In the
// rotation case the first pair of touches misses, so the one BEGAN ENDED comes from the second
// pair.
INSTANTIATE_TEST_SUITE_P(
    Touches, ButtonTouchTest,
    ::testing::Values(
        TouchCase{"released_inside", nullptr, {{'b', kIn}, {'e', kIn}}, "BEGAN ENDED"},
        TouchCase{"released_inside_near_the_edge", nullptr, {{'b', kEdge}, {'e', kEdge}}, "BEGAN ENDED"},
        TouchCase{"moved_then_released_inside", nullptr, {{'b', kIn}, {'m', kEdge}, {'e', kEdge}}, "BEGAN MOVED ENDED"},
        TouchCase{"released_outside", nullptr, {{'b', kIn}, {'m', kOut}, {'e', kOut}}, "BEGAN MOVED CANCELED"},
        TouchCase{
            "out_and_back_in", nullptr, {{'b', kIn}, {'m', kOut}, {'m', kIn}, {'e', kIn}}, "BEGAN MOVED MOVED ENDED"},
        TouchCase{"taken_away", nullptr, {{'b', kIn}, {'c', kIn}}, "BEGAN CANCELED"},
        TouchCase{"began_outside", nullptr, {{'b', kOut}, {'m', kIn}, {'e', kIn}}, ""},
        TouchCase{"hidden", [](Button* b, Node*) { b->setVisible(false); }, {{'b', kIn}, {'e', kIn}}, ""},
        TouchCase{
            "hidden_parent", [](Button*, Node* holder) { holder->setVisible(false); }, {{'b', kIn}, {'e', kIn}}, ""},
        TouchCase{"disabled", [](Button* b, Node*) { b->setEnabled(false); }, {{'b', kIn}, {'e', kIn}}, ""},
        TouchCase{"touch_disabled", [](Button* b, Node*) { b->setTouchEnabled(false); }, {{'b', kIn}, {'e', kIn}}, ""},
        TouchCase{"scaled_to_nothing", [](Button* b, Node*) { b->setScale(0.0f); }, {{'b', kIn}, {'e', kIn}}, ""},
        // Scaled by 2 the button covers 0..200 x 50..150 in the holder: (360, 400) is now inside.
        TouchCase{"through_its_scale",
                  [](Button* b, Node*) { b->setScale(2.0f); },
                  {{'b', kOut}, {'e', kOut}},
                  "BEGAN ENDED"},
        // Turned by 90 degrees it covers 75..125 x 50..150: (300, 400) stays inside, (340, 400) does not.
        TouchCase{"through_its_rotation",
                  [](Button* b, Node*) { b->setRotation(90.0f); },
                  {{'b', Vec2(340, 400)}, {'e', Vec2(340, 400)}, {'b', kIn}, {'e', kIn}},
                  "BEGAN ENDED"}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(ButtonTest, HiddenWhileHeldReleasesAsCancelled)
{
    began(inside());
    // Hiding reports nothing by itself; the release, though inside the button's area, then comes
    // as CANCELED.
    m_button->setVisible(false);
    ended(inside());
    EXPECT_EQ(phases(m_events), "BEGAN CANCELED");
}

TEST_F(ButtonTest, TouchDisabledWhileHeldDropsThePressedLook)
{
    began(inside());
    EXPECT_EQ(m_button->getShownPicture(), Button::Picture::PRESSED);
    // Disabling touch restores the normal picture at once, without waiting for the finger, and the
    // later release reports neither ENDED nor CANCELED.
    m_button->setTouchEnabled(false);
    EXPECT_EQ(m_button->getShownPicture(), Button::Picture::NORMAL);
    ended(inside());
    EXPECT_EQ(phases(m_events), "BEGAN");
    m_button->setTouchEnabled(true);
    // A new press must work after the broken-off one, which shows that no held touch was left
    // behind.
    began(inside());
    ended(inside());
    EXPECT_EQ(phases(m_events), "BEGAN BEGAN ENDED");
}

TEST_F(ButtonTest, SwallowsWhatItClaimsAndLetsTheRestThrough)
{
    // A full-screen touch catcher below the button, like a modal layer under its own buttons.
    Layer* layer = Layer::create();
    // Order -1 puts the layer below the holder, so the button is asked first.
    m_scene->addChild(layer, -1);
    int layerTouches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // The layer would swallow as well, so the result depends on who is asked first.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [&layerTouches](Touch*, Event*) {
        // Counts touches that begin here, so a press the button has claimed leaves the number at
        // 0.
        ++layerTouches;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);

    began(inside());
    ended(inside());
    EXPECT_EQ(layerTouches, 0);
    EXPECT_EQ(phases(m_events), "BEGAN ENDED");

    // A point beside the button: the layer gets this one, and the button's events stay as they
    // were.
    began(outside());
    ended(outside());
    EXPECT_EQ(layerTouches, 1);
    EXPECT_EQ(phases(m_events), "BEGAN ENDED");
}

TEST_F(ButtonTest, ShowsThePictureOfItsState)
{
    EXPECT_EQ(m_button->getShownPicture(), Button::Picture::NORMAL);
    began(inside());
    EXPECT_EQ(m_button->getShownPicture(), Button::Picture::PRESSED);
    EXPECT_TRUE(m_button->getRendererClicked()->isVisible());
    EXPECT_FALSE(m_button->getRendererNormal()->isVisible());
    // Sliding off the button drops the pressed picture while the finger is still down.
    moved(outside());
    EXPECT_EQ(m_button->getShownPicture(), Button::Picture::NORMAL);
    ended(outside());
    m_button->setEnabled(false);
    EXPECT_EQ(m_button->getShownPicture(), Button::Picture::DISABLED);
    m_button->setEnabled(true);
    EXPECT_EQ(m_button->getShownPicture(), Button::Picture::NORMAL);
    // setBright(false) shows the disabled picture too, here on a button that is enabled.
    m_button->setBright(false);
    EXPECT_EQ(m_button->getShownPicture(), Button::Picture::DISABLED);
}

TEST_F(ButtonTest, WithoutPressedPictureTheNormalOneShowsAndGrowsWhenAsked)
{
    // Without a second picture there is nothing to switch to, so the press shows as a larger
    // normal picture.
    Button* plain = Button::create("btn.png");
    plain->setPressedActionEnabled(true);
    plain->setPosition(Vec2(600, 1000));
    m_scene->addChild(plain);
    m_view->handleTouchBeganInPoints(2, Vec2(600, 1000));
    EXPECT_EQ(plain->getShownPicture(), Button::Picture::NORMAL);
    // The growth is on the inner sprite; scaling the button would overwrite what its user has set.
    EXPECT_GT(plain->getRendererNormal()->getScale(), 1.0f);
    EXPECT_EQ(plain->getScale(), 1.0f); // the button's own scale is the game's
    m_view->handleTouchEndedInPoints(2, Vec2(600, 1000));
    EXPECT_EQ(plain->getRendererNormal()->getScale(), 1.0f);
}

TEST_F(ButtonTest, PicturesFromSheetFrames)
{
    writeRowSheet("ui.plist", "ui.png", {"UI_PlayBtn.png", "UI_PlayBtn_Down.png"}, 120, 80);
    // The sheet has to be in the frame cache before the button asks for its frames by name.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui.plist");
    Button* button = Button::create("UI_PlayBtn.png", "UI_PlayBtn_Down.png", "", ui::TextureResType::PLIST);
    EXPECT_EQ(button->getContentSize(), Size(120, 80));
    EXPECT_TRUE(button->getRendererClicked()->hasPicture());
    // The source is given for each load, so a button made from sheet frames can take a plain file
    // afterwards, and its size follows.
    button->loadTextureNormal("btn.png", ui::TextureResType::LOCAL);
    EXPECT_EQ(button->getContentSize(), Size(100, 50));
}

TEST_F(ButtonTest, MissingPictureGivesOneLogLineAndAButtonOfSizeZero)
{
    LogCapture capture;
    Button* button = Button::create("Btn_none.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), Size(0, 0));
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("Btn_none.png"));
    // Placed in the scene itself, so the screen point is its position, exactly over the centre of
    // the fixture's button.
    button->setPosition(inside());
    m_scene->addChild(button);
    m_view->handleTouchBeganInPoints(3, inside());
    m_view->handleTouchEndedInPoints(3, inside());
    // The new button has no listener, so these events come from the fixture's button underneath:
    // one of size zero takes no touch.
    EXPECT_EQ(phases(m_events), "BEGAN ENDED"); // the one below still gets it
}

TEST_F(ButtonTest, LeavingTheSceneStopsTouchesAndEnteringAgainRestoresThem)
{
    // Keeps the button alive between leaving the holder and being added again; the holder's
    // reference goes with removeFromParent().
    m_button->retain();
    m_button->removeFromParent();
    began(inside());
    ended(inside());
    EXPECT_EQ(phases(m_events), "");
    m_holder->addChild(m_button);
    m_button->release();
    // The listener was not added again, so it must have survived the time outside the scene.
    began(inside());
    ended(inside());
    EXPECT_EQ(phases(m_events), "BEGAN ENDED");
}

TEST_F(ButtonTest, HandlerMayRemoveTheButton)
{
    // Takes the place of the fixture's listener: if both were called, each phase would appear
    // twice.
    m_button->addTouchEventListener([this](Ref*, Widget::TouchEventType type) {
        m_events.push_back(type);
        if (type == Widget::TouchEventType::ENDED) {
            m_button->removeFromParent(); // a page closing itself from its button
        }
    });
    began(inside());
    ended(inside());
    // Lets two frames pass after the removal, so that anything still due for the button would come
    // up now.
    step(2, 0.1f);
    EXPECT_EQ(phases(m_events), "BEGAN ENDED");
    EXPECT_EQ(m_holder->getChildrenCount(), 0u);
    // Touches the empty place again; the unchanged events show that the button no longer listens.
    began(inside());
    ended(inside());
    EXPECT_EQ(phases(m_events), "BEGAN ENDED");
}
