#include "engine/effects/AnimationCache.h"

#include "engine/effects/Animation.h"

namespace engine {

namespace {
AnimationCache* s_animationCache = nullptr;
}

AnimationCache* AnimationCache::getInstance()
{
    if (s_animationCache == nullptr) {
        s_animationCache = new AnimationCache();
    }
    return s_animationCache;
}

void AnimationCache::destroyInstance()
{
    delete s_animationCache;
    s_animationCache = nullptr;
}

AnimationCache::~AnimationCache()
{
    for (auto& [name, animation] : m_animations) {
        animation->release();
    }
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name)
{
    if (animation == nullptr) {
        return;
    }
    animation->retain();
    removeAnimation(name);
    m_animations[name] = animation;
}

void AnimationCache::removeAnimation(const std::string& name)
{
    auto found = m_animations.find(name);
    if (found != m_animations.end()) {
        Animation* animation = found->second;
        m_animations.erase(found);
        animation->release();
    }
}

Animation* AnimationCache::getAnimation(const std::string& name) const
{
    auto found = m_animations.find(name);
    return found != m_animations.end() ? found->second : nullptr;
}

} // namespace engine
