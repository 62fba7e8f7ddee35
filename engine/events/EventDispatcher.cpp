/*
 * Keeps a retained list of listeners and calls those that match an event, synchronously and in a
 * computed order. Registration and removal mark listeners and bump a version number; dispatching
 * fetches the order for one listener id, rebuilt only when that version, the tree version or the
 * running scene has changed. Each dispatch works on its own retained copy of that order and checks
 * every listener again just before calling it, so callbacks may add, remove or dispatch freely.
 * Additions and releases put off during a dispatch are settled by flushRemoved once the outermost
 * one has ended.
 */
#include "engine/events/EventDispatcher.h"

#include "engine/core/Log.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/time/Director.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

/// The listeners' nodes with their place in the drawing order (-1 while not found in the scene).
using NodeRanks = std::vector<std::pair<const Node*, int>>;

// A linear search, as the list holds one entry per node with listeners. The result is -1 both for
// a node not listed and for one the walk never reached.
int rankOf(const NodeRanks& ranks, const Node* node)
{
    for (const auto& [n, rank] : ranks)
        if (n == node)
            return rank;
    return -1;
}

/// Drawing order of the running scene: children below z 0, the node, then the rest. Only the few nodes that have
/// listeners are ranked, so a touch does not build a map of the whole tree; the walk stops once every one of them
/// has its rank (`unranked` counts those still looked for), as the rest of the tree cannot change their order.
void visitOrder(Node* node, NodeRanks& ranks, int& counter, size_t& unranked)
{
    // The split at z 0 relies on the children being sorted by local z order. For a node with one
    // child at z -1 and one at z 0, the ranks are 0 for the first child, 1 for the node and 2 for
    // the second child.
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0 && unranked > 0; ++i)
        visitOrder(children.at(i), ranks, counter, unranked);
    if (unranked == 0)
        return;
    // The counter advances for every node visited here, listed or not, so ranks may have gaps;
    // only their relative order matters.
    const int rank = counter++;
    for (auto& [n, r] : ranks) {
        if (n == node) {
            r = rank;
            // Each node is listed once, so this drops by at most one per visit. A listed node
            // outside the scene keeps it above zero, and then the whole tree is walked.
            --unranked;
        }
    }
    for (; i < children.size() && unranked > 0; ++i)
        visitOrder(children.at(i), ranks, counter, unranked);
}

bool isDescendantOf(const Node* node, const Node* ancestor)
{
    // The walk starts at the node itself, so a node counts as its own descendant. A null ancestor
    // gives false.
    for (const Node* n = node; n != nullptr; n = n->getParent())
        if (n == ancestor)
            return true;
    return false;
}

/// Holds a list of listeners for the duration of a dispatch.
struct Held {
    std::vector<EventListener*> listeners;
    // The vector is copied, not referenced: a nested dispatch may rebuild or move the cached order
    // while this one is still being iterated. The retains keep removed listeners valid until the
    // loop has finished with them.
    explicit Held(const std::vector<EventListener*>& l) : listeners(l)
    {
        for (EventListener* e : listeners)
            e->retain();
    }
    ~Held()
    {
        for (EventListener* e : listeners)
            e->release();
    }
    // A copy would release the listeners a second time without having retained them.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

/// Keeps a listener's node alive while its callback runs: a handler may remove its own node.
class NodeHold {
public:
    // The node is null for listeners of fixed priority, and then nothing is held. The pointer is
    // stored here because removing the listener clears its associated node, so it could not be
    // asked for again at release time.
    explicit NodeHold(Node* node) : m_node(node)
    {
        if (m_node)
            m_node->retain();
    }
    ~NodeHold()
    {
        if (m_node)
            m_node->release();
    }
    NodeHold(const NodeHold&) = delete;
    NodeHold& operator=(const NodeHold&) = delete;

private:
    Node* m_node;
};

} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
}

void EventDispatcher::addListener(EventListener* listener)
{
    // Bumped before the early return too, since an order cached after the removal leaves this
    // listener out and has to be rebuilt.
    ++m_listenersVersion;
    // A listener removed during a dispatch stays in its list, unregistered, until the flush.
    // Adding it a second time would retain it twice and deliver each event to it twice.
    bool held = std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end() ||
                std::find(m_pendingAdds.begin(), m_pendingAdds.end(), listener) != m_pendingAdds.end();
    if (held) {
        // Removed earlier in this dispatch and not yet let go: registered again in place.
        listener->setRegistered(true);
        listener->setOrderOfAddition(++m_orderCounter);
        return;
    }
    listener->retain();
    listener->setRegistered(true);
    listener->setOrderOfAddition(++m_orderCounter);
    // While dispatching, the new listener waits in a separate list that sortListeners does not
    // read, so even a nested dispatch of the same event does not call it.
    if (m_dispatching > 0)
        m_pendingAdds.push_back(listener);
    else
        m_listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    ENGINE_ASSERT(listener && node, "listener and node must not be null");
    // The conditions are tested again after the assertions so that the call is dropped wherever an
    // assertion does not stop the program.
    if (!listener || !node)
        return;
    ENGINE_ASSERT(!listener->isRegistered(), "the listener has been registered, please don't register it again");
    if (listener->isRegistered())
        return;
    ENGINE_ASSERT(listener->checkAvailable(), "the listener has no callback");
    // A non-null node is what marks a scene-graph listener from here on; sortListeners looks at
    // the node first and at the fixed priority only without one.
    listener->setAssociatedNode(node);
    listener->setFixedPriority(0);
    // A listener of a node that is not running waits until it enters.
    listener->setPaused(!node->isRunning());
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    ENGINE_ASSERT(listener != nullptr, "listener must not be null");
    if (!listener)
        return;
    ENGINE_ASSERT(!listener->isRegistered(), "the listener has been registered, please don't register it again");
    if (listener->isRegistered())
        return;
    ENGINE_ASSERT(fixedPriority != 0, "0 is reserved for scene-graph priority listeners");
    ENGINE_ASSERT(listener->checkAvailable(), "the listener has no callback");
    // Clearing the node and the pause flag matters for a listener used before with a node: it
    // would otherwise still be sorted by that node or stay paused.
    listener->setAssociatedNode(nullptr);
    listener->setFixedPriority(fixedPriority);
    listener->setPaused(false);
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback)
{
    // The dispatcher takes its own reference when the listener is added. The returned pointer
    // serves for a later removal; no reference is taken here on the caller's behalf.
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::flushRemoved()
{
    // With nested dispatches only the outermost one gets past this point, as the inner ones still
    // have callers iterating.
    if (m_dispatching > 0)
        return;
    const bool unchanged = m_pendingAdds.empty() && std::all_of(m_listeners.begin(), m_listeners.end(),
                                                                [](EventListener* l) { return l->isRegistered(); });
    if (unchanged)
        return;
    // Pending listeners are about to join the main list, so an order cached during the dispatch,
    // which lacks them, must stop matching. The same goes for orders that hold pointers released
    // below.
    ++m_listenersVersion;
    std::vector<EventListener*> removed;
    auto keep = [&removed](EventListener* l) {
        if (l->isRegistered())
            return true;
        removed.push_back(l);
        return false;
    };
    std::vector<EventListener*> kept;
    for (EventListener* l : m_listeners)
        if (keep(l))
            kept.push_back(l);
    m_listeners.swap(kept);
    // Pending listeners go after the existing ones, which keeps the list in order of addition; the
    // stable sorts depend on that for equal priorities. One that was added and removed within the
    // same dispatch is dropped here.
    for (EventListener* l : m_pendingAdds)
        if (keep(l))
            m_listeners.push_back(l);
    m_pendingAdds.clear();
    // Releases come last, when both lists are already consistent, because a release can destroy
    // the listener and whatever its callbacks captured.
    for (EventListener* l : removed)
        l->release();
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (!listener || !listener->isRegistered())
        return;
    // A listener registered with some other dispatcher is in neither list and is left untouched.
    bool known = std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end() ||
                 std::find(m_pendingAdds.begin(), m_pendingAdds.end(), listener) != m_pendingAdds.end();
    if (!known)
        return;
    ++m_listenersVersion;
    listener->setRegistered(false);
    // The listener may outlive its node until the flush, so the pointer is cleared now. This also
    // takes it out of the reach of the calls that work by target.
    listener->setAssociatedNode(nullptr);
    // Forgetting the claims means that a listener registered again later does not receive the end
    // of a touch it claimed before.
    if (auto* touch = dynamic_cast<EventListenerTouchOneByOne*>(listener))
        touch->claimedTouches().clear();
    // Outside a dispatch this may destroy the listener, so nothing may use the pointer afterwards.
    flushRemoved();
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive)
{
    if (!target)
        return;
    // Tested again for each listener in the loop below, since a removal clears the node and the
    // registered flag and so makes a listener stop matching.
    auto matches = [&](EventListener* l) {
        Node* node = l->getAssociatedNode();
        return l->isRegistered() && node && (node == target || (recursive && isDescendantOf(node, target)));
    };
    // Every node that dies asks; most have no listener, so look before copying the lists.
    if (std::none_of(m_listeners.begin(), m_listeners.end(), matches) &&
        std::none_of(m_pendingAdds.begin(), m_pendingAdds.end(), matches))
        return;
    // A copy is needed because each removal outside a dispatch replaces the contents of
    // m_listeners, which would break a loop over it.
    std::vector<EventListener*> all = m_listeners;
    all.insert(all.end(), m_pendingAdds.begin(), m_pendingAdds.end());
    for (EventListener* l : all)
        if (matches(l))
            removeEventListener(l);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName)
{
    std::vector<EventListener*> all = m_listeners;
    all.insert(all.end(), m_pendingAdds.begin(), m_pendingAdds.end());
    // The type is compared as well as the id, so an event name that equals the id of a touch or
    // keyboard listener type does not remove those listeners.
    for (EventListener* l : all)
        if (l->isRegistered() && l->getType() == EventListener::Type::CUSTOM && l->getListenerID() == eventName)
            removeEventListener(l);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type listenerType)
{
    std::vector<EventListener*> all = m_listeners;
    all.insert(all.end(), m_pendingAdds.begin(), m_pendingAdds.end());
    for (EventListener* l : all)
        if (l->isRegistered() && l->getType() == listenerType)
            removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners()
{
    std::vector<EventListener*> all = m_listeners;
    all.insert(all.end(), m_pendingAdds.begin(), m_pendingAdds.end());
    for (EventListener* l : all)
        removeEventListener(l);
    // Each removal above already flushes when no dispatch is running. During one, the listeners
    // stay held, unregistered, until it ends.
    flushRemoved();
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive)
{
    // Pausing leaves the listeners' version alone: the cached order stays valid because isCallable
    // reads the flag before each call. A pause therefore takes effect even within the dispatch
    // that is running.
    for (auto* list : {&m_listeners, &m_pendingAdds})
        for (EventListener* l : *list) {
            Node* node = l->getAssociatedNode();
            if (node && (node == target || (recursive && isDescendantOf(node, target))))
                l->setPaused(true);
        }
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive)
{
    for (auto* list : {&m_listeners, &m_pendingAdds})
        for (EventListener* l : *list) {
            Node* node = l->getAssociatedNode();
            if (node && (node == target || (recursive && isDescendantOf(node, target))))
                l->setPaused(false);
        }
}

bool EventDispatcher::hasEventListener(const std::string& listenerID) const
{
    // Pending additions count, and so do paused or disabled listeners: being registered is the
    // only condition besides the id. Removed listeners awaiting the flush do not count.
    for (auto* list : {&m_listeners, &m_pendingAdds})
        for (EventListener* l : *list)
            if (l->isRegistered() && l->getListenerID() == listenerID)
                return true;
    return false;
}

size_t EventDispatcher::getListenerCount() const
{
    size_t n = 0;
    for (auto* list : {&m_listeners, &m_pendingAdds})
        for (EventListener* l : *list)
            if (l->isRegistered())
                ++n;
    return n;
}

bool EventDispatcher::isCallable(EventListener* listener) const
{
    // Asked right before each call and not while sorting, because an earlier listener in the same
    // dispatch may have removed, disabled or paused this one.
    if (!listener->isRegistered() || !listener->isEnabled() || listener->isPaused())
        return false;
    Node* node = listener->getAssociatedNode();
    // The order holds only nodes of the running scene, yet a callback may have taken the node out
    // since it was worked out.
    return !node || node->isRunning();
}

const std::vector<EventListener*>& EventDispatcher::sortedListeners(const std::string& listenerID)
{
    // A touch or a key asks every frame of a hold; the order changes only when a listener or the tree does.
    const Node* scene = Director::getInstance()->getRunningScene();
    // One entry is kept per id ever dispatched. The returned reference points into m_orders, and a
    // later call with a new id can move the entries, so callers copy the list at once.
    auto order = std::find_if(m_orders.begin(), m_orders.end(),
                              [&listenerID](const DeliveryOrder& o) { return o.listenerID == listenerID; });
    if (order == m_orders.end()) {
        m_orders.emplace_back().listenerID = listenerID;
        // Taken anew because emplace_back may have reallocated the vector. A new entry skips the
        // version comparison and goes straight to sorting.
        order = m_orders.end() - 1;
    } else if (order->listenersVersion == m_listenersVersion && order->treeVersion == Node::treeVersion() &&
               order->scene == scene) {
        return order->listeners;
    }
    sortListeners(listenerID, order->listeners);
    order->listenersVersion = m_listenersVersion;
    order->treeVersion = Node::treeVersion();
    order->scene = scene;
    return order->listeners;
}

void EventDispatcher::sortListeners(const std::string& listenerID, std::vector<EventListener*>& into) const
{
    // Three groups are built separately and joined at the end. Fixed priorities -5, -1 and 2 with
    // two scene-graph listeners give -5, -1, the two nodes front to back, then 2.
    std::vector<EventListener*> negative, sceneGraph, positive;
    for (EventListener* l : m_listeners) {
        if (!l->isRegistered() || l->getListenerID() != listenerID)
            continue;
        if (l->getAssociatedNode())
            sceneGraph.push_back(l);
        else if (l->getFixedPriority() < 0)
            negative.push_back(l);
        else
            positive.push_back(l);
    }
    auto byPriority = [](EventListener* a, EventListener* b) { return a->getFixedPriority() < b->getFixedPriority(); };
    std::stable_sort(negative.begin(), negative.end(), byPriority);
    std::stable_sort(positive.begin(), positive.end(), byPriority);

    if (!sceneGraph.empty()) {
        NodeRanks ranks;
        ranks.reserve(sceneGraph.size());
        for (EventListener* l : sceneGraph) {
            const Node* node = l->getAssociatedNode();
            // Several listeners can share a node. Listing it once keeps the count of unranked
            // nodes exact, which is what lets the walk stop early.
            if (std::none_of(ranks.begin(), ranks.end(), [node](const auto& e) { return e.first == node; }))
                ranks.emplace_back(node, -1);
        }
        int counter = 0;
        size_t unranked = ranks.size();
        // Without a running scene every rank stays -1, and all scene-graph listeners are dropped
        // below.
        if (Scene* scene = Director::getInstance()->getRunningScene())
            visitOrder(scene, ranks, counter, unranked);
        // Front to back: the node drawn last is asked first. Nodes outside the running scene drop out.
        std::erase_if(sceneGraph, [&ranks](EventListener* l) { return rankOf(ranks, l->getAssociatedNode()) < 0; });
        // The higher rank goes first. Listeners on the same node have equal ranks and keep their
        // order of addition through the stable sort.
        std::stable_sort(sceneGraph.begin(), sceneGraph.end(), [&ranks](EventListener* a, EventListener* b) {
            return rankOf(ranks, a->getAssociatedNode()) > rankOf(ranks, b->getAssociatedNode());
        });
    }

    into.clear();
    into.insert(into.end(), negative.begin(), negative.end());
    into.insert(into.end(), sceneGraph.begin(), sceneGraph.end());
    into.insert(into.end(), positive.begin(), positive.end());
}

void EventDispatcher::dispatchEvent(Event* event)
{
    // An event sent while the dispatcher is disabled is discarded, not queued.
    if (!m_enabled || !event)
        return;
    // A counter and not a flag, since a callback may dispatch another event and the inner return
    // must not end the outer dispatch.
    ++m_dispatching;
    switch (event->getType()) {
    case Event::Type::TOUCH:
        dispatchTouchEvent(static_cast<EventTouch*>(event));
        break;
    case Event::Type::KEYBOARD: {
        auto* key = static_cast<EventKeyboard*>(event);
        Held held(sortedListeners(EventListenerKeyboard::LISTENER_ID));
        for (EventListener* l : held.listeners) {
            if (event->isStopped())
                break;
            if (!isCallable(l))
                continue;
            auto* listener = static_cast<EventListenerKeyboard*>(l);
            NodeHold hold(l->getAssociatedNode());
            event->setCurrentTarget(l->getAssociatedNode());
            // The callback is copied so that a handler may replace the listener's own one while it
            // runs.
            auto callback = key->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
            if (callback)
                callback(key->getKeyCode(), event);
        }
        break;
    }
    case Event::Type::CUSTOM: {
        auto* custom = static_cast<EventCustom*>(event);
        Held held(sortedListeners(custom->getEventName()));
        for (EventListener* l : held.listeners) {
            if (event->isStopped())
                break;
            // Listeners were picked by id alone, and a custom event may bear the same name as a
            // built-in listener type's id. The type check keeps the cast below valid.
            if (!isCallable(l) || l->getType() != EventListener::Type::CUSTOM)
                continue;
            NodeHold hold(l->getAssociatedNode());
            event->setCurrentTarget(l->getAssociatedNode());
            static_cast<EventListenerCustom*>(l)->invoke(custom);
        }
        break;
    }
    }
    // The event can outlive this call, as a reused custom event does, while the last node may be
    // gone once its hold has ended.
    event->setCurrentTarget(nullptr);
    --m_dispatching;
    flushRemoved();
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData)
{
    // The event lives on the stack and ends with this call, so listeners must not keep a pointer
    // to it.
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event)
{
    const auto code = event->getEventCode();
    // Stays the full list when there are no one-by-one listeners.
    std::vector<Touch*> remaining = event->getTouches();

    Held oneByOne(sortedListeners(EventListenerTouchOneByOne::LISTENER_ID));
    if (!oneByOne.listeners.empty()) {
        std::vector<Touch*> notSwallowed;
        // Each touch goes through all the listeners before the next one starts. With touches A and
        // B, where a swallowing listener claims only A, B goes on to the later listeners and is
        // the only one left for the all-at-once group.
        for (Touch* touch : event->getTouches()) {
            bool swallowed = false;
            for (EventListener* l : oneByOne.listeners) {
                if (event->isStopped())
                    break;
                auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
                auto& claimed = listener->claimedTouches();
                if (!isCallable(l)) {
                    // A listener that left the scene or was removed lets go of its touches.
                    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED)
                        std::erase(claimed, touch);
                    continue;
                }
                NodeHold hold(l->getAssociatedNode());
                event->setCurrentTarget(l->getAssociatedNode());
                bool claimedNow = false;
                // Returning true from the began callback claims the touch; later phases reach only
                // listeners that hold the claim.
                if (code == EventTouch::EventCode::BEGAN) {
                    auto began = listener->onTouchBegan;
                    if (began && began(touch, event)) {
                        // The handler may have removed its own listener, which cleared the claims;
                        // recording one now would leave it behind. The touch still counts as
                        // claimed for swallowing.
                        if (listener->isRegistered())
                            claimed.push_back(touch);
                        claimedNow = true;
                    }
                } else if (std::find(claimed.begin(), claimed.end(), touch) != claimed.end()) {
                    claimedNow = true;
                    if (code == EventTouch::EventCode::MOVED) {
                        auto moved = listener->onTouchMoved;
                        if (moved)
                            moved(touch, event);
                    } else {
                        // The claim is dropped before the callback, so it is gone even if the
                        // handler starts another dispatch.
                        std::erase(listener->claimedTouches(), touch);
                        auto ended =
                            code == EventTouch::EventCode::ENDED ? listener->onTouchEnded : listener->onTouchCancelled;
                        if (ended)
                            ended(touch, event);
                    }
                }
                // Swallowing needs a claim: a listener that declined the touch does not hide it
                // from those behind it.
                if (claimedNow && listener->isSwallowTouches()) {
                    swallowed = true;
                    break;
                }
            }
            if (!swallowed)
                notSwallowed.push_back(touch);
        }
        remaining = notSwallowed;
    }

    // A stopped event ends here even though its unhandled touches were put in the remaining list.
    if (remaining.empty() || event->isStopped())
        return;
    // Looked up only now, so removals made by the one-by-one callbacks are already left out.
    Held allAtOnce(sortedListeners(EventListenerTouchAllAtOnce::LISTENER_ID));
    for (EventListener* l : allAtOnce.listeners) {
        if (event->isStopped())
            break;
        if (!isCallable(l))
            continue;
        auto* listener = static_cast<EventListenerTouchAllAtOnce*>(l);
        NodeHold hold(l->getAssociatedNode());
        event->setCurrentTarget(l->getAssociatedNode());
        std::function<void(const std::vector<Touch*>&, Event*)> callback;
        switch (code) {
        case EventTouch::EventCode::BEGAN:
            callback = listener->onTouchesBegan;
            break;
        case EventTouch::EventCode::MOVED:
            callback = listener->onTouchesMoved;
            break;
        case EventTouch::EventCode::ENDED:
            callback = listener->onTouchesEnded;
            break;
        case EventTouch::EventCode::CANCELLED:
            callback = listener->onTouchesCancelled;
            break;
        }
        // All remaining touches arrive in one call. There are no claims in this group, so each
        // callable listener gets every phase, whether or not it saw the touch begin.
        if (callback)
            callback(remaining, event);
    }
}

} // namespace engine
