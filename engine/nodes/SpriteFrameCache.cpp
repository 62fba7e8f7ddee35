/*
 * Loads sprite sheets and hands out their frames by name. An add call resolves the sheet's path to
 * a key, stops if that key is already recorded, parses the file, settles on a texture and passes
 * the frames dictionary to addFramesFromSheet, which checks every entry before storing any. Two
 * maps share the state: one owns the frames by name, the other records which frames each sheet
 * added, so that a sheet can be removed without touching names since taken over by another.
 */
#include "engine/nodes/SpriteFrameCache.h"

#include "engine/core/FileUtils.h"
#include "engine/core/LazyInstance.h"
#include "engine/core/Log.h"
#include "engine/core/PlistReader.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCheck.h"
#include "engine/nodes/Texture2D.h"
#include "engine/nodes/TextureCache.h"

namespace engine {

namespace {

// Succeeds only for exactly four numbers with no negative width or height; on failure the caller's
// rect is left as it was.
bool readRect(const PlistValue& dict, const char* key, Rect& rect)
{
    std::vector<float> numbers;
    if (!PlistReader::parseNumbers(dict.stringAt(key), numbers) || numbers.size() != 4 || numbers[2] < 0.0f ||
        numbers[3] < 0.0f) {
        return false;
    }
    rect = Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
    return true;
}

// Writes its outputs only when exactly two numbers were parsed, so callers can preset defaults and
// ignore the result.
bool readPair(const PlistValue& dict, const char* key, float& first, float& second)
{
    std::vector<float> numbers;
    if (!PlistReader::parseNumbers(dict.stringAt(key), numbers) || numbers.size() != 2) {
        return false;
    }
    first = numbers[0];
    second = numbers[1];
    return true;
}

// Sheets store the texture name next to the sheet; we look it up by bare name like every other file.
std::string bareName(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    return LazyInstance<SpriteFrameCache>::get();
}

void SpriteFrameCache::destroyInstance()
{
    LazyInstance<SpriteFrameCache>::destroy();
}

SpriteFrameCache::~SpriteFrameCache()
{
    // Going through removeSpriteFrames means both maps are already empty when the frames are
    // released.
    removeSpriteFrames();
}

// Sheets are recorded by full path, so different spellings that resolve to one file count as one
// sheet. An empty key means the file was not found.
std::string SpriteFrameCache::keyFor(const std::string& plist) const
{
    return FileUtils::getInstance()->fullPathForFilename(plist);
}

bool SpriteFrameCache::readSheet(const std::string& plist, const std::string& key, PlistValue& root) const
{
    std::string error;
    if (key.empty()) {
        log("Cannot load sprite sheet \"%s\": not found in the search paths", plist.c_str());
        return false;
    }
    if (!PlistReader::readFile(key, root, error)) {
        log("Cannot load sprite sheet \"%s\": %s", plist.c_str(), error.c_str());
        return false;
    }
    // Callers dereference root.find("frames") without a null check, relying on this test having
    // passed.
    const PlistValue* frames = root.find("frames");
    if (frames == nullptr || !frames->isDict()) {
        log("Cannot load sprite sheet \"%s\": it has no frames dictionary", plist.c_str());
        return false;
    }
    return true;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    addSpriteFramesWithFile(plist, std::string());
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName)
{
    const std::string key = keyFor(plist);
    // A loaded sheet is skipped before any parsing, even if this call names another texture;
    // remove the sheet first to load it with a different one.
    if (!key.empty() && m_framesOfSheet.count(key) != 0) {
        return;
    }
    PlistValue root;
    if (!readSheet(plist, key, root)) {
        return;
    }
    std::string textureName = textureFileName;
    if (textureName.empty()) {
        const PlistValue* metadata = root.find("metadata");
        // Only the name from the metadata loses its folders: "sheets/ui.png" is looked up as
        // "ui.png". A name given by the caller is used unchanged.
        textureName = metadata ? bareName(metadata->stringAt("textureFileName")) : std::string();
    }
    if (textureName.empty()) {
        log("Cannot load sprite sheet \"%s\": it names no texture", plist.c_str());
        return;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(textureName);
    if (texture == nullptr) {
        return; // the texture cache has said which picture is missing
    }
    addFramesFromSheet(plist, key, *root.find("frames"), texture);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture)
{
    if (texture == nullptr) {
        // Without a texture the sheet's own metadata decides, as in the one-argument call.
        addSpriteFramesWithFile(plist, std::string());
        return;
    }
    const std::string key = keyFor(plist);
    if (!key.empty() && m_framesOfSheet.count(key) != 0) {
        return;
    }
    PlistValue root;
    if (readSheet(plist, key, root)) {
        addFramesFromSheet(plist, key, *root.find("frames"), texture);
    }
}

void SpriteFrameCache::addFramesFromSheet(const std::string& plist, const std::string& key, const PlistValue& frames,
                                          Texture2D* texture)
{
    // Validate every entry first, so that a malformed sheet adds nothing rather than half of itself.
    std::vector<std::pair<std::string, SpriteFrame*>> parsed;
    for (const auto& [name, entry] : frames.dict) {
        // Packers write "frame"/"offset"/"sourceSize"/"rotated" (formats 1 and 2) or the format 3 names.
        const bool format3 = entry.isDict() && entry.find("frame") == nullptr && entry.find("textureRect") != nullptr;
        Rect rect;
        // An entry with neither rectangle key is read under the older names and so fails here,
        // which rejects the whole sheet.
        if (!entry.isDict() || !readRect(entry, format3 ? "textureRect" : "frame", rect)) {
            log("Cannot load sprite sheet \"%s\": frame \"%s\" has no valid rectangle", plist.c_str(), name.c_str());
            return;
        }
        Vec2 offset(0.0f, 0.0f);
        readPair(entry, format3 ? "spriteOffset" : "offset", offset.x, offset.y);
        // Offset and source size are optional: an entry with only a 30x40 rectangle keeps offset
        // (0, 0) and original size 30x40, that is, an untrimmed frame.
        Size originalSize = rect.size;
        readPair(entry, format3 ? "spriteSourceSize" : "sourceSize", originalSize.width, originalSize.height);
        const PlistValue* rotatedValue = entry.find(format3 ? "textureRotated" : "rotated");
        // Only a plist boolean can turn a frame; a string such as "true" leaves it unrotated.
        const bool rotated =
            rotatedValue != nullptr && rotatedValue->type == PlistValue::Type::Boolean && rotatedValue->boolean;
        const std::string fault =
            CheckSheetFrame(rect, rotated, offset, originalSize, texture->getPixelsWide(), texture->getPixelsHigh());
        if (!fault.empty()) {
            log("Cannot load sprite sheet \"%s\": frame \"%s\" %s", plist.c_str(), name.c_str(), fault.c_str());
            return;
        }
        // Until addSpriteFrame stores them in m_frames, these raw pointers are kept alive only by
        // the autorelease pool.
        parsed.emplace_back(name, SpriteFrame::createWithTexture(texture, rect, rotated, offset, originalSize));
    }
    // The record is created only once every entry has passed, so a rejected sheet can be tried
    // again. A sheet with an empty frames dictionary still gets one and counts as loaded.
    auto& added = m_framesOfSheet[key];
    for (auto& [name, frame] : parsed) {
        addSpriteFrame(frame, name);
        added.emplace_back(name, frame);
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (frame == nullptr) {
        return;
    }
    // Only the name map changes here; addFramesFromSheet writes the sheet record itself, so a
    // frame added directly belongs to no sheet.
    m_frames[name] = frame;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const
{
    const std::string key = keyFor(plist);
    return !key.empty() && m_framesOfSheet.count(key) != 0;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    auto sheet = m_framesOfSheet.find(keyFor(plist));
    if (sheet == m_framesOfSheet.end()) {
        return;
    }
    // The list is moved out because erasing the map entry would destroy it before the loop runs.
    // Its frame pointers are only compared, never dereferenced.
    const auto added = std::move(sheet->second);
    m_framesOfSheet.erase(sheet);
    for (const auto& [name, frame] : added) {
        // A later sheet may have replaced the frame of this name; that one stays.
        if (findSpriteFrame(name) == frame) {
            removeSpriteFrameByName(name);
        }
    }
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    auto found = m_frames.find(name);
    if (found != m_frames.end()) {
        // The sheet's record stays, so adding that sheet again does not bring this frame back
        // until the sheet has been removed.
        m_frames.erase(found);
    }
}

void SpriteFrameCache::removeSpriteFrames()
{
    // Emptied before the frames go, so nothing that a frame's end reaches finds them here.
    auto frames = std::move(m_frames);
    // A moved-from map has no guaranteed content, so it is cleared explicitly. The local map
    // releases the frames on return, after both members are empty.
    m_frames.clear();
    m_framesOfSheet.clear();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    SpriteFrame* frame = findSpriteFrame(name);
    if (frame == nullptr) {
        log("Sprite frame \"%s\" is not in any loaded sheet", name.c_str());
    }
    return frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const
{
    auto found = m_frames.find(name);
    return found != m_frames.end() ? found->second.get() : nullptr;
}

} // namespace engine
