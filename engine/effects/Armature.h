#pragma once

#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"
#include "engine/effects/ArmatureAnimation.h"
#include "engine/effects/ArmatureData.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/SpriteFrame.h"

#include <string>
#include <vector>

namespace engine {

class Sprite;

/// A skeletal-animation node made from a registered description: content size from the description, a
/// child sprite showing the current frame (centred in the content), and the animation player.
/// Drawing: nothing of its own; its display sprite is an ordinary child.
class Armature : public Node {
public:
    /// The armature of a registered description; an empty armature (one log line) for an unknown name,
    /// whose animation plays nothing.
    static Armature* create(const std::string& name);
    /// An empty armature.
    static Armature* create();

    ~Armature() override;

    ArmatureAnimation* getAnimation() const { return m_animation; }
    const ArmatureData& getArmatureData() const { return m_data; }
    const std::string& getArmatureName() const { return m_data.name; }
    /// The child sprite that shows the current frame.
    Sprite* getDisplay() const { return m_display; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    /// The frames of an animation, looked up in the sprite-frame cache on first use (missing ones are empty).
    const Vector<SpriteFrame*>& framesOfMovement(int index);
    /// Shows this frame of an animation.
    void showFrame(int movementIndex, int frameIndex);

private:
    Armature() = default;
    void initWithData(const ArmatureData& data);

    ArmatureData m_data; // a copy: unregistering the description does not disturb a live armature
    RefPtr<ArmatureAnimation> m_animation;
    Sprite* m_display{nullptr};                 // child
    std::vector<Vector<SpriteFrame*>> m_frames; // per animation
    std::vector<bool> m_framesResolved;
};

} // namespace engine
