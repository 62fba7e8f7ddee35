#pragma once

#include "engine/core/Vector.h"

#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

/// Steps every running action once a frame with the frame time.
///
/// Targets are not retained between frames (a node's actions end when it is destroyed)
/// but are held during their own step, so an action may remove or release its node.
/// Actions added while the manager steps start stepping in the next frame.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts the action on the target (retains the action). A paused target keeps it waiting.
    /// An action runs on one node at a time: starting it while it runs is refused.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    /// Pauses every target that has actions and is not paused; returns them.
    Vector<Node*> pauseAllRunningActions();
    /// Resumes the targets given (those still running in the scene).
    void resumeTargets(const Vector<Node*>& targets);

    void update(float dt);

private:
    struct Element;

    Element* find(const Node* target) const;
    /// Removes the first action of the target with that tag, or every one.
    void removeByTag(int tag, Node* target, bool every);
    void discard(Action* action);
    void compact();

    std::vector<Element*> m_elements;
    std::vector<Action*> m_graveyard;
    std::vector<Action*> m_releasing;
    /// Elements of targets that ran out of actions, reused as they are (a node's actions come and go).
    std::vector<Element*> m_spareElements;
    bool m_locked = false;
    /// Set once a slot or a target is cleared: most frames remove nothing and skip the compaction.
    bool m_needsCompact = false;
};

} // namespace engine
