/*
 * Keeps one element per target with its list of running actions, and steps them all in update.
 * While update runs, the lists are locked: removal only empties slots and parks the actions in a
 * graveyard, so indices and the running action stay valid. Once the walk is over, the parked
 * actions are released and compact() closes the gaps, moving elements without actions to a spare
 * list for reuse. Each action is retained in addAction and given up through discard().
 */
#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/nodes/Node.h"

#include <algorithm>

namespace engine {

struct ActionManager::Element {
    Node* target = nullptr;       // null once removed
    std::vector<Action*> actions; // null slots are removed actions awaiting compaction
    bool paused = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    removeAllActions();
    for (Element* element : m_spareElements)
        delete element;
}

// Elements cleared during a frame have a null target, so they no longer match the node they
// belonged to.
ActionManager::Element* ActionManager::find(const Node* target) const
{
    for (Element* element : m_elements)
        if (element->target == target)
            return element;
    return nullptr;
}

// Callers empty the slot before coming here, so the action can't be found in the list while stop()
// or release() runs. This gives back the reference taken in addAction, at once or, during update,
// after the walk.
void ActionManager::discard(Action* action)
{
    m_needsCompact = true;
    action->stop();
    if (m_locked)
        m_graveyard.push_back(action); // may be the action running right now
    else
        action->release();
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    ENGINE_ASSERT(action != nullptr, "action must not be null");
    ENGINE_ASSERT(target != nullptr, "target must not be null");
    if (!action || !target)
        return;
    // stop() clears the target, so an action that has ended or was removed passes this check and
    // may be added again.
    ENGINE_ASSERT(action->getTarget() == nullptr, "the action is already running; run a clone() instead");
    if (action->getTarget() != nullptr)
        return;
    Element* element = find(target);
    if (!element) {
        if (m_spareElements.empty()) {
            element = new Element();
            element->actions.reserve(4); // room for a move and the next one started from its end
        } else {
            element = m_spareElements.back();
            m_spareElements.pop_back();
        }
        // The paused argument counts only for a new element; a target that already has one keeps
        // its current state.
        element->target = target;
        element->paused = paused;
        m_elements.push_back(element);
    }
    action->retain();
    element->actions.push_back(action);
    // The action is started at once even on a paused target; only its steps wait.
    action->startWithTarget(target);
}

void ActionManager::removeAllActions()
{
    for (Element* element : m_elements)
        if (element->target)
            removeAllActionsFromTarget(element->target);
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Element* element = find(target);
    if (!element)
        return;
    for (Action*& action : element->actions) {
        if (action) {
            Action* a = action;
            action = nullptr;
            discard(a);
        }
    }
    // Ends the walk over this element if update is inside it. An action added to the same node
    // later in that frame gets a fresh element, as find() no longer sees this one.
    element->target = nullptr;
    m_needsCompact = true;
    compact();
}

void ActionManager::removeAction(Action* action)
{
    if (!action)
        return;
    for (Element* element : m_elements) {
        for (Action*& slot : element->actions) {
            if (slot == action) {
                slot = nullptr;
                discard(action);
                // Does nothing during update, which compacts at its end.
                compact();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    removeByTag(tag, target, false);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    removeByTag(tag, target, true);
}

void ActionManager::removeByTag(int tag, Node* target, bool every)
{
    Element* element = find(target);
    if (!element)
        return;
    // Slots are in the order the actions were added, so without `every` the oldest match goes.
    for (Action*& slot : element->actions) {
        if (slot && slot->getTag() == tag) {
            Action* a = slot;
            slot = nullptr;
            discard(a);
            if (!every)
                break;
        }
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    Element* element = find(target);
    if (!element)
        return nullptr;
    for (Action* action : element->actions)
        if (action && action->getTag() == tag)
            return action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    Element* element = find(target);
    if (!element)
        return 0;
    return static_cast<size_t>(
        std::count_if(element->actions.begin(), element->actions.end(), [](Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target)
{
    if (Element* element = find(target))
        element->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (Element* element = find(target))
        element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    Element* element = find(target);
    return element && element->paused;
}

Vector<Node*> ActionManager::pauseAllRunningActions()
{
    Vector<Node*> paused;
    for (Element* element : m_elements) {
        // Targets already paused are left out of the result, so passing it to resumeTargets
        // doesn't wake a node that was paused separately.
        if (element->target && !element->paused) {
            element->paused = true;
            paused.pushBack(element->target);
        }
    }
    return paused;
}

void ActionManager::resumeTargets(const Vector<Node*>& targets)
{
    // A node that left the scene meanwhile stays paused until it enters again.
    for (Node* target : targets)
        if (target->isRunning())
            resumeTarget(target);
}

void ActionManager::compact()
{
    // Erasing while update walks the lists would shift the slots under its indices, so the work
    // waits until the lock is off.
    if (m_locked || !m_needsCompact)
        return;
    m_needsCompact = false;
    for (Element*& element : m_elements) {
        // The remaining actions keep their order, which is the order they are stepped in and
        // searched by tag.
        element->actions.erase(std::remove(element->actions.begin(), element->actions.end(), nullptr),
                               element->actions.end());
        // The paused flag is dropped along with the element, so a node whose last action ended
        // reads as not paused.
        if (!element->target || element->actions.empty()) {
            // Kept with its list's room for the next node that runs an action.
            element->target = nullptr;
            element->actions.clear();
            element->paused = false;
            m_spareElements.push_back(element);
            element = nullptr;
        }
    }
    m_elements.erase(std::remove(m_elements.begin(), m_elements.end(), nullptr), m_elements.end());
}

void ActionManager::update(float dt)
{
    m_locked = true;
    // Both counts are taken before their loops, so an element or action appended by a call-back
    // isn't stepped in this pass. Access goes by index because such an append may move the
    // vector's storage.
    const size_t elementCount = m_elements.size();
    for (size_t e = 0; e < elementCount; ++e) {
        Element* element = m_elements[e];
        if (!element->target || element->paused)
            continue;
        // Hold the node during its own actions: a call-back may remove and release it.
        const RefPtr<Node> target(element->target);
        const size_t actionCount = element->actions.size();
        // Target and pause are checked again before each action: a call-back that pauses the node
        // or removes its actions also holds back the rest of this list.
        for (size_t i = 0; i < actionCount && element->target && !element->paused; ++i) {
            Action* action = element->actions[i];
            if (!action)
                continue;
            action->step(dt);
            // The step may have removed this action (or all of the node's).
            if (element->actions[i] != action)
                continue;
            // Reading the action here is valid even if its step dropped other references, since
            // the manager's own is still held.
            if (action->isDone()) {
                element->actions[i] = nullptr;
                discard(action);
            }
        }
    }
    m_locked = false;

    // Released from a second list that keeps its capacity: a release may discard more actions into the graveyard.
    m_releasing.swap(m_graveyard);
    // These are the references taken in addAction; for an action nobody else holds, this is where
    // it is destroyed.
    for (Action* action : m_releasing)
        action->release();
    m_releasing.clear();
    compact();
}

} // namespace engine
