#pragma once

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/effects/Animation.h"
#include "engine/nodes/SpriteFrame.h"

#include <vector>

namespace engine {

class Sprite;

/// Plays a frame animation on a sprite. Its duration is the animation's duration times its loops, so it
/// sequences like any other timed action. Frame i shows from the sum of the delays before it on; the last
/// frame stays after the end unless the animation restores the sprite's original frame.
/// On a target that is no sprite it only takes its time. With no renderer attached the sprite skips the
/// frames in between and takes the frame reached when the animation ends or is stopped.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    Animation* getAnimation() const { return m_animation; }
    /// Index of the frame reached (-1 before the first), whether or not a renderer showed it.
    int getCurrentFrameIndex() const { return m_currentFrameIndex; }

    Animate* clone() const override;
    Animate* reverse() const;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Animate() = default;
    bool initWithAnimation(Animation* animation);
    /// Puts the frame reached on the sprite, unless it is there already.
    void showReachedFrame();

    RefPtr<Animation> m_animation;
    RefPtr<SpriteFrame> m_originalFrame; // while running
    std::vector<float> m_splitTimes;     // start of each frame, as a fraction of one loop
    int m_currentFrameIndex{-1};
    int m_shownFrameIndex{-1};
    unsigned int m_executedLoops{0};
};

} // namespace engine
