#include "engine/effects/Animate.h"

#include "engine/effects/Animation.h"
#include "engine/effects/AnimationFrame.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/time/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation)
{
    auto* animate = new Animate();
    animate->autorelease();
    animate->initWithAnimation(animation);
    return animate;
}

bool Animate::initWithAnimation(Animation* animation)
{
    if (animation == nullptr) {
        animation = Animation::create();
    }
    m_animation = animation;
    initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));

    m_splitTimes.clear();
    const float totalUnits = animation->getTotalDelayUnits();
    float accumulated = 0.0f;
    for (AnimationFrame* frame : animation->getFrames()) {
        m_splitTimes.push_back(totalUnits > 0.0f ? accumulated / totalUnits : 0.0f);
        accumulated += frame->getDelayUnits();
    }
    return true;
}

Animate* Animate::clone() const
{
    return create(m_animation->clone());
}

Animate* Animate::reverse() const
{
    std::vector<AnimationFrame*> frames;
    const auto& forwards = m_animation->getFrames().data();
    for (auto it = forwards.rbegin(); it != forwards.rend(); ++it) {
        frames.push_back((*it)->clone());
    }
    Animation* reversed = Animation::create(frames, m_animation->getDelayPerUnit(), m_animation->getLoops());
    reversed->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(reversed);
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_currentFrameIndex = -1;
    m_shownFrameIndex = -1;
    m_executedLoops = 0;
    auto* sprite = dynamic_cast<Sprite*>(target);
    m_originalFrame = sprite != nullptr && m_animation->getRestoreOriginalFrame() ? sprite->getSpriteFrame() : nullptr;
}

void Animate::stop()
{
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (sprite != nullptr && m_originalFrame != nullptr && m_animation->getRestoreOriginalFrame()) {
        sprite->setSpriteFrame(m_originalFrame);
    } else {
        showReachedFrame();
    }
    m_originalFrame = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t)
{
    const auto& frames = m_animation->getFrames();
    if (frames.empty()) {
        return;
    }
    const unsigned int loops = std::max(1u, m_animation->getLoops());
    float loopTime = t;
    if (t < 1.0f) {
        const float scaled = t * static_cast<float>(loops);
        const auto loopNumber = static_cast<unsigned int>(scaled);
        if (loopNumber > m_executedLoops) {
            m_executedLoops = loopNumber;
            m_shownFrameIndex = -1; // a new loop shows its first frame again
        }
        loopTime = scaled - std::floor(scaled);
    }
    // The last frame whose start has been reached.
    const auto next = std::upper_bound(m_splitTimes.begin(), m_splitTimes.end(), loopTime);
    m_currentFrameIndex = std::max(0, static_cast<int>(next - m_splitTimes.begin()) - 1);
    // Mid-way frames are only pictures: with nobody drawing, the sprite takes the frame reached when the
    // animation ends or is stopped.
    if (t < 1.0f && !Director::getInstance()->isRendererAttached()) {
        return;
    }
    showReachedFrame();
}

void Animate::showReachedFrame()
{
    const auto& frames = m_animation->getFrames();
    if (m_currentFrameIndex < 0 || m_currentFrameIndex == m_shownFrameIndex ||
        m_currentFrameIndex >= static_cast<int>(frames.size())) {
        return;
    }
    m_shownFrameIndex = m_currentFrameIndex;
    if (auto* sprite = dynamic_cast<Sprite*>(getTarget())) {
        sprite->setSpriteFrame(frames.at(static_cast<std::size_t>(m_currentFrameIndex))->getSpriteFrame());
    }
}

} // namespace engine
