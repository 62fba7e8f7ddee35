#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

#include <map>
#include <set>
#include <string>

namespace engine {

template <class T>
class LazyInstance;

class Texture2D;

/// Pictures loaded once and shared, keyed by their full path (found through the search paths).
class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    /// The picture of this file, its header read on first use; null when it is missing or no picture, with
    /// one log line naming the file the first time (later calls try again quietly).
    Texture2D* addImage(const std::string& fileName);
    /// Adds a picture made in memory under a key of the caller's choice.
    void addTexture(const std::string& key, Texture2D* texture);
    /// The cached picture of this file or key, without loading; null when not cached.
    Texture2D* getTextureForKey(const std::string& fileName) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& fileName);
    /// Drops the pictures nobody but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    std::size_t getTextureCount() const { return m_textures.size(); }

private:
    TextureCache() = default;
    friend class LazyInstance<TextureCache>;
    ~TextureCache();
    std::string keyFor(const std::string& fileName) const;

    void reportFailure(const std::string& fileName, const char* reason);

    std::map<std::string, RefPtr<Texture2D>> m_textures;
    std::set<std::string> m_reportedFailures; // names already logged
};

} // namespace engine
