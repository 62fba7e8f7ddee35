/*
 * Checks the director's frame loop: when scenes are switched, entered, left and destroyed, when
 * autoreleased objects go, and what ending or pausing does at different moments. Tests advance
 * time by hand through step(), which runs one main loop pass with a given delta. CountingScene
 * writes its life cycle to the fixture's journal and sums the deltas it receives, so one
 * comparison shows the order of events and another how many frames really ran.
 */
#include "EngineTestSupport.h"
#include "engine/time/FrameTime.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// A scene that reports entering, leaving and destruction to a journal owned by the test. The
// journal must outlive the scene, since even the destructor writes to it.
class CountingScene : public Scene {
public:
    // The journal pointer is set before the scene is handed out, because the life cycle methods
    // use it without a null check. The result is autoreleased: unless the director takes it over,
    // it goes at the end of the next frame.
    static CountingScene* create(std::vector<std::string>* journal, std::string name)
    {
        auto* s = new CountingScene();
        s->init();
        s->m_journal = journal;
        s->setName(std::move(name));
        s->autorelease();
        return s;
    }
    void onEnter() override
    {
        Scene::onEnter();
        m_journal->push_back("enter " + getName());
        // Without this the director would never call update() and total would stay 0.
        scheduleUpdate();
    }
    void onExit() override
    {
        // Written before the base class leaves the scene, so the entry precedes whatever
        // Scene::onExit() sets off.
        m_journal->push_back("exit " + getName());
        Scene::onExit();
    }
    void update(float dt) override { total += dt; }
    ~CountingScene() override { m_journal->push_back("dtor " + getName()); }

    std::vector<std::string>* m_journal = nullptr;
    float total = 0.0f;
};

// Raises a flag when it is deleted, which lets a test see the moment of destruction without
// touching the object. The flag must outlive the object.
class Tracked : public Ref {
public:
    explicit Tracked(bool* gone) : m_gone(gone) {}
    ~Tracked() override { *m_gone = true; }
    bool* m_gone;
};

} // namespace

class Directing : public enginetest::EngineTest {
protected:
    Director* director() { return Director::getInstance(); }
    // Scenes still alive at the end write here while TearDown resets the engine, which works
    // because fixture members are destroyed only after TearDown.
    std::vector<std::string> journal;
};

TEST_F(Directing, ReplaceSceneSwitchesAtTheNextFrameWithoutTransition)
{
    auto* first = CountingScene::create(&journal, "first");
    director()->runWithScene(first);
    step(0.1f);
    auto* second = CountingScene::create(&journal, "second");
    director()->replaceScene(second);
    // The replacement is only noted here; the old scene keeps running until the next frame begins.
    EXPECT_EQ(director()->getRunningScene(), first);
    step(0.1f);
    EXPECT_EQ(director()->getRunningScene(), second);
    // The old scene is left and destroyed before the new one enters, so the two are never active
    // together. From here on the pointer first is dangling.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter first", "exit first", "dtor first", "enter second"}));
    EXPECT_FLOAT_EQ(second->total, 0.1f) << "the new scene runs in the frame of the switch";
}

TEST_F(Directing, StoppedAnimationRunsNoFrames)
{
    auto* scene = CountingScene::create(&journal, "s");
    director()->runWithScene(scene);
    step(0.1f);
    director()->stopAnimation();
    EXPECT_FALSE(director()->isAnimating());
    // These five frames are skipped entirely: they add neither to the scene's total nor to the
    // frame count.
    steps(5, 0.1f);
    EXPECT_FLOAT_EQ(scene->total, 0.1f);
    director()->startAnimation();
    step(0.1f);
    EXPECT_FLOAT_EQ(scene->total, 0.2f);
    // Paused time is not made up for: the delta is the 0.1 of this frame, not 0.6.
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 0.1f);
    EXPECT_EQ(director()->getTotalFrames(), 2u);
}

TEST_F(Directing, AutoreleasedObjectsLiveUntilTheEndOfTheFrame)
{
    bool gone = false;
    auto* kept = new Tracked(&gone);
    kept->autorelease();
    // The count is now 2, one reference from new and one from retain(). The pool gives up the
    // first at the end of the frame, which leaves 1, whereas the object below has just the pool's
    // reference and is deleted.
    kept->retain();
    bool otherGone = false;
    (new Tracked(&otherGone))->autorelease();
    EXPECT_FALSE(otherGone);
    step(engine::kFrameTime);
    EXPECT_TRUE(otherGone);
    EXPECT_FALSE(gone);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_TRUE(gone);
}

TEST_F(Directing, ObjectsAutoreleasedDuringAFrameGoAtItsEnd)
{
    runScene();
    bool gone = false;
    Node* n = Node::create();
    director()->getRunningScene()->addChild(n);
    // A delay of 0 fires in the next frame, so the object enters the pool while that frame is
    // running. The same frame must still clear it, without waiting for another.
    n->scheduleOnce([&](float) { (new Tracked(&gone))->autorelease(); }, 0.0f, "make");
    step(0.1f);
    EXPECT_TRUE(gone);
}

TEST_F(Directing, EndStopsTheLoopAndReleasesTheScene)
{
    auto* scene = CountingScene::create(&journal, "s");
    director()->runWithScene(scene);
    step(0.1f);
    // Called between frames, so the scene is left and destroyed before end() returns, and the
    // pointer scene is no longer usable.
    director()->end();
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter s", "exit s", "dtor s"}));
    step(0.1f); // a frame after the end does nothing
}

TEST_F(Directing, EndFromInsideAFrameWaitsForItsEnd)
{
    auto* scene = CountingScene::create(&journal, "s");
    director()->runWithScene(scene);
    step(0.0f);
    scene->schedule(
        [&](float) {
            // Purging at once would destroy the scene whose callback is still running. The request
            // is therefore only noted, and the journal shows the exit after the callback's last
            // entry.
            director()->end();
            journal.push_back("after end");
        },
        "end");
    step(0.1f);
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(journal, (std::vector<std::string>{"enter s", "after end", "exit s", "dtor s"}));
}

TEST_F(Directing, EndFromATouchHandlerWaitsForTheDispatch)
{
    auto* scene = CountingScene::create(&journal, "s");
    director()->runWithScene(scene);
    step(0.0f);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        director()->end();
        journal.push_back("handler done");
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    director()->getOpenGLView()->handleTouchBeganInPoints(1, Vec2{1, 1});
    // A touch arrives outside the main loop, so no end of a frame follows to do the purge. The
    // director already counts as ended while the scene is still alive.
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(journal, (std::vector<std::string>{"enter s", "handler done"}));
    director()->end(); // the shut-down's own call purges
    EXPECT_EQ(journal, (std::vector<std::string>{"enter s", "handler done", "exit s", "dtor s"}));
}

TEST_F(Directing, ViewSizesAndAnimationInterval)
{
    EXPECT_EQ(director()->getWinSize(), (Size{720, 1280}));
    EXPECT_EQ(director()->getVisibleSize(), (Size{720, 1280}));
    EXPECT_EQ(director()->getVisibleOrigin(), (Vec2{0, 0}));
    director()->setAnimationInterval(1.0 / 30.0);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30.0);

    // A reset also drops the view, which is why the window size falls to zero, but unlike end() it
    // leaves the director ready for use.
    director()->reset();
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(director()->getWinSize(), (Size{0, 0}));
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FALSE(director()->isEnded());
}

TEST_F(Directing, ManualClockMovesWithTheFrames)
{
    Device::getInstance()->setClock(std::make_unique<ManualClock>(1000, 999990));
    runScene();
    step(0.25f);
    TimeOfDay now = Device::getInstance()->getClock()->timeOfDay();
    // The 250000 microseconds of the frame on top of 999990 make 1249990, so one second is carried
    // and 249990 remain. The first frame, run by runScene(), has a delta of 0 and adds nothing.
    EXPECT_EQ(now.seconds, 1001);
    EXPECT_EQ(now.microseconds, 249990);
}

TEST_F(Directing, ApplicationDrivesLaunchAndFrames)
{
    struct App : Application {
        // A local struct cannot reach the fixture's members, so it gets a pointer to the journal.
        std::vector<std::string>* journal;
        explicit App(std::vector<std::string>* j) : journal(j) {}
        void initGLContextAttrs() override { journal->push_back("attrs"); }
        bool applicationDidFinishLaunching() override
        {
            journal->push_back("launch");
            Director::getInstance()->runWithScene(CountingScene::create(journal, "game"));
            return true;
        }
        void applicationDidEnterBackground() override { Director::getInstance()->stopAnimation(); }
        void applicationWillEnterForeground() override { Director::getInstance()->startAnimation(); }
    };
    App app(&journal);
    // Constructing the object is enough to register it as the current application.
    EXPECT_EQ(Application::getInstance(), &app);
    EXPECT_TRUE(app.launch());
    EXPECT_EQ(app.runFrames(3, engine::kFrameTime), 3);
    app.enterBackground();
    EXPECT_FALSE(director()->isAnimating());
    app.enterForeground();
    EXPECT_TRUE(app.stepFrame(engine::kFrameTime));
    director()->end();
    // The answer tells the caller whether to go on; after the end it is false, and a platform loop
    // built on it would stop.
    EXPECT_FALSE(app.stepFrame(engine::kFrameTime));
    EXPECT_EQ(journal, (std::vector<std::string>{"attrs", "launch", "enter game", "exit game", "dtor game"}));
}
