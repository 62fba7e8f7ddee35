#pragma once

#include "engine/effects/ArmatureData.h"

#include <map>
#include <string>

namespace engine {

template <class T>
class LazyInstance;

/// The registered armature descriptions (".ExportJson") with their sheets, looked up by armature name.
class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();
    static void destroyInstance();

    /// Loads the sheet's frames (with its picture) into the sprite-frame cache and registers the description.
    /// Registering a registered description again only makes sure its frames are loaded (armatures register on every
    /// show). A missing or malformed description logs one line.
    void addArmatureFileInfo(const std::string& imagePath, const std::string& plistPath,
                             const std::string& configFilePath);
    /// Unregisters the description of this file and removes its sheet's frames.
    void removeArmatureFileInfo(const std::string& configFilePath);

    /// The description of this armature name, or null.
    const ArmatureData* getArmatureData(const std::string& armatureName) const;

private:
    ArmatureDataManager() = default;
    friend class LazyInstance<ArmatureDataManager>;

    struct Registration {
        std::string armatureName;
        std::string plistPath;
    };

    std::map<std::string, ArmatureData> m_armatures;     // by armature name
    std::map<std::string, Registration> m_registrations; // by description file
};

} // namespace engine
