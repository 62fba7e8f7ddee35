#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vector.h"
#include "engine/effects/AnimationFrame.h"

#include <string>
#include <vector>

namespace engine {

class SpriteFrame;
class Texture2D;

/// A frame animation: frames with their delay units, the time of one unit, and how many times it plays.
class Animation : public Ref {
public:
    static Animation* create();
    /// Each frame lasts `delay` seconds; the whole plays `loops` times.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay = 0.0f,
                                             unsigned int loops = 1);
    static Animation* createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delay = 0.0f,
                                             unsigned int loops = 1);
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops = 1);

    /// Appends a frame lasting one delay unit.
    void addSpriteFrame(SpriteFrame* frame);
    /// Appends the whole picture of a file as a frame (an empty frame when it is missing).
    void addSpriteFrameWithFile(const std::string& fileName);
    /// Appends a rectangle of a picture as a frame.
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    const Vector<AnimationFrame*>& getFrames() const { return m_frames; }
    void setFrames(const std::vector<AnimationFrame*>& frames);

    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setDelayPerUnit(float delayPerUnit) { m_delayPerUnit = delayPerUnit; }
    float getTotalDelayUnits() const { return m_totalDelayUnits; }
    /// Seconds of one loop.
    float getDuration() const { return m_totalDelayUnits * m_delayPerUnit; }

    unsigned int getLoops() const { return m_loops; }
    void setLoops(unsigned int loops) { m_loops = loops; }
    /// Whether the sprite gets its former picture back when the animation ends.
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }

    Animation* clone() const;

private:
    Animation() = default;

    Vector<AnimationFrame*> m_frames;
    float m_delayPerUnit{0.0f};
    float m_totalDelayUnits{0.0f};
    unsigned int m_loops{1};
    bool m_restoreOriginalFrame{false};
};

} // namespace engine
