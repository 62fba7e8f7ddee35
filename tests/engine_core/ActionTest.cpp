/*
 * Checks how actions change a node over simulated time. The fixture puts a fresh node in a running
 * scene; a test hands it actions, advances the clock by fixed amounts with step or steps, then
 * compares position, scale, opacity, callback counts or the number of running actions with values
 * worked out by hand. Nothing advances between steps, so the order of runAction, pause, scene
 * changes and step decides each expected number. Finished actions are expected to leave the node's
 * running count, which is how many of the tests detect completion.
 */
#include "EngineTestSupport.h"
#include "engine/time/FrameTime.h"

#include <cmath>
#include <vector>

using namespace engine;

class Actions : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = runScene();
        node = Node::create();
        // The node must be in the scene before a test steps the clock: actions on a node outside
        // it wait, as WaitBeforeEnterPauseOnExitEndOnDestroy shows.
        scene->addChild(node);
    }

    Scene* scene = nullptr;
    Node* node = nullptr;
};

// A chain of three 0.1 s actions ends at 0.3 s, whatever the frame length.
class ChainTiming : public Actions, public ::testing::WithParamInterface<float> {};

TEST_P(ChainTiming, EndsAfterTheSumOfDurations)
{
    const float dt = GetParam();
    // Negative means the callback has not fired yet; elapsed is never negative, so the two cannot
    // be confused.
    float endedAt = -1.0f;
    float elapsed = 0.0f;
    node->runAction(Sequence::create(MoveBy::create(0.1f, Vec2{10, 0}), DelayTime::create(0.1f),
                                     MoveBy::create(0.1f, Vec2{0, 10}), CallFunc::create([&] { endedAt = elapsed; }),
                                     nullptr));
    // Number of frames needed to cover 0.3 s, rounded up: 0.07 gives 4.29, so 5 frames, and 1.0
    // gives 1. The small subtraction stops a quotient that lands just above a whole number, such
    // as 3.0000001 for 0.1, from adding a frame.
    const int frames = static_cast<int>(std::ceil(0.3f / dt - 1e-4f));
    for (int i = 0; i < frames; ++i) {
        // Advanced before the step so that the callback, which runs inside step, records the time
        // at the end of its own frame.
        elapsed += dt;
        step(dt);
        if (i < frames - 1) {
            EXPECT_LT(endedAt, 0.0f) << "ended early at frame " << i + 1;
        }
    }
    EXPECT_NEAR(endedAt, frames * dt, 1e-4f);
    // Both moves must arrive in full even when one long frame covers the whole chain, so time left
    // over from one part has to flow into the next.
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2{10, 10}, 1e-4f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, ChainTiming,
                         ::testing::Values(1.0f / 60.0f, 1.0f / 30.0f, 0.05f, 0.07f, 0.1f, 0.3f, 1.0f));

TEST_F(Actions, InstantActionsTakeEffectOnTheirFirstStep)
{
    int calls = 0;
    node->runAction(CallFunc::create([&] { ++calls; }));
    // runAction only queues the action; the callback waits for a step. The second step below
    // proves that it fires once and is then dropped.
    EXPECT_EQ(calls, 0);
    step(engine::kFrameTime);
    EXPECT_EQ(calls, 1);
    step(engine::kFrameTime);
    EXPECT_EQ(calls, 1);

    // A zero-length orbit turns at once.
    node->runAction(OrbitCamera::create(0, 1, 0, 0, 180, 0, 0));
    step(0.0f);
    EXPECT_FLOAT_EQ(node->getOrbitAngle(), 180.0f);
}

TEST_F(Actions, IntervalActionsReachTheirTargets)
{
    // Holds a factory rather than a finished action, so each case builds its own action when the
    // loop reaches it and runs it on a new node.
    struct Case {
        const char* name;
        std::function<Action*()> make;
        std::function<void(Node*)> check;
    };
    std::vector<Case> cases = {
        {"MoveTo",
         [] {
             return MoveTo::create(0.5f, Vec2{100, 50});
         },
         [](Node* n) {
             EXPECT_TRUE(n->getPosition().fuzzyEquals(Vec2{100, 50}, 1e-3f));
         }},
        {"MoveBy",
         [] {
             return MoveBy::create(0.5f, Vec2{-5, 5});
         },
         [](Node* n) {
             EXPECT_TRUE(n->getPosition().fuzzyEquals(Vec2{-5, 5}, 1e-3f));
         }},
        {"JumpTo",
         [] {
             // Two hops of height 30 must still land at y 0, the target's height, rather than
             // partway through a hop.
             return JumpTo::create(0.5f, Vec2{40, 0}, 30, 2);
         },
         [](Node* n) {
             EXPECT_TRUE(n->getPosition().fuzzyEquals(Vec2{40, 0}, 1e-3f));
         }},
        {"ScaleTo", [] { return ScaleTo::create(0.5f, 2.0f); },
         [](Node* n) {
             EXPECT_FLOAT_EQ(n->getScaleX(), 2.0f);
             EXPECT_FLOAT_EQ(n->getScaleY(), 2.0f);
         }},
        {"ScaleTo xy", [] { return ScaleTo::create(0.5f, 0.5f, 3.0f); },
         [](Node* n) {
             EXPECT_FLOAT_EQ(n->getScaleX(), 0.5f);
             EXPECT_FLOAT_EQ(n->getScaleY(), 3.0f);
         }},
        {"RotateTo", [] { return RotateTo::create(0.5f, 90); },
         [](Node* n) { EXPECT_NEAR(n->getRotation(), 90.0f, 1e-3f); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, 720); },
         [](Node* n) { EXPECT_NEAR(n->getRotation(), 720.0f, 1e-3f); }},
        {"FadeOut", [] { return FadeOut::create(0.5f); }, [](Node* n) { EXPECT_EQ(int(n->getOpacity()), 0); }},
        {"FadeTo", [] { return FadeTo::create(0.5f, 100); }, [](Node* n) { EXPECT_EQ(int(n->getOpacity()), 100); }},
        {"EaseIn",
         [] {
             return EaseIn::create(MoveTo::create(0.5f, Vec2{10, 0}), 2.0f);
         },
         [](Node* n) {
             EXPECT_TRUE(n->getPosition().fuzzyEquals(Vec2{10, 0}, 1e-3f));
         }},
        {"EaseOut",
         [] {
             return EaseOut::create(MoveTo::create(0.5f, Vec2{10, 0}), 2.0f);
         },
         [](Node* n) {
             EXPECT_TRUE(n->getPosition().fuzzyEquals(Vec2{10, 0}, 1e-3f));
         }},
        {"Spawn",
         [] {
             // The scale part ends at 0.2 s and must hold 3.0 while the move goes on to 0.5 s; the
             // spawn lasts as long as its longest part.
             return Spawn::create(MoveTo::create(0.5f, Vec2{10, 0}), ScaleTo::create(0.2f, 3.0f), nullptr);
         },
         [](Node* n) {
             EXPECT_TRUE(n->getPosition().fuzzyEquals(Vec2{10, 0}, 1e-3f));
             EXPECT_FLOAT_EQ(n->getScale(), 3.0f);
         }},
        {"Repeat",
         [] {
             return Repeat::create(MoveBy::create(0.1f, Vec2{1, 0}), 5);
         },
         [](Node* n) {
             EXPECT_TRUE(n->getPosition().fuzzyEquals(Vec2{5, 0}, 1e-3f));
         }},
        {"OrbitCamera", [] { return OrbitCamera::create(0.5f, 1, 0, 30, 60, 0, 0); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getOrbitAngle(), 90.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        scene->addChild(n);
        n->runAction(c.make());
        // Every case lasts 0.5 s, which is 30 frames at 60 per second. After 29 the action must
        // still be running, and the next frame must end it despite rounding in the summed frame
        // times.
        steps(29, engine::kFrameTime);
        EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
        step(engine::kFrameTime);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        c.check(n);
    }
}

TEST_F(Actions, MidwayValuesFollowTheCurve)
{
    node->setOpacity(0);
    node->runAction(FadeIn::create(1.0f));
    Node* eased = Node::create();
    scene->addChild(eased);
    eased->runAction(EaseIn::create(MoveTo::create(1.0f, Vec2{100, 0}), 2.0f));
    Node* jumper = Node::create();
    scene->addChild(jumper);
    jumper->runAction(JumpTo::create(1.0f, Vec2{100, 0}, 40, 1));
    step(0.5f);
    // Half of 255 is 127.5, so the tolerance of 1 accepts either rounding.
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    // Easing in with rate 2 squares the progress: 0.5 becomes 0.25, hence 25 of 100.
    EXPECT_NEAR(eased->getPositionX(), 25.0f, 1e-3f);
    EXPECT_NEAR(jumper->getPositionY(), 40.0f, 1e-3f) << "top of the jump halfway";
    EXPECT_NEAR(jumper->getPositionX(), 50.0f, 1e-3f);
}

TEST_F(Actions, RotateToTakesTheShortWay)
{
    node->setRotation(350);
    node->runAction(RotateTo::create(1.0f, 10));
    step(0.5f);
    // From 350 to 10 the short way is +20 degrees, so halfway is 360, left unwrapped. Turning the
    // long way, by -340, would give 180 here.
    EXPECT_NEAR(node->getRotation(), 360.0f, 1e-3f);
}

TEST_F(Actions, RepeatForeverKeepsTheLeftoverTime)
{
    int rounds = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++rounds; }), nullptr)));
    steps(10, 0.1f); // 1.0 s
    // Rounds of 0.25 s do not line up with 0.1 s frames. If each round dropped its leftover time
    // it would take three frames, and only 3 rounds would fit in 1.0 s instead of 4.
    EXPECT_EQ(rounds, 4);
    step(0.6f); // 1.6 s: two more rounds in one frame
    EXPECT_EQ(rounds, 6);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(Actions, TagsFindAndStopActions)
{
    Action* move = MoveBy::create(1.0f, Vec2{10, 0});
    move->setTag(7);
    node->runAction(move);
    node->runAction(ScaleTo::create(1.0f, 2.0f));
    EXPECT_EQ(node->getActionByTag(7), move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    step(1.0f);
    // A stopped action leaves the node where it was; the full second that follows must not move
    // it.
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);
}

TEST_F(Actions, WaitBeforeEnterPauseOnExitEndOnDestroy)
{
    Node* outside = Node::create();
    // This reference keeps the node alive while it has no parent; the release near the end of the
    // test balances it.
    outside->retain();
    int calls = 0;
    outside->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([&] { ++calls; }), nullptr));
    outside->runAction(MoveBy::create(0.4f, Vec2{40, 0}));
    steps(5, 0.1f);
    EXPECT_EQ(calls, 0) << "waits before entering";
    EXPECT_FLOAT_EQ(outside->getPositionX(), 0.0f);

    scene->addChild(outside);
    // The 0.5 s spent outside does not count: the move has done 0.1 of 0.4 s, so x is 10, and the
    // delay still has 0.1 s to go.
    step(0.1f);
    EXPECT_FLOAT_EQ(outside->getPositionX(), 10.0f);

    // Passing false keeps the actions on the node, so that they can continue when it enters again.
    outside->removeFromParentAndCleanup(false);
    steps(5, 0.1f);
    EXPECT_FLOAT_EQ(outside->getPositionX(), 10.0f) << "paused while out of the scene";
    EXPECT_EQ(calls, 0);

    scene->addChild(outside);
    step(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(outside->getPositionX(), 20.0f);

    // Destroyed while out of the scene with actions pending: nothing reaches it afterwards.
    outside->removeFromParentAndCleanup(false);
    // Adds a second pending action beside the unfinished move. Were it to run after the release,
    // calls would become 2.
    outside->runAction(CallFunc::create([&] { ++calls; }));
    outside->release();
    step(0.0f);
    steps(5, 0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, PauseAllRunningActionsAndResumeTheTargets)
{
    Node* other = Node::create();
    scene->addChild(other);
    node->runAction(MoveBy::create(1.0f, Vec2{10, 0}));
    other->runAction(MoveBy::create(1.0f, Vec2{0, 10}));
    step(0.5f);

    // The returned list records who was paused and is what resumeTargets needs later to wake the
    // same nodes.
    Vector<Node*> paused = Director::getInstance()->getActionManager()->pauseAllRunningActions();
    EXPECT_EQ(paused.size(), 2u);
    EXPECT_TRUE(paused.contains(node));
    EXPECT_TRUE(paused.contains(other));

    // An action started afterwards on a new node runs (the pause layer's count-down).
    Node* overlay = Node::create();
    scene->addChild(overlay);
    overlay->runAction(MoveBy::create(0.5f, Vec2{5, 0}));
    step(0.5f);
    // Still at the halfway point from before the pause, while the overlay finished its own 0.5 s
    // move in the same step.
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.0f);
    EXPECT_FLOAT_EQ(overlay->getPositionX(), 5.0f);

    Director::getInstance()->getActionManager()->resumeTargets(paused);
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f);
    EXPECT_FLOAT_EQ(other->getPositionY(), 10.0f);
}

TEST_F(Actions, PausedNodeHoldsItsActions)
{
    node->runAction(MoveBy::create(1.0f, Vec2{10, 0}));
    node->pause();
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);
    node->resume();
    step(0.5f);
    // Only the time after resume counts: 0.5 of 1.0 s gives 5, not 10.
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.0f);
}

TEST_F(Actions, ActionStartedFromAnotherActionsCallbackStartsNextFrame)
{
    Node* other = Node::create();
    scene->addChild(other);
    node->runAction(CallFunc::create([other] { other->runAction(MoveBy::create(0.2f, Vec2{20, 0})); }));
    step(0.1f);
    // The new move gets no share of the frame that created it. The next frame gives it 0.1 of 0.2
    // s, so x becomes 10.
    EXPECT_FLOAT_EQ(other->getPositionX(), 0.0f);
    step(0.1f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 10.0f);
}

TEST_F(Actions, ClonesRunIndependently)
{
    auto* seq = Sequence::create(MoveBy::create(0.1f, Vec2{1, 0}), MoveBy::create(0.1f, Vec2{0, 1}), nullptr);
    Node* other = Node::create();
    scene->addChild(other);
    node->runAction(seq);
    // Cloned after the original was already given to a node, so the copy must carry its own target
    // and progress for both nodes to reach (1, 1).
    other->runAction(seq->clone());
    step(0.2f);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2{1, 1}, 1e-4f));
    EXPECT_TRUE(other->getPosition().fuzzyEquals(Vec2{1, 1}, 1e-4f));
}

TEST_F(Actions, ARunningActionCannotRunTwice)
{
    LogCapture capture;
    Node* other = Node::create();
    scene->addChild(other);
    Action* move = MoveBy::create(0.2f, Vec2{10, 0});
    // The action is used again after it has finished on the first node, so the test holds its own
    // reference until the end.
    move->retain();
    node->runAction(move);
    other->runAction(move);
    EXPECT_TRUE(capture.contains("already running"));
    // The refused call leaves nothing behind on the second node, and the first node's run goes on
    // undisturbed.
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    step(0.2f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f);
    other->runAction(move); // finished: it may run again
    step(0.2f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 10.0f);
    move->release();
}

TEST_F(Actions, SpawnAndRepeatRunInstantPartsOnTime)
{
    // The spawn's call adds 1 and each repeated round adds 10, so one number shows both: 31 is one
    // call and three rounds.
    int calls = 0;
    node->runAction(Spawn::create(CallFunc::create([&] { ++calls; }), MoveBy::create(0.2f, Vec2{2, 0}), nullptr));
    node->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { calls += 10; }), nullptr), 3));
    step(0.05f);
    EXPECT_EQ(calls, 1) << "the spawn's call at once";
    step(0.1f); // 0.15 s
    EXPECT_EQ(calls, 11);
    step(0.3f); // 0.45 s: the other two rounds in one frame
    EXPECT_EQ(calls, 31);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    Node* eased = Node::create();
    scene->addChild(eased);
    eased->runAction(EaseOut::create(MoveTo::create(1.0f, Vec2{100, 0}), 2.0f));
    step(0.25f);
    EXPECT_NEAR(eased->getPositionX(), 50.0f, 1e-3f) << "sqrt(0.25) of the way";
}

TEST_F(Actions, LongActionsEndOnTheirFrameAt60Hz)
{
    bool done = false;
    node->runAction(Sequence::create(DelayTime::create(10.0f), CallFunc::create([&] { done = true; }), nullptr));
    // 599 frames are about 9.98 s. Rounding errors build up over so many additions, yet the delay
    // may end neither a frame early nor a frame late.
    steps(599, engine::kFrameTime);
    EXPECT_FALSE(done);
    step(engine::kFrameTime);
    EXPECT_TRUE(done);
}
