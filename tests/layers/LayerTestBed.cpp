/*
 * Supplies what the layer tests share: the loaded sprite sheets, a probe that counts touches
 * reaching the bottom of the scene, and searches through the node tree. A test installs the probe
 * itself, taps, and then reads the total.
 */
#include "LayerTestBed.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/time/Director.h"
#include "engine/ui/Button.h"

namespace layertest {

using namespace engine;

void LayerTest::PrepareGame()
{
    // Kept between tests (the pictures never change); a sheet already loaded is not decoded again.
    for (int i = 1; i <= 4; ++i) {
        const std::string sheet = "sk_res" + std::to_string(i);
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet + ".plist", sheet + ".png");
    }
}

void LayerTest::InstallTouchProbe()
{
    Node* beneath = Node::create();
    scene()->addChild(beneath, -1000);

    auto* oneByOne = EventListenerTouchOneByOne::create();
    // Returning true claims the touch. The lambdas write into the fixture through this, so the
    // probe node must not receive touches after the fixture is gone.
    oneByOne->onTouchBegan = [this](Touch*, Event*) {
        ++m_probe.claimedOneByOne;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(oneByOne, beneath);

    auto* allAtOnce = EventListenerTouchAllAtOnce::create();
    allAtOnce->onTouchesBegan = [this](const std::vector<Touch*>& touches, Event*) {
        // One event can carry several touches, so the touches are counted and not the calls.
        m_probe.seenAllAtOnce += static_cast<int>(touches.size());
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(allAtOnce, beneath);
}

bool LayerTest::Shows(const Sprite* sprite, const std::string& name)
{
    if (ShowsFile(sprite, name)) {
        return true;
    }
    // An unknown frame name gives null here and the answer is false, not a crash.
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(name);
    return frame != nullptr && sprite->isFrameDisplayed(frame);
}

// A child is tested before its own subtree, and that subtree before the next sibling. The root
// itself is not tested.
ui::Button* FindButton(Node* root, const std::string& normalFile)
{
    for (Node* child : root->getChildren()) {
        auto* button = dynamic_cast<ui::Button*>(child);
        if (button != nullptr && button->getNormalFile() == normalFile) {
            return button;
        }
        if (ui::Button* found = FindButton(child, normalFile)) {
            return found;
        }
    }
    return nullptr;
}

Node* FindNamed(Node* root, const std::string& name)
{
    for (Node* child : root->getChildren()) {
        // With duplicate names the search order decides, so a match deep under an early sibling
        // wins over a shallow one under a later sibling.
        if (child->getName() == name) {
            return child;
        }
        if (Node* found = FindNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace layertest
