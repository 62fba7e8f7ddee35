#pragma once

#include "engine/core/RefPtr.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class LazyInstance;

class SpriteFrame;
class Texture2D;
struct PlistValue;

/// Named frames of the loaded sprite sheets (".plist" files naming a texture and each frame's rectangle).
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    /// Adds every frame of a sheet, with the texture named in the sheet. Adding a sheet twice does nothing.
    void addSpriteFramesWithFile(const std::string& plist);
    /// Adds every frame of a sheet with the given texture file (the sheet's own texture name when empty).
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    /// Adds one frame under a name (replacing any frame of that name).
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    /// Whether this sheet's frames are loaded.
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    /// Removes the frames that this sheet added (frames already in use live on in their sprites).
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

    /// The frame of this name; null, with one log line, when there is none.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    /// The frame of this name, or null, quietly.
    SpriteFrame* findSpriteFrame(const std::string& name) const;

    std::size_t getSpriteFrameCount() const { return m_frames.size(); }

private:
    SpriteFrameCache() = default;
    friend class LazyInstance<SpriteFrameCache>;
    ~SpriteFrameCache();

    void addFramesFromSheet(const std::string& plist, const std::string& key, const PlistValue& frames,
                            Texture2D* texture);
    std::string keyFor(const std::string& plist) const;
    /// Reads a sheet that has a frames dictionary; false with one log line otherwise.
    bool readSheet(const std::string& plist, const std::string& key, PlistValue& root) const;

    std::map<std::string, RefPtr<SpriteFrame>> m_frames;
    // sheet -> the frames it added, by name
    std::map<std::string, std::vector<std::pair<std::string, SpriteFrame*>>> m_framesOfSheet;
};

} // namespace engine
