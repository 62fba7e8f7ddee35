#include "engine/effects/Animation.h"

#include "engine/effects/AnimationFrame.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/Texture2D.h"

namespace engine {

Animation* Animation::create()
{
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay, unsigned int loops)
{
    Animation* animation = create();
    for (SpriteFrame* frame : frames) {
        animation->addSpriteFrame(frame);
    }
    animation->m_delayPerUnit = delay;
    animation->m_loops = loops;
    return animation;
}

Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delay, unsigned int loops)
{
    return createWithSpriteFrames(std::vector<SpriteFrame*>(frames.begin(), frames.end()), delay, loops);
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops)
{
    Animation* animation = create();
    animation->setFrames(frames);
    animation->m_delayPerUnit = delayPerUnit;
    animation->m_loops = loops;
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    // A missing picture still takes its time, so a sequence after the animation keeps its timing.
    m_frames.pushBack(AnimationFrame::create(frame ? frame : SpriteFrame::createEmpty(), 1.0f));
    m_totalDelayUnits += 1.0f;
}

void Animation::addSpriteFrameWithFile(const std::string& fileName)
{
    SpriteFrame* probe = SpriteFrame::create(fileName, Rect(0.0f, 0.0f, 0.0f, 0.0f));
    Texture2D* texture = probe->getTexture();
    if (texture == nullptr) {
        addSpriteFrame(probe);
        return;
    }
    addSpriteFrameWithTexture(texture, Rect(Vec2(0.0f, 0.0f), texture->getContentSize()));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect)
{
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

void Animation::setFrames(const std::vector<AnimationFrame*>& frames)
{
    Vector<AnimationFrame*> kept; // filled first: `frames` may hold the frames being replaced
    m_totalDelayUnits = 0.0f;
    for (AnimationFrame* frame : frames) {
        if (frame != nullptr) {
            kept.pushBack(frame);
            m_totalDelayUnits += frame->getDelayUnits();
        }
    }
    m_frames.swap(kept);
}

Animation* Animation::clone() const
{
    std::vector<AnimationFrame*> frames;
    frames.reserve(m_frames.size());
    for (AnimationFrame* frame : m_frames) {
        frames.push_back(frame->clone());
    }
    Animation* animation = create(frames, m_delayPerUnit, m_loops);
    animation->m_restoreOriginalFrame = m_restoreOriginalFrame;
    return animation;
}

} // namespace engine
