/*
 * Checks the node tree: entering and leaving a running scene, order among siblings, ownership of
 * children, space conversion, and the cascade of opacity and colour. JournalNode writes its enter,
 * exit and destruction into a list owned by the fixture, so tests read the order of these events
 * as strings. Created nodes are autoreleased, so a node that nobody else retains lives only until
 * the pool is drained during a step. A change of scene also waits for a step.
 */
#include "EngineTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

/// Records its enter and leave calls into a shared journal.
class JournalNode : public Node {
public:
    // The creation reference is handed to the pool, so the caller must add the node to a parent or
    // retain it if it is to last beyond the next drain.
    static JournalNode* create(std::string name, std::vector<std::string>* journal)
    {
        auto* node = new JournalNode();
        node->setName(std::move(name));
        node->m_journal = journal;
        node->autorelease();
        return node;
    }
    void onEnter() override
    {
        // Recorded before the base call, so it shows the state on arrival. The suffix would mean
        // that the node counted as running before Node::onEnter, and the tests expect it to be
        // absent.
        m_journal->push_back("enter " + getName() + (isRunning() ? " running" : ""));
        Node::onEnter();
    }
    void onExit() override
    {
        m_journal->push_back("exit " + getName());
        Node::onExit();
    }
    ~JournalNode() override
    {
        if (m_journal)
            m_journal->push_back("dtor " + getName());
    }

    std::vector<std::string>* m_journal = nullptr;
};

// Keeps the order in which the parent holds its children, which is what the z-order test compares.
std::vector<std::string> childNames(const Node* parent)
{
    std::vector<std::string> names;
    for (Node* child : parent->getChildren())
        names.push_back(child->getName());
    return names;
}

} // namespace

class NodeTree : public enginetest::EngineTest {
protected:
    // Outlives the nodes, which the fixture's tear-down releases.
    std::vector<std::string> journal;
};

TEST_F(NodeTree, EnterAndLeaveRecurseParentFirst)
{
    Scene* scene = runScene();
    auto* a = JournalNode::create("a", &journal);
    a->addChild(JournalNode::create("a1", &journal));
    a->addChild(JournalNode::create("a2", &journal));
    a->getChildren().at(0)->addChild(JournalNode::create("a1x", &journal));

    // Building the branch outside the scene records nothing. Adding its root to the running scene
    // sends the enter depth first, so a1x comes before a2.
    scene->addChild(a);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "enter a1", "enter a1x", "enter a2"}));
    EXPECT_TRUE(a->getChildByName("a1")->getChildByName("a1x")->isRunning());

    journal.clear();
    // The nodes leave at once but are not destroyed yet, because the pool still holds their
    // creation references.
    a->removeFromParent();
    EXPECT_EQ(journal, (std::vector<std::string>{"exit a", "exit a1", "exit a1x", "exit a2"}));
    step(0.0f); // drains the pool that held the creation references
    // Four exits and four destructions. The order of the destructions is left open, so each is
    // searched for by name.
    EXPECT_EQ(journal.size(), 8u);
    for (const char* name : {"dtor a", "dtor a1", "dtor a1x", "dtor a2"})
        EXPECT_NE(std::find(journal.begin(), journal.end(), name), journal.end()) << name;
}

TEST_F(NodeTree, NodeAddedBeforeTheSceneRunsEntersWithTheScene)
{
    auto* scene = Scene::create();
    scene->addChild(JournalNode::create("a", &journal));
    Director::getInstance()->runWithScene(scene);
    EXPECT_TRUE(journal.empty()) << "a scene enters at the next frame";
    step(0.0f);
    // A step of zero length is enough, since the scene waits for a frame and not for time to pass.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a"}));
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
}

TEST_F(NodeTree, ChildrenOrderedByZThenOrderOfAddition)
{
    Node* parent = Node::create();
    auto add = [&](const char* name, int z) {
        Node* n = Node::create();
        parent->addChild(n, z, name);
        return n;
    };
    add("b0", 0);
    Node* high = add("c5", 5);
    add("a-1", -1);
    add("d0", 0);
    add("e5", 5);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"a-1", "b0", "d0", "c5", "e5"}));

    // Setting the same value must not count as a move, or c5 would drop behind e5.
    high->setLocalZOrder(5); // unchanged
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"a-1", "b0", "d0", "c5", "e5"}));
    // c5 joins the z 0 group behind b0 and d0, although it was added before d0, because a changed
    // z places it last. The list reads as before, since that place is still ahead of e5.
    high->setLocalZOrder(0); // last among its new equals
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"a-1", "b0", "d0", "c5", "e5"}));
    parent->getChildByName("a-1")->setLocalZOrder(10);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b0", "d0", "c5", "e5", "a-1"}));
}

TEST_F(NodeTree, FindByTagAndNameAndRemove)
{
    Node* parent = Node::create();
    Node* tagged = Node::create();
    // The type of the third argument selects the overload: an integer is a tag, a string is a
    // name.
    parent->addChild(tagged, 0, 42);
    Node* named = Node::create();
    parent->addChild(named, 0, "named");
    EXPECT_EQ(parent->getChildByTag(42), tagged);
    EXPECT_EQ(parent->getChildByName("named"), named);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(parent->getChildByName("none"), nullptr);
    EXPECT_EQ(tagged->getParent(), parent);

    parent->removeChildByTag(42);
    EXPECT_EQ(parent->getChildByTag(42), nullptr);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTree, AddingAChildTwiceIsRefusedWithAnAssertion)
{
    LogCapture capture;
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // The refusal is logged and execution goes on, so the test can check that the child stayed
    // with a and that b gained nothing.
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_TRUE(capture.contains("Assert failed: child already added"));
}

TEST_F(NodeTree, ParentRetainsChildren)
{
    Node* parent = Node::create();
    // Without this reference, clearing the pool would delete the parent and release the child with
    // it.
    parent->retain();
    auto* child = JournalNode::create("c", &journal);
    parent->addChild(child);
    AutoreleasePool::getInstance()->clear();
    // The pool's reference is gone, and the one left belongs to the parent. Releasing the parent
    // therefore destroys the child too.
    EXPECT_EQ(child->getReferenceCount(), 1u);
    EXPECT_TRUE(journal.empty());
    parent->release();
    EXPECT_EQ(journal, (std::vector<std::string>{"dtor c"}));
}

TEST_F(NodeTree, NodeRemovesItselfFromInsideItsOwnAction)
{
    Scene* scene = runScene();
    auto* node = JournalNode::create("n", &journal);
    scene->addChild(node);
    bool afterRemovalRan = false;
    // The first callback removes the node while the node's own sequence is running it, so the
    // sequence must cope with being stopped from inside. The closing nullptr ends the argument
    // list.
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([node] { node->removeFromParent(); }),
                                     CallFunc::create([&] { afterRemovalRan = true; }), nullptr));
    step(0.05f);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    // The two steps add up to the 0.1 s delay, so the removal happens in this one.
    step(0.05f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(afterRemovalRan) << "the sequence ends with its node's cleanup";
    // The first step already drained the creation reference, so after the removal nothing keeps
    // the node past the end of the second step.
    EXPECT_EQ(journal.back(), "dtor n");
    steps(3, 0.1f);
    EXPECT_FALSE(afterRemovalRan);
}

TEST_F(NodeTree, CallFuncNRemovingItsNodeFromParent)
{
    Scene* scene = runScene();
    for (int i = 0; i < 3; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        // The moves last 0.1, 0.2 and 0.3 s, so the first step finishes only one of them.
        node->runAction(Sequence::create(MoveBy::create(0.1f * (i + 1), Vec2{10, 0}),
                                         CallFuncN::create([](Node* n) { n->removeFromParent(); }), nullptr));
    }
    step(0.1f);
    EXPECT_EQ(scene->getChildrenCount(), 2u);
    // The total of 0.35 s is past both remaining ends, so two nodes remove themselves during the
    // same update.
    step(0.25f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTree, RemovingASiblingFromOnEnterIsSafe)
{
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* victim = Node::create();
    struct Remover : Node {
        Node* victim = nullptr;
        void onEnter() override
        {
            Node::onEnter();
            // Runs while the parent is still entering its children, so the list of children
            // changes in the middle of that walk.
            victim->removeFromParent();
        }
    };
    auto* remover = new Remover();
    remover->victim = victim;
    remover->autorelease();
    // The remover is added first so that its sibling is still waiting to be entered when it is
    // taken out.
    parent->addChild(remover);
    parent->addChild(victim);
    scene->addChild(parent);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_TRUE(remover->isRunning());
}

TEST_F(NodeTree, SpaceConversionThroughAnchorScaleRotationAndPosition)
{
    Node* parent = Node::create();
    parent->setContentSize(Size{100, 50});
    parent->setAnchorPoint(Vec2{0.5f, 0.5f});
    parent->setPosition(Vec2{200, 300});
    parent->setScale(2.0f);

    // Anchor in the middle: node point (50, 25) sits at the position.
    EXPECT_TRUE(parent->convertToWorldSpace(Vec2{50, 25}).fuzzyEquals(Vec2{200, 300}, 1e-4f));
    // The corner lies (50, 25) from the anchor, doubled by the scale: (200 - 100, 300 - 50) is
    // (100, 250).
    EXPECT_TRUE(parent->convertToWorldSpace(Vec2{0, 0}).fuzzyEquals(Vec2{100, 250}, 1e-4f));

    Node* child = Node::create();
    child->setContentSize(Size{10, 10});
    child->setAnchorPoint(Vec2{0, 0});
    child->setPosition(Vec2{10, 0});
    child->setRotation(90); // clockwise
    parent->addChild(child);
    // Child's (10, 0) turns clockwise to (0, -10) in the parent, then (10, -10), then world.
    Vec2 world = child->convertToWorldSpace(Vec2{10, 0});
    // The parent's corner is at (100, 250) and its scale doubles (10, -10), which gives (120,
    // 230).
    EXPECT_TRUE(world.fuzzyEquals(Vec2{100 + 2 * 10, 250 + 2 * -10}, 1e-3f)) << world.x << "," << world.y;
    EXPECT_TRUE(child->convertToNodeSpace(world).fuzzyEquals(Vec2{10, 0}, 1e-3f));
    // With the child's anchor at its corner, both conversions measure from the same point and must
    // agree.
    EXPECT_TRUE(child->convertToNodeSpaceAR(world).fuzzyEquals(Vec2{10, 0}, 1e-3f));

    // The size of 100 by 50 is doubled around (200, 300), so the box covers x from 100 to 300 and
    // y from 250 to 350.
    Rect box = parent->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 100);
    EXPECT_FLOAT_EQ(box.origin.y, 250);
    EXPECT_FLOAT_EQ(box.size.width, 200);
    EXPECT_FLOAT_EQ(box.size.height, 100);
    EXPECT_TRUE(box.containsPoint(Vec2{299, 349}));
    EXPECT_FALSE(box.containsPoint(Vec2{301, 300}));
}

TEST_F(NodeTree, LayersArePlacedByTheirCornerAndFillTheScreen)
{
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), (Size{720, 1280}));
    layer->setPosition(Vec2{10, 20});
    // The corner lands exactly on the position, so the anchor plays no part in placing a layer,
    // unlike the centred node in the test above.
    EXPECT_TRUE(layer->convertToWorldSpace(Vec2{0, 0}).fuzzyEquals(Vec2{10, 20}, 1e-4f));
    EXPECT_EQ(Scene::create()->getContentSize(), (Size{720, 1280}));
}

// An owner's pointer to a child layer is cleared whichever way the layer goes: it closes itself, or its scene goes.
TEST_F(NodeTree, ALayersLeaveCallbackRunsOnceWhenItLeaves)
{
    Scene* scene = runScene();
    Layer* shop = Layer::create();
    Layer* page = Layer::create();
    scene->addChild(shop);
    scene->addChild(page);
    // The callbacks clear these copies, which leaves shop itself usable for the rest of the test.
    Layer* shopSlot = shop;
    Layer* pageSlot = page;
    int calls = 0;
    shop->setLeaveCallback([&] {
        shopSlot = nullptr;
        ++calls;
    });
    page->setLeaveCallback([&] { pageSlot = nullptr; });
    step(0.1f);
    EXPECT_EQ(shopSlot, shop) << "nothing left yet";

    shop->retain(); // looked at after it leaves
    shop->removeFromParent();
    EXPECT_EQ(shopSlot, nullptr);
    scene->addChild(shop); // back in, and out again: the callback was for the first leave
    shop->removeFromParent();
    EXPECT_EQ(calls, 1);
    // Gives back the retain above. The step had already drained the creation reference, so that
    // retain was what kept the layer alive outside the scene.
    shop->release();

    // The page is never removed by hand; the old scene leaves at the next step, and that alone
    // must trigger the callback.
    Director::getInstance()->replaceScene(Scene::create());
    step(0.0f);
    EXPECT_EQ(pageSlot, nullptr);
}

TEST_F(NodeTree, LayerColorHasColourAndOpacity)
{
    LayerColor* dim = LayerColor::create(Color4B{0, 0, 0, 179});
    EXPECT_EQ(dim->getContentSize(), (Size{720, 1280}));
    // The opacity is the alpha of the colour passed in.
    EXPECT_EQ(int(dim->getOpacity()), 179);
    EXPECT_EQ(dim->getColor(), Color3B::BLACK);
    EXPECT_EQ(dim->getColor4B(), (Color4B{0, 0, 0, 179}));

    LayerColor* sized = LayerColor::create(Color4B{255, 0, 0, 255}, 100, 40);
    EXPECT_EQ(sized->getContentSize(), (Size{100, 40}));

    // A dimmer does not dim what it holds.
    Node* card = Node::create();
    dim->addChild(card);
    EXPECT_EQ(int(card->getDisplayedOpacity()), 255);
}

TEST_F(NodeTree, OpacityCascadesToChildren)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    child->setOpacity(128);
    grandchild->setOpacity(128);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is about 64, and 64 * 128 / 255 is
    // about 32 one level down.
    EXPECT_EQ(int(child->getDisplayedOpacity()), 64);
    EXPECT_EQ(int(grandchild->getDisplayedOpacity()), 32);
    parent->setCascadeOpacityEnabled(false);
    // With the cascade off, the parent's 128 no longer counts and the child shows its own value.
    EXPECT_EQ(int(child->getDisplayedOpacity()), 128);

    parent->setColor(Color3B{255, 0, 0});
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE) << "colour does not cascade by default";
    parent->setCascadeColorEnabled(true);
    // The child's white multiplied by the parent's red gives red.
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 0}));
}
