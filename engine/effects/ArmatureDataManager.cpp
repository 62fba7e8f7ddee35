/*
 * Keeps parsed armature descriptions ready for lookup by armature name. One map holds the
 * descriptions, the other remembers which armature name and plist each description file gave.
 * Adding a file writes both maps; removing one uses the second to find what to drop from the first
 * and from the sprite-frame cache.
 */
#include "engine/effects/ArmatureDataManager.h"

#include "engine/core/FileUtils.h"
#include "engine/core/LazyInstance.h"
#include "engine/core/Log.h"
#include "engine/nodes/SpriteFrameCache.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

bool readText(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    // An empty file still counts as read: the text is empty and the parse then rejects it.
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

} // namespace

ArmatureDataManager* ArmatureDataManager::getInstance()
{
    return LazyInstance<ArmatureDataManager>::get();
}

void ArmatureDataManager::destroyInstance()
{
    LazyInstance<ArmatureDataManager>::destroy();
}

void ArmatureDataManager::addArmatureFileInfo(const std::string& imagePath, const std::string& plistPath,
                                              const std::string& configFilePath)
{
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plistPath, imagePath);

    // The shortcut needs the same plist and a description still present under the recorded name;
    // otherwise the file is read and parsed again.
    auto registered = m_registrations.find(configFilePath);
    if (registered != m_registrations.end() && registered->second.plistPath == plistPath &&
        m_armatures.count(registered->second.armatureName) != 0) {
        return;
    }
    // Each failure from here on returns before either map is touched, so an earlier registration
    // of this file stays as it was.
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(configFilePath);
    std::string text;
    if (fullPath.empty()) {
        log("Cannot load armature description \"%s\": not found in the search paths", configFilePath.c_str());
        return;
    }
    if (!readText(fullPath, text)) {
        log("Cannot load armature description \"%s\": cannot be opened", configFilePath.c_str());
        return;
    }
    ArmatureData data;
    std::string error;
    if (!ArmatureData::parse(text, data, error)) {
        log("Cannot load armature description \"%s\": %s", configFilePath.c_str(), error.c_str());
        return;
    }
    auto previous = m_registrations.find(configFilePath);
    if (previous != m_registrations.end() && previous->second.armatureName != data.name) {
        m_armatures.erase(previous->second.armatureName);
    }
    m_registrations[configFilePath] = Registration{data.name, plistPath};
    const std::string name = data.name;
    // Files that give the same armature name share this one entry, and the last one loaded
    // replaces its content.
    m_armatures[name] = std::move(data);
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& configFilePath)
{
    auto found = m_registrations.find(configFilePath);
    if (found == m_registrations.end()) {
        return;
    }
    // Copied because the erase below invalidates the iterator, while both fields are still needed
    // after it.
    const Registration registration = found->second;
    m_registrations.erase(found);
    // Looks for another file with the same armature name: if two files both gave "cat", removing
    // one keeps the description for the other.
    bool nameStillRegistered = false;
    for (const auto& [file, other] : m_registrations) {
        nameStillRegistered = nameStillRegistered || other.armatureName == registration.armatureName;
    }
    if (!nameStillRegistered) {
        m_armatures.erase(registration.armatureName);
    }
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(registration.plistPath);
}

// The pointer leads into the map and stays valid until that entry is erased; registering the same
// name again changes the content behind it.
const ArmatureData* ArmatureDataManager::getArmatureData(const std::string& armatureName) const
{
    auto found = m_armatures.find(armatureName);
    return found != m_armatures.end() ? &found->second : nullptr;
}

} // namespace engine
