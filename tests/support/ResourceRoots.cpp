/*
 * Builds the list of resource roots from two build-time paths and points the engine's file lookup
 * at a given list, along with the folder names to search.
 */
#include "ResourceRoots.h"

#include "engine/core/FileUtils.h"

namespace testsupport {

std::vector<std::string> GameResourceRoots()
{
    return {std::string(PONDLIGHT_SOURCE_DIR) + "/Resources", PONDLIGHT_RESOURCE_DIR};
}

void UseGameResources(const std::vector<std::string>& roots)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoots(roots);
    files->setSearchPaths(
        {"Resources", "Audio", "Image", "Animation", "Config", "Localization", "publish", "Font", "SFX"});
}

} // namespace testsupport
