#pragma once

#include "engine/core/AffineTransform.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vector.h"

#include <functional>
#include <string>

namespace engine {

class Action;
class Touch;

/// Called by the scheduler with the frame time (or the timer's interval).
using SchedulerFunc = std::function<void(float)>;

/// A node of the scene tree. A parent retains its children; children are kept in
/// order of local z-order, then order of addition (the drawing order of siblings).
///
/// Life in the running scene: onEnter / onExit recurse through the tree. A node's
/// actions, scheduled updates, timers and scene-graph event listeners run only while
/// it is running: they wait before it enters, pause while it is out, and end when it
/// is cleaned up (removeChild with cleanup, the default) or destroyed.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();

    // --- tree ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    /// Removes the child; with cleanup its actions and schedules end (the default).
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    /// First child with the tag (direct children only), or null.
    Node* getChildByTag(int tag) const;
    /// First child with the name (direct children only), or null.
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T getChildByTag(int tag) const
    {
        return static_cast<T>(getChildByTag(tag));
    }
    template <class T>
    T getChildByName(const std::string& name) const
    {
        return static_cast<T>(getChildByName(name));
    }
    /// Children in drawing order (z-order, then order of addition).
    const Vector<Node*>& getChildren() const { return m_children; }
    /// Changes whenever a child joins, leaves or moves in any node, so that what is worked out from the tree's
    /// order (the touch order) knows when to work it out again.
    static unsigned long treeVersion() { return s_treeVersion; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    virtual void setParent(Node* parent) { m_parent = parent; }
    /// Moves a child to another z-order; it then comes last among its new siblings of that z-order.
    virtual void reorderChild(Node* child, int localZOrder);

    /// A new z-order puts the node last among its siblings of that z-order; the same one changes nothing.
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZOrder; }
    void setZOrder(int z) { setLocalZOrder(z); }
    int getZOrder() const { return m_localZOrder; }

    virtual void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    virtual void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return m_userObject; }

    // --- geometry ---
    virtual void setPosition(const Vec2& position);
    virtual void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    const Vec2& getPosition() const { return m_position; }
    void getPosition(float* x, float* y) const;
    virtual void setPositionX(float x) { setPosition(Vec2{x, m_position.y}); }
    virtual void setPositionY(float y) { setPosition(Vec2{m_position.x, y}); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    /// Anchor as a fraction of the content size; (0.5, 0.5) by default.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    /// When set, the position places the node's bottom-left corner (Scene and Layer do this).
    virtual void setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchorPointForPosition = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX) { m_scaleX = scaleX; }
    virtual void setScaleY(float scaleY) { m_scaleY = scaleY; }
    /// The x scale (equal to the y scale unless set apart).
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    /// Rotation in degrees, clockwise.
    virtual void setRotation(float degrees) { m_rotation = degrees; }
    float getRotation() const { return m_rotation; }

    /// Turn about the vertical axis in degrees, set by OrbitCamera; for the renderer
    /// (the node is drawn squeezed horizontally by |cos(angle)|, mirrored past 90).
    void setOrbitAngle(float degrees) { m_orbitAngle = degrees; }
    float getOrbitAngle() const { return m_orbitAngle; }

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }

    /// Transform from this node's space to its parent's.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform nodeToParentTransform() const { return getNodeToParentTransform(); }
    /// Transform from this node's space to world (scene) space.
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform nodeToWorldTransform() const { return getNodeToWorldTransform(); }
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// Like the two above, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    /// The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // --- colour and opacity ---
    virtual void setOpacity(GLubyte opacity) { m_realOpacity = opacity; }
    GLubyte getOpacity() const { return m_realOpacity; }
    /// Own opacity times the displayed opacity of the parent when the parent cascades.
    GLubyte getDisplayedOpacity() const;
    /// Whether this node's opacity reaches its children (on by default).
    virtual void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    virtual void setColor(const Color3B& color) { m_realColor = color; }
    const Color3B& getColor() const { return m_realColor; }
    /// Own colour modulated by the parent's displayed colour when the parent cascades.
    Color3B getDisplayedColor() const;
    /// Whether this node's colour reaches its children (off by default).
    virtual void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }

    // --- life in the running scene ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Ends every action and schedule of this node and its descendants.
    virtual void cleanup();
    bool isRunning() const { return m_running; }
    /// The running scene this node belongs to, if any.
    class Scene* getScene() const;

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    /// Running (or waiting) actions of this node.
    size_t getNumberOfRunningActions() const;

    // --- scheduling ---
    /// Calls update(dt) every frame, priority 0.
    void scheduleUpdate();
    /// Lower priority runs earlier in the frame.
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    /// Calls the callback every interval seconds (0 = every frame) under the key.
    void schedule(const SchedulerFunc& callback, float interval, const std::string& key);
    void schedule(const SchedulerFunc& callback, const std::string& key);
    void schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    /// Pauses / resumes this node's actions, schedules and event listeners.
    virtual void pause();
    virtual void resume();

    ~Node() override;

protected:
    Node();

    /// Inserts the child at its place in the drawing order.
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);

    Vector<Node*> m_children;
    Node* m_parent = nullptr;
    int m_localZOrder = 0;
    unsigned int m_orderOfArrival = 0;
    int m_tag = kInvalidTag;
    std::string m_name;
    void* m_userData = nullptr;
    RefPtr<Ref> m_userObject;

    Vec2 m_position;
    Vec2 m_anchorPoint{0.5f, 0.5f};
    bool m_ignoreAnchorPointForPosition = false;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    float m_orbitAngle = 0.0f;
    bool m_visible = true;

    GLubyte m_realOpacity = 255;
    Color3B m_realColor = Color3B::WHITE;
    bool m_cascadeOpacity = true;
    bool m_cascadeColor = false;

    bool m_running = false;
    bool m_transitionFinished = false;

private:
    static inline unsigned long s_treeVersion = 0;
};

} // namespace engine
