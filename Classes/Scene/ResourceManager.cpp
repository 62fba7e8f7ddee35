/*
 * Keeps one shared object whose init hands the engine a list of folders to search, so that other
 * code can open data files by name alone. Creating the object does not set the paths: the caller
 * has to run init before the first file is looked up by its bare name.
 */
#include "Scene/ResourceManager.h"

#include <vector>

#include "engine/core/FileUtils.h"
#include "engine/core/RefPtr.h"

namespace Bramblewick {

namespace {
engine::RefPtr<ResourceManager> s_resourceManagerInstance;
}

const std::string ResourceManager::Root = "Resources/";
const std::string ResourceManager::Audio = "Audio";
const std::string ResourceManager::Image = "Image";
const std::string ResourceManager::Animation = "Animation";
const std::string ResourceManager::Config = "Config";
const std::string ResourceManager::Localization = "Localization";
const std::string ResourceManager::Layout = "publish";
const std::string ResourceManager::Font = "Font";
const std::string ResourceManager::SFX = "SFX";

ResourceManager* ResourceManager::sharedInstance()
{
    // adopt takes over the reference that new gives, so dropping the pointer in purgeInstance can
    // free the object.
    if (!s_resourceManagerInstance)
        s_resourceManagerInstance = engine::RefPtr<ResourceManager>::adopt(new ResourceManager());
    return s_resourceManagerInstance.get();
}

void ResourceManager::purgeInstance()
{
    // The engine's search paths stay as they were; the next sharedInstance call makes a new
    // object.
    s_resourceManagerInstance = nullptr;
}

bool ResourceManager::init()
{
    const std::vector<std::string> searchPaths{
        Root,
        getResourceRelativePath(Audio),
        getResourceRelativePath(Image),
        getResourceRelativePath(Animation),
        getResourceRelativePath(Config),
        getResourceRelativePath(Localization),
        getResourceRelativePath(Layout),
        getResourceRelativePath(Font),
        getResourceRelativePath(SFX),
    };
    engine::FileUtils::getInstance()->setSearchPaths(searchPaths);
    return true;
}

std::string ResourceManager::getResourceRelativePath(const std::string& name) const
{
    // The folder's name is its path, with no root put in front.
    return name;
}

} // namespace Bramblewick
