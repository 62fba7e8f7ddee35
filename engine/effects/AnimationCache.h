#pragma once

#include <map>
#include <string>

namespace engine {

class Animation;

/// Frame animations kept by name, for reuse.
class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    void addAnimation(Animation* animation, const std::string& name);
    void removeAnimation(const std::string& name);
    /// The animation of this name, or null.
    Animation* getAnimation(const std::string& name) const;

private:
    AnimationCache() = default;
    ~AnimationCache();

    std::map<std::string, Animation*> m_animations; // retained
};

} // namespace engine
