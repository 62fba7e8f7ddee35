/*
 * Drives the scheduler one frame at a time and checks who is called, in what order and with what
 * time. Updater nodes write their names into the fixture's journal, so call order and call counts
 * are read from one vector, while the timer tests mostly count in captured locals. Several tests
 * end a node's life on purpose, and there the balance of retain, autorelease and release decides
 * when the node goes.
 */
#include "EngineTestSupport.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class Updater : public Node {
public:
    static Updater* create(std::string name, std::vector<std::string>* journal)
    {
        auto* n = new Updater();
        n->setName(std::move(name));
        // The node keeps a bare pointer to the fixture's vector, so it must be set before the
        // first update, which writes through it without a check.
        n->m_journal = journal;
        n->autorelease();
        return n;
    }
    void update(float dt) override
    {
        m_journal->push_back(getName());
        total += dt;
    }
    float total = 0.0f;
    std::vector<std::string>* m_journal = nullptr;
};

} // namespace

class Scheduling : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = runScene();
    }
    std::vector<std::string> journal;
    Scene* scene = nullptr;
};

TEST_F(Scheduling, UpdatesRunByPriorityThenOrderOfScheduling)
{
    auto* late = Updater::create("late", &journal);
    auto* first = Updater::create("first", &journal);
    auto* second = Updater::create("second", &journal);
    // The braced list needs one element type, hence the casts from Updater* to Node*.
    for (Node* n : {static_cast<Node*>(late), static_cast<Node*>(first), static_cast<Node*>(second)})
        scene->addChild(n);
    // Scheduled before the others, yet its priority of 5 puts it after the two that use the
    // default.
    late->scheduleUpdateWithPriority(5);
    first->scheduleUpdate();
    second->scheduleUpdate();
    // Belongs to the first node but is expected last: timers run after the updates, even those of
    // a later priority.
    first->schedule([&](float) { journal.push_back("timer"); }, "t");
    step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "late", "timer"}));
    EXPECT_FLOAT_EQ(first->total, 0.1f);
}

TEST_F(Scheduling, UpdatesWaitBeforeEnterPauseOnExitAndEndOnDestroy)
{
    auto* n = Updater::create("n", &journal);
    n->retain();
    // Scheduling is allowed while the node has no parent; the update stays silent until the node
    // enters the running scene.
    n->scheduleUpdate();
    step(0.1f);
    EXPECT_TRUE(journal.empty());
    scene->addChild(n);
    step(0.1f);
    EXPECT_EQ(journal.size(), 1u);
    // Without cleanup the schedule survives the removal, so adding the node again resumes it with
    // no new scheduleUpdate.
    n->removeFromParentAndCleanup(false);
    step(0.1f);
    EXPECT_EQ(journal.size(), 1u);
    scene->addChild(n);
    step(0.1f);
    EXPECT_EQ(journal.size(), 2u);
    n->removeFromParentAndCleanup(false);
    // Gives up the test's own reference; the schedule must end with the node, so three more frames
    // add nothing to the two entries.
    n->release();
    steps(3, 0.1f);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(Scheduling, TimersKeepTheirRhythmWhateverTheFrameLength)
{
    struct Case {
        float dt;
        int frames;
    };
    // Each case covers one second, so a 0.25 s timer fires four times: 60 frames of 1/60 s fire it
    // now and then, while the single frame of 1 s has to fire it four times by itself.
    for (Case c : {Case{1.0f / 60.0f, 60}, Case{0.1f, 10}, Case{0.25f, 4}, Case{1.0f, 1}}) {
        SCOPED_TRACE(c.dt);
        Node* n = Node::create();
        scene->addChild(n);
        int fired = 0;
        n->schedule([&](float) { ++fired; }, 0.25f, "tick");
        steps(c.frames, c.dt);
        EXPECT_EQ(fired, 4);
        // The timer refers to this round's counter, so the node has to leave before the counter
        // goes out of scope.
        n->removeFromParent();
    }
}

TEST_F(Scheduling, RepeatAndDelay)
{
    Node* n = Node::create();
    scene->addChild(n);
    std::vector<float> calls;
    // Interval 0.5 s, two repeats, delay 1 s: calls are due at 1.0, 1.5 and 2.0 s, after which the
    // timer is no longer scheduled.
    n->schedule([&](float dt) { calls.push_back(dt); }, 0.5f, 2, 1.0f, "r");
    step(0.9f);
    EXPECT_TRUE(calls.empty());
    step(0.1f); // delay over: first call
    EXPECT_EQ(calls.size(), 1u);
    steps(10, 0.5f);
    EXPECT_EQ(calls.size(), 3u) << "one call plus two repeats";
    EXPECT_FALSE(n->isScheduled("r"));

    int once = 0;
    n->scheduleOnce([&](float) { ++once; }, 0.3f, "once");
    // One second in all, enough for three calls at 0.3 s if the timer repeated.
    steps(10, 0.1f);
    EXPECT_EQ(once, 1);
}

TEST_F(Scheduling, UnscheduleFromInsideACallback)
{
    Node* n = Node::create();
    scene->addChild(n);
    int a = 0, b = 0;
    n->schedule(
        [&](float) {
            ++a;
            n->unschedule("a");
            n->unschedule("b");
        },
        "a");
    n->schedule([&](float) { ++b; }, "b");
    steps(3, 0.1f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0) << "unscheduled earlier in the same frame";
}

TEST_F(Scheduling, NodeDestroyedByAnEarlierUpdateIsNotCalled)
{
    auto* victim = Updater::create("victim", &journal);
    scene->addChild(victim);
    victim->scheduleUpdate();
    Node* killer = Node::create();
    scene->addChild(killer);
    step(0.0f); // drains the creation references: the scene holds the last one
    ASSERT_EQ(journal.size(), 1u);
    // Priority -1 goes before the victim's default one although it was scheduled later. The
    // pointer is cleared after the removal so that later frames do not touch the destroyed node.
    Director::getInstance()->getScheduler()->scheduleUpdate(killer, -1, false, [&victim](float) {
        if (victim) {
            victim->removeFromParent();
            victim = nullptr;
        }
    });
    step(0.1f); // destroyed by the earlier update, then not called
    EXPECT_EQ(journal.size(), 1u);
    step(0.1f);
    step(0.1f);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(Scheduling, TimeScaleMultipliesFrameTime)
{
    Director::getInstance()->getScheduler()->setTimeScale(2.0f);
    auto* n = Updater::create("n", &journal);
    scene->addChild(n);
    n->scheduleUpdate();
    step(0.1f);
    EXPECT_FLOAT_EQ(n->total, 0.2f);
}

TEST_F(Scheduling, AnUpdateMayRemoveItsOwnNode)
{
    struct SelfRemover : Node {
        int updates = 0;
        void update(float) override
        {
            removeFromParent();
            ++updates; // still alive until the call returns
        }
    };
    auto* n = new SelfRemover();
    scene->addChild(n);
    n->release(); // the scene holds the last reference
    n->scheduleUpdate();
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "tick");
    step(0.1f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(ticks, 0) << "the node's timers ended with it";
    // Runs another frame after the removal, which would reach the node again if its schedule were
    // still there.
    step(0.1f);
}
