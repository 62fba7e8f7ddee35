/*
 * Keeps the scene tree: parent and child links, sibling order, transforms, displayed colour, and
 * the enter, exit and cleanup calls that travel down it. Children sit in one list sorted by
 * z-order, and changes to that list raise a version counter shared by all nodes. Actions, timers
 * and event listeners are held by the director's managers with the node as their target, and start
 * paused or not according to m_running. The lifecycle walks use a retained copy of the child list,
 * because a callback may add or remove nodes midway.
 */
#include "engine/nodes/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Scene.h"
#include "engine/time/Director.h"
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <vector>

namespace engine {

namespace {

unsigned int nextOrderOfArrival()
{
    // One counter serves all parents. Numbers start at 1 and grow with each insertion until the
    // unsigned value wraps.
    static unsigned int counter = 0;
    return ++counter;
}

Scheduler* scheduler()
{
    return Director::getInstance()->getScheduler();
}

/// Wraps a node's scheduled call so that the node outlives it even if the call removes the node.
SchedulerFunc held(Node* node, SchedulerFunc callback)
{
    // The lambda holds a bare pointer and retains the node just for the call. A reference held for
    // the timer's whole life would keep the node from being destroyed while it was scheduled;
    // instead the destructor unschedules it.
    return [node, callback = std::move(callback)](float dt) {
        node->retain();
        callback(dt);
        // This may drop the last reference, so nothing may touch the node afterwards.
        node->release();
    };
}
ActionManager* actionManager()
{
    return Director::getInstance()->getActionManager();
}
EventDispatcher* eventDispatcher()
{
    return Director::getInstance()->getEventDispatcher();
}

/// The children as they are now, held while the caller walks them.
std::vector<Node*> snapshot(const Vector<Node*>& children)
{
    std::vector<Node*> nodes(children.begin(), children.end());
    // These retains must be paired with releaseAll once the walk is over, or the children are
    // never freed.
    for (Node* n : nodes)
        n->retain();
    return nodes;
}

void releaseAll(const std::vector<Node*>& nodes)
{
    // A child removed during the walk may be destroyed here.
    for (Node* n : nodes)
        n->release();
}

} // namespace

Node::Node() = default;

Node::~Node()
{
    if (!m_children.empty())
        ++s_treeVersion;
    // Children held by another owner outlive this node, so their parent pointers are cleared
    // before the list lets them go.
    for (Node* child : m_children)
        child->setParent(nullptr);
    m_children.clear();
    m_userObject = nullptr;
    // Nothing may reach this node after it is gone.
    actionManager()->removeAllActionsFromTarget(this);
    scheduler()->unscheduleAllForTarget(this);
    eventDispatcher()->removeEventListenersForTarget(this);
}

Node* Node::create()
{
    return initAutoreleased(new Node());
}

bool Node::init()
{
    return true;
}

// ---------------------------------------------------------------- tree

void Node::insertChild(Node* child, int z)
{
    ++s_treeVersion;
    child->m_localZOrder = z;
    child->m_orderOfArrival = nextOrderOfArrival();
    // Stays at the end when no sibling has a higher z-order, as in an empty list.
    size_t index = m_children.size();
    for (size_t i = 0; i < m_children.size(); ++i) {
        // The strict comparison puts the child after its equals. With siblings at 0, 1, 1, 5 and z
        // = 1, the first larger value is the 5, so the child goes in at index 3.
        if (m_children.at(i)->m_localZOrder > z) {
            index = i;
            break;
        }
    }
    m_children.insert(index, child);
}

void Node::addChild(Node* child)
{
    // The test here just protects the read of the z-order; a null child is turned away by the
    // overload that takes a tag.
    addChild(child, child ? child->m_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder)
{
    addChild(child, localZOrder, child ? child->m_tag : kInvalidTag);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    ENGINE_ASSERT(child != nullptr, "child must not be null");
    ENGINE_ASSERT(child == nullptr || child->m_parent == nullptr, "child already added; it can't be added again");
    ENGINE_ASSERT(child != this, "a node can't be its own child");
    // Repeats the asserted conditions, so that where the assertion does not halt, the call returns
    // before the tag or the list is touched.
    if (!child || child->m_parent || child == this)
        return;
    child->m_tag = tag;
    insertChild(child, localZOrder);
    // The child is in the list and knows its parent before onEnter runs, so its handlers can look
    // up the tree.
    child->setParent(this);
    if (m_running) {
        child->onEnter();
        // The transition callback has already gone down the tree by now, so a late child gets it
        // here. Otherwise it comes later with the parent's own onEnterTransitionDidFinish.
        if (m_transitionFinished)
            child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (child)
        child->setName(name);
    addChild(child, localZOrder, child ? child->m_tag : kInvalidTag);
}

void Node::detachChild(Node* child, bool cleanup)
{
    // Hold the child until it is fully detached: its onExit may release its last owner.
    child->retain();
    // The exit callbacks run while the child is still linked, so they can still reach the parent
    // and siblings.
    if (m_running && child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    // Checked again because the callbacks above may already have removed the child; without this
    // it would be taken out twice.
    if (child->m_parent == this) {
        child->setParent(nullptr);
        m_children.eraseObject(child);
        ++s_treeVersion;
    }
    child->release();
}

void Node::removeChild(Node* child, bool cleanup)
{
    // A null pointer or a node that belongs elsewhere is ignored, grandchildren included.
    if (!child || child->m_parent != this)
        return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    // Takes out the first match in drawing order; others with the same tag stay.
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    auto children = snapshot(m_children);
    // The parent check skips children that an earlier child's exit code has removed or moved.
    // Children added during the loop are not in the copy and stay.
    for (Node* child : children)
        if (child->m_parent == this)
            detachChild(child, cleanup);
    releaseAll(children);
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    // If the parent held the last reference, this node is destroyed inside the call, so nothing
    // follows it. A node without a parent is left as it is.
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const
{
    for (Node* child : m_children)
        if (child->m_tag == tag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : m_children)
        if (child->m_name == name)
            return child;
    return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder)
{
    if (!child || child->m_parent != this)
        return;
    // Erasing drops the list's reference, which may be the last one. The move makes no exit or
    // enter calls, so actions and timers carry on.
    child->retain();
    m_children.eraseObject(child);
    insertChild(child, localZOrder);
    child->release();
}

void Node::setLocalZOrder(int z)
{
    if (z == m_localZOrder)
        return;
    // With a parent the value is stored by insertChild, which also re-sorts the list. Without one
    // it just waits, and addChild(child) uses it later.
    if (m_parent)
        m_parent->reorderChild(this, z);
    else
        m_localZOrder = z;
}

void Node::setUserObject(Ref* object)
{
    m_userObject = object;
}

// ---------------------------------------------------------------- geometry

void Node::setPosition(const Vec2& position)
{
    m_position = position;
}

void Node::getPosition(float* x, float* y) const
{
    if (x)
        *x = m_position.x;
    if (y)
        *y = m_position.y;
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    m_anchorPoint = anchor;
}

Vec2 Node::getAnchorPointInPoints() const
{
    // An anchor of (0.5, 0.5) on a 200 by 100 node gives (100, 50).
    return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

void Node::setContentSize(const Size& size)
{
    m_contentSize = size;
}

void Node::setScale(float scale)
{
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY)
{
    setScaleX(scaleX);
    setScaleY(scaleY);
}

AffineTransform Node::getNodeToParentTransform() const
{
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = m_position;
    // Makes up for the final shift by -anchor, so an unscaled, unrotated node has its corner at
    // the position. Scaling and rotation still pivot on the anchor.
    if (m_ignoreAnchorPointForPosition)
        origin += anchor;
    // Rotation is clockwise in degrees.
    float radians = -m_rotation * static_cast<float>(std::numbers::pi) / 180.0f;
    // Read from right to left: move the anchor to the origin, scale, rotate, then move to the
    // parent's space. For a 40 by 20 node with a central anchor, scale 2 and position (100, 100),
    // the corner (0, 0) becomes (-20, -10), then (-40, -20), then (60, 80). The orbit angle takes
    // no part.
    return AffineTransform::translation(origin.x, origin.y) * AffineTransform::rotation(radians) *
           AffineTransform::scaling(m_scaleX, m_scaleY) * AffineTransform::translation(-anchor.x, -anchor.y);
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor multiplies on the left, so it applies after the transforms below it. Nothing
    // is cached: the cost grows with the depth of the node.
    for (const Node* p = m_parent; p != nullptr; p = p->m_parent)
        t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const
{
    // Needs non-zero scales on the node and its ancestors, since a flattened transform has no
    // inverse.
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    // With the anchor at (100, 50), the node point (120, 60) comes out as (20, 10).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const
{
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const
{
    // Covers this node's own content size; children that stick out are not counted.
    return getNodeToParentTransform().apply(Rect{0, 0, m_contentSize.width, m_contentSize.height});
}

// ---------------------------------------------------------------- colour

GLubyte Node::getDisplayedOpacity() const
{
    // Climbs until a parent does not cascade. The product is an int, so it can't overflow a byte,
    // and the division rounds down: 128 under a parent shown at 128 gives 16384 / 255 = 64.
    if (m_parent && m_parent->m_cascadeOpacity)
        return static_cast<GLubyte>(m_realOpacity * m_parent->getDisplayedOpacity() / 255);
    return m_realOpacity;
}

Color3B Node::getDisplayedColor() const
{
    if (m_parent && m_parent->m_cascadeColor) {
        Color3B p = m_parent->getDisplayedColor();
        // Each channel is scaled alone and rounded down: 200 under 100 gives 20000 / 255 = 78. A
        // white parent changes nothing.
        return {static_cast<GLubyte>(m_realColor.r * p.r / 255), static_cast<GLubyte>(m_realColor.g * p.g / 255),
                static_cast<GLubyte>(m_realColor.b * p.b / 255)};
    }
    return m_realColor;
}

// ---------------------------------------------------------------- running scene

void Node::onEnter()
{
    // Cleared on each entry, so that a child added before the transition ends does not get the
    // finished callback early.
    m_transitionFinished = false;
    // Set before the children are entered, so a child that a handler adds to this node enters
    // through addChild.
    m_running = true;
    resume();
    auto children = snapshot(m_children);
    // A handler may remove a child, take it out and add it back (it has then entered already), or
    // make this node itself exit. The three tests cover these cases, so no child enters twice.
    for (Node* child : children)
        if (child->m_parent == this && !child->m_running && m_running)
            child->onEnter();
    releaseAll(children);
}

void Node::onEnterTransitionDidFinish()
{
    // Set before the walk: a child added by a handler is not in the copy and gets its callback
    // from addChild instead.
    m_transitionFinished = true;
    auto children = snapshot(m_children);
    for (Node* child : children)
        if (child->m_parent == this && child->m_running)
            child->onEnterTransitionDidFinish();
    releaseAll(children);
}

void Node::onExitTransitionDidStart()
{
    auto children = snapshot(m_children);
    for (Node* child : children)
        if (child->m_parent == this)
            child->onExitTransitionDidStart();
    releaseAll(children);
}

void Node::onExit()
{
    // Pausing keeps the actions and timers, so a node removed without cleanup picks them up again
    // in the next onEnter.
    pause();
    // Cleared before the children exit, so a child added by one of their handlers does not enter a
    // node that is leaving.
    m_running = false;
    auto children = snapshot(m_children);
    for (Node* child : children)
        if (child->m_parent == this && child->m_running)
            child->onExit();
    releaseAll(children);
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    auto children = snapshot(m_children);
    for (Node* child : children)
        if (child->m_parent == this)
            child->cleanup();
    releaseAll(children);
}

Scene* Node::getScene() const
{
    if (!m_running)
        return nullptr;
    const Node* root = this;
    while (root->m_parent)
        root = root->m_parent;
    // Gives null when the topmost node is not a Scene.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::pause()
{
    // Affects this node alone; its children carry on unless they are paused themselves.
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
    eventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume()
{
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
    eventDispatcher()->resumeEventListenersForTarget(this);
}

// ---------------------------------------------------------------- actions

Action* Node::runAction(Action* action)
{
    ENGINE_ASSERT(action != nullptr, "action must not be null");
    if (!action)
        return nullptr;
    // On a node that is not running the action is added paused, and the resume in onEnter sets it
    // going.
    actionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions()
{
    actionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    // The action alone says what to stop; this node is not passed along.
    actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    actionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    actionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return actionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const
{
    return actionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---------------------------------------------------------------- scheduling

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    // The inner lambda makes a virtual call, so a subclass's update is the one that runs.
    scheduler()->scheduleUpdate(this, priority, !m_running, held(this, [this](float dt) { update(dt); }));
}

void Node::unscheduleUpdate()
{
    scheduler()->unscheduleUpdate(this);
}

void Node::update(float)
{}

void Node::schedule(const SchedulerFunc& callback, float interval, const std::string& key)
{
    scheduler()->schedule(held(this, callback), this, interval, Scheduler::kRepeatForever, 0.0f, !m_running, key);
}

void Node::schedule(const SchedulerFunc& callback, const std::string& key)
{
    schedule(callback, 0.0f, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key)
{
    scheduler()->schedule(held(this, callback), this, interval, repeat, delay, !m_running, key);
}

void Node::scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key)
{
    // Zero repeats means a single call, made after the delay.
    scheduler()->schedule(held(this, callback), this, 0.0f, 0, delay, !m_running, key);
}

void Node::unschedule(const std::string& key)
{
    scheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    // The cast is needed because the scheduler takes its target as a non-const pointer.
    return scheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks()
{
    scheduler()->unscheduleAllForTarget(this);
}

} // namespace engine
