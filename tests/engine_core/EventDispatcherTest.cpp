/*
 * Drives the event dispatcher and checks who is called, in which order and with what data. Touches
 * and keys enter through the view's handle methods, custom events through the dispatcher itself.
 * Most listeners append to the fixture's journal, which is compared as a whole, so that a missing,
 * extra or misplaced call fails the test. A touch keeps one id from began to ended, and the answer
 * a listener gives at began decides whether it hears the rest. Listeners hang either on a node,
 * whose place in the scene sets their turn, or on a fixed priority number.
 */
#include "EngineTestSupport.h"

#include <string>
#include <vector>

using namespace engine;

class Events : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        // The base class must come first: it resets the engine and installs the view that the
        // first frame of the scene runs with.
        EngineTest::SetUp();
        scene = runScene();
    }

    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
    GLView* view() { return Director::getInstance()->getOpenGLView(); }

    /// A one-by-one listener that records its calls and claims when told to.
    EventListenerTouchOneByOne* touchListener(const std::string& name, bool claims, bool swallows)
    {
        // The callbacks copy name and claims, since the arguments are gone when a touch arrives,
        // and hold the fixture through this. The listener must be added to the dispatcher or
        // retained before the autorelease pool is next cleared.
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        l->onTouchBegan = [this, name, claims](Touch*, Event*) {
            journal.push_back(name + " began");
            // The return value is the claim: true makes this listener an owner of the touch, and
            // only then do moved and ended reach it.
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { journal.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { journal.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { journal.push_back(name + " cancelled"); };
        return l;
    }

    // Higher z is drawn later and so lies in front. A child with z below 0 is drawn before its
    // parent and lies behind it.
    Node* addNode(Node* parent, int z)
    {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }

    Scene* scene = nullptr;
    std::vector<std::string> journal;
};

TEST_F(Events, SceneGraphListenersGoFrontToBackBetweenFixedPriorities)
{
    Node* back = addNode(scene, 0);
    Node* front = addNode(scene, 10);
    Node* frontChild = addNode(front, 0);
    Node* behindBack = addNode(back, -1); // drawn before its parent
    // The listeners are added in an order that differs from the expected one, so a dispatcher that
    // simply kept the order of registration would fail.
    dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("back", false, false), back);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("front", false, false), front);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("frontChild", false, false), frontChild);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("behindBack", false, false), behindBack);
    dispatcher()->addEventListenerWithFixedPriority(touchListener("fixed+5", false, false), 5);
    dispatcher()->addEventListenerWithFixedPriority(touchListener("fixed+1", false, false), 1);
    dispatcher()->addEventListenerWithFixedPriority(touchListener("fixed-1", false, false), -1);

    view()->handleTouchBeganInPoints(0, Vec2{10, 10});
    // Negative priorities come first, then the nodes from front to back, then positive priorities
    // in rising order. A child with z 0 is asked before its parent, one with z -1 after it. Nobody
    // claims the touch, so all seven are asked.
    EXPECT_EQ(journal, (std::vector<std::string>{"fixed-1 began", "frontChild began", "front began", "back began",
                                                 "behindBack began", "fixed+1 began", "fixed+5 began"}));
}

TEST_F(Events, TheOrderFollowsTheTreeAsItChangesBetweenTouches)
{
    Node* first = addNode(scene, 0);
    Node* second = addNode(scene, 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("first", false, false), first);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("second", false, false), second);
    // Sends one complete touch and returns a copy of what it caused. Ended leaves no entry,
    // because neither listener claims.
    auto touch = [this] {
        journal.clear();
        view()->handleTouchBeganInPoints(0, Vec2{10, 10});
        view()->handleTouchEndedInPoints(0, Vec2{10, 10});
        return journal;
    };
    using Journal = std::vector<std::string>;
    EXPECT_EQ(touch(), (Journal{"second began", "first began"}));
    // The repeat with an unchanged tree must give the same answer, also if the dispatcher
    // remembers the sorted order.
    EXPECT_EQ(touch(), (Journal{"second began", "first began"}));
    first->setLocalZOrder(2); // moved to the front
    EXPECT_EQ(touch(), (Journal{"first began", "second began"}));
    Node* holder = addNode(scene, 3);
    // Leaving the parent gives up the parent's reference, so the test holds one of its own until
    // the new parent has taken over.
    second->retain();
    // Without cleanup the node keeps its listener, which is asked again below without being added
    // a second time.
    second->removeFromParentAndCleanup(false);
    holder->addChild(second); // in front of everything, through its new parent
    EXPECT_EQ(touch(), (Journal{"second began", "first began"}));
    second->release();
    first->removeFromParent(); // out of the scene: no longer asked
    EXPECT_EQ(touch(), (Journal{"second began"}));
}

TEST_F(Events, ASwallowingClaimKeepsTheTouchFromTheListenersBelow)
{
    Node* back = addNode(scene, 0);
    Node* front = addNode(scene, 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("back", true, false), back);
    // This listener both claims and swallows. The back one would claim too, but is never asked,
    // and the listener for all touches is left with no touch to report and is not called at all.
    dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("front", true, true), front);
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [this](const std::vector<Touch*>&, Event*) { journal.push_back("all began"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(all, scene);

    view()->handleTouchBeganInPoints(1, Vec2{5, 5});
    view()->handleTouchMovedInPoints(1, Vec2{6, 6});
    view()->handleTouchEndedInPoints(1, Vec2{6, 6});
    EXPECT_EQ(journal, (std::vector<std::string>{"front began", "front moved", "front ended"}));
}

TEST_F(Events, ANonSwallowingClaimLetsTheTouchOnAndOnlyClaimersGetTheRest)
{
    Node* back = addNode(scene, 0);
    Node* front = addNode(scene, 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("back", false, false), back);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("front", true, false), front);
    std::vector<Vec2> seen;
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesMoved = [&](const std::vector<Touch*>& touches, Event*) {
        for (Touch* t : touches)
            seen.push_back(t->getPreviousLocation());
        seen.push_back(touches.front()->getLocation());
        seen.push_back(touches.front()->getStartLocation());
    };
    dispatcher()->addEventListenerWithFixedPriority(all, 1);

    view()->handleTouchBeganInPoints(1, Vec2{5, 5});
    view()->handleTouchMovedInPoints(1, Vec2{7, 9});
    view()->handleTouchEndedInPoints(1, Vec2{7, 9});
    // The back listener is still asked at began, as the claim in front does not swallow. It
    // declines, so moved and ended go to the front one alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"front began", "back began", "front moved", "front ended"}));
    EXPECT_EQ(seen, (std::vector<Vec2>{Vec2{5, 5}, Vec2{7, 9}, Vec2{5, 5}}));
}

TEST_F(Events, ListenersOfNodesOutsideTheRunningSceneAreNotCalled)
{
    Node* loose = Node::create();
    // The node has no parent yet, so this reference keeps it alive through its time outside the
    // scene.
    loose->retain();
    dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("loose", true, true), loose);
    view()->handleTouchBeganInPoints(1, Vec2{5, 5});
    view()->handleTouchEndedInPoints(1, Vec2{5, 5});
    EXPECT_TRUE(journal.empty());

    // The listener added earlier becomes active as soon as its node is in the running scene.
    scene->addChild(loose);
    view()->handleTouchBeganInPoints(2, Vec2{5, 5});
    EXPECT_EQ(journal, (std::vector<std::string>{"loose began"}));

    // The node leaves in the middle of touch 2, which its listener has claimed. Even so, the ended
    // call is not delivered.
    loose->removeFromParentAndCleanup(false);
    view()->handleTouchEndedInPoints(2, Vec2{5, 5});
    EXPECT_EQ(journal.size(), 1u) << "a node that left gets no more calls";
    loose->release();
    // The pool may still hold the reference from create(), so the node is certain to be gone only
    // after a frame has cleared it.
    step(0.0f);
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u) << "a destroyed node's listeners are removed";
}

TEST_F(Events, AddingAndRemovingListenersDuringADispatch)
{
    Node* a = addNode(scene, 2);
    Node* b = addNode(scene, 1);
    auto* listenerB = touchListener("b", false, false);
    auto* late = touchListener("late", false, false);
    // Held by the test, because it is registered only later, from inside another listener's
    // callback.
    late->retain();
    auto* listenerA = EventListenerTouchOneByOne::create();
    listenerA->onTouchBegan = [&](Touch*, Event*) {
        journal.push_back("a began");
        // Listener b comes after a in this very dispatch, so the removal must take effect at once
        // and not just from the next touch.
        dispatcher()->removeEventListener(listenerB);
        dispatcher()->addEventListenerWithFixedPriority(late, -5);
        // The running callback belongs to the listener being removed, so the dispatcher has to
        // keep it alive until the callback returns.
        dispatcher()->removeEventListener(listenerA); // its own
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listenerA, a);
    dispatcher()->addEventListenerWithSceneGraphPriority(listenerB, b);

    view()->handleTouchBeganInPoints(1, Vec2{1, 1});
    // The late listener is not called for the touch during which it was added; the second touch is
    // the first to reach it.
    EXPECT_EQ(journal, (std::vector<std::string>{"a began"}));
    view()->handleTouchEndedInPoints(1, Vec2{1, 1});
    journal.clear();
    view()->handleTouchBeganInPoints(2, Vec2{1, 1});
    EXPECT_EQ(journal, (std::vector<std::string>{"late began"}));
    late->release();
}

TEST_F(Events, AListenerIsRegisteredOnlyOnce)
{
    // Set up before the calls, so that it catches the message logged by the second registration.
    LogCapture capture;
    auto* l = touchListener("l", false, false);
    dispatcher()->addEventListenerWithFixedPriority(l, 1);
    // The second call is refused and logged, and the listener stays registered once. Otherwise the
    // touch below would be journalled twice.
    dispatcher()->addEventListenerWithFixedPriority(l, 2);
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
    EXPECT_TRUE(capture.contains("Assert failed"));
    view()->handleTouchBeganInPoints(1, Vec2{1, 1});
    EXPECT_EQ(journal, (std::vector<std::string>{"l began"}));
}

TEST_F(Events, ScreenPixelsBecomePointsFromTheBottomLeft)
{
    // A 1440 x 2560 device showing a 720 x 1280 design: scale 2, y flipped.
    view()->setFrameSize(1440, 2560);
    view()->setDesignResolutionSize(720, 1280, ResolutionPolicy::SHOW_ALL);
    Vec2 got;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        got = t->getLocation();
        return true;
    };
    dispatcher()->addEventListenerWithFixedPriority(l, 1);
    view()->handleTouchBegan(3, Vec2{200, 2000});
    // Halving 200 gives x = 100. The y axis is turned first, 2560 - 2000 = 560, and halved to 280.
    EXPECT_TRUE(got.fuzzyEquals(Vec2{100, 280}, 1e-3f)) << got.x << "," << got.y;
    EXPECT_EQ(view()->getActiveTouchCount(), 1u);
    view()->handleTouchEnded(3, Vec2{200, 2000});
    // A touch counts as active until an ended call with the same id arrives.
    EXPECT_EQ(view()->getActiveTouchCount(), 0u);
}

TEST_F(Events, ShowAllLetterboxesAWiderScreen)
{
    view()->setFrameSize(1000, 1280);
    view()->setDesignResolutionSize(720, 1280, ResolutionPolicy::SHOW_ALL);
    // The smaller of 1000 / 720 and 1280 / 1280 is used, so the scale is 1 and the whole design
    // stays visible.
    EXPECT_EQ(view()->getVisibleSize(), (Size{720, 1280}));
    EXPECT_EQ(Director::getInstance()->getVisibleOrigin(), (Vec2{0, 0}));
    // The design area sits in the middle: 140 px bars on both sides.
    EXPECT_TRUE(view()->convertScreenToPoints(Vec2{140, 1280}).fuzzyEquals(Vec2{0, 0}, 1e-3f));
    // The top right corner of the design lands at 140 + 720 = 860 pixels across and, as screen y
    // runs downwards, at 0.
    EXPECT_TRUE(view()->convertPointsToScreen(Vec2{720, 1280}).fuzzyEquals(Vec2{860, 0}, 1e-3f));
}

TEST_F(Events, KeyboardBackKeyReleased)
{
    std::vector<EventKeyboard::KeyCode> released;
    int pressed = 0;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](EventKeyboard::KeyCode code, Event*) { released.push_back(code); };
    keys->onKeyPressed = [&](EventKeyboard::KeyCode, Event*) { ++pressed; };
    dispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    view()->handleKey(EventKeyboard::KeyCode::KEY_BACK, true);
    view()->handleKey(EventKeyboard::KeyCode::KEY_BACK, false);
    // A release without an earlier press is passed on as well, so handlers must not count on
    // pairs.
    view()->handleKey(EventKeyboard::KeyCode::KEY_ESCAPE, false);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(released, (std::vector<EventKeyboard::KeyCode>{EventKeyboard::KeyCode::KEY_BACK,
                                                             EventKeyboard::KeyCode::KEY_ESCAPE}));
}

TEST_F(Events, CustomEventsCarryTheirUserDataInPriorityOrder)
{
    int stage = 2;
    std::vector<int> got;
    dispatcher()->addCustomEventListener("LoveStatusComplised",
                                         [&](EventCustom* e) { got.push_back(*static_cast<int*>(e->getUserData())); });
    auto* early = EventListenerCustom::create("LoveStatusComplised", [&](EventCustom*) { got.push_back(-1); });
    // Priority -1 puts this listener before the one added above, although it was registered later.
    dispatcher()->addEventListenerWithFixedPriority(early, -1);
    dispatcher()->addCustomEventListener("Other", [&](EventCustom*) { got.push_back(99); });

    dispatcher()->dispatchCustomEvent("LoveStatusComplised", &stage);
    EXPECT_EQ(got, (std::vector<int>{-1, 2}));

    EventCustom event("LoveStatusComplised");
    // The event carries the address of stage and not its value, so the variable must stay alive
    // during the dispatch and the listener reads the 3 set here.
    stage = 3;
    event.setUserData(&stage);
    dispatcher()->dispatchEvent(&event);
    EXPECT_EQ(got, (std::vector<int>{-1, 2, -1, 3}));

    // Both listeners of this name go, whichever way they were added, so got stays at four entries.
    // Listeners of other names remain.
    dispatcher()->removeCustomEventListeners("LoveStatusComplised");
    dispatcher()->dispatchCustomEvent("LoveStatusComplised", &stage);
    EXPECT_EQ(got.size(), 4u);
    EXPECT_TRUE(dispatcher()->hasEventListener("Other"));
}

TEST_F(Events, NestedDispatchFromAListener)
{
    dispatcher()->addCustomEventListener("outer", [&](EventCustom*) {
        journal.push_back("outer");
        // Custom events are delivered synchronously: the inner listener has finished before this
        // call returns, even though the outer dispatch is still under way.
        dispatcher()->dispatchCustomEvent("inner");
        journal.push_back("outer done");
    });
    dispatcher()->addCustomEventListener("inner", [&](EventCustom*) { journal.push_back("inner"); });
    dispatcher()->dispatchCustomEvent("outer");
    EXPECT_EQ(journal, (std::vector<std::string>{"outer", "inner", "outer done"}));
}

TEST_F(Events, ATouchHandlerMayRemoveItsOwnLayer)
{
    Layer* layer = Layer::create();
    scene->addChild(layer);
    // Clearing the pool drops the reference from create(). Without this step the pool would keep
    // the layer alive below and the test would prove nothing.
    step(0.0f); // the scene holds the last reference
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchEnded = [layer](Touch*, Event*) {
        // This gives up the scene's reference from inside the layer's own callback. Unless the
        // dispatcher holds the node meanwhile, the next line would use freed memory.
        layer->removeFromParent();
        layer->setTag(5); // still alive until the handler returns
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, layer);
    dispatcher()->addEventListenerWithFixedPriority(touchListener("after", true, false), 1);
    view()->handleTouchBeganInPoints(1, Vec2{1, 1});
    view()->handleTouchEndedInPoints(1, Vec2{1, 1});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
    // The layer's listener swallowed the touch at began, so the one behind it hears nothing, not
    // even the end after the layer has gone.
    EXPECT_TRUE(journal.empty());
}

// Design and frame agree in height but not in width for the 1000 x 1280 cases, so each policy has
// to settle the mismatch in its own way: by bars, by cropping or by stretching.
TEST_F(Events, ResolutionPoliciesGiveScaleAndVisibleArea)
{
    struct Case {
        ResolutionPolicy policy;
        Size frame;
        float scaleX, scaleY;
        Size visible;
        Vec2 origin;
    };
    // About 1.389, the factor that stretches the design's width over the whole frame.
    const float s = 1000.0f / 720.0f;
    for (const Case& c : {
             Case{ResolutionPolicy::SHOW_ALL, {1080, 1920}, 1.5f, 1.5f, {720, 1280}, {0, 0}},
             Case{ResolutionPolicy::SHOW_ALL, {1000, 1280}, 1.0f, 1.0f, {720, 1280}, {0, 0}},
             Case{ResolutionPolicy::NO_BORDER, {1000, 1280}, s, s, {720, 1280 / s}, {0, (1280 - 1280 / s) / 2}},
             Case{ResolutionPolicy::EXACT_FIT, {1000, 1280}, s, 1.0f, {720, 1280}, {0, 0}},
         }) {
        SCOPED_TRACE(static_cast<int>(c.policy));
        view()->setFrameSize(c.frame.width, c.frame.height);
        view()->setDesignResolutionSize(720, 1280, c.policy);
        EXPECT_FLOAT_EQ(view()->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(view()->getScaleY(), c.scaleY);
        EXPECT_NEAR(view()->getVisibleSize().width, c.visible.width, 1e-3f);
        EXPECT_NEAR(view()->getVisibleSize().height, c.visible.height, 1e-3f);
        EXPECT_TRUE(view()->getVisibleOrigin().fuzzyEquals(c.origin, 1e-3f));
        // The window size is that of the design under each policy; only the visible area changes.
        EXPECT_EQ(Director::getInstance()->getWinSize(), (Size{720, 1280}));
        // Screen and points convert both ways.
        Vec2 p{123, 456};
        EXPECT_TRUE(view()->convertScreenToPoints(view()->convertPointsToScreen(p)).fuzzyEquals(p, 1e-3f));
    }
}
