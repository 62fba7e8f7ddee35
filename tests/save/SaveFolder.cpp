/*
 * Gives a test its own folder on disk with the game's process-wide singletons running over it. The
 * constructor points FileUtils at the folder before creating the profile and the save reader, and
 * the destructor destroys them in reverse. Tests reach the save file directly, without the game's
 * code, to put bytes there or read back what was saved. Two folders alive at once would share the
 * singletons and the writable path.
 */
#include "SaveFolder.h"

#include "support/SaveFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "engine/core/FileUtils.h"

using namespace Bramblewick;

SaveFolder::SaveFolder()
{
    engine::FileUtils::getInstance()->setWritablePath(m_path);
    MainCharacter::CreateSingleton();
    SaveGameLogic::CreateSingleton();
}

SaveFolder::~SaveFolder()
{
    SaveGameLogic::DestroySingleton();
    MainCharacter::DestroySingleton();
}

std::string SaveFolder::filePath() const
{
    return testsupport::SaveFileIn(m_path).string();
}

void SaveFolder::writeFile(const std::string& contents) const
{
    std::ofstream(filePath(), std::ios::binary) << contents;
}

std::string SaveFolder::readFile() const
{
    return read(std::filesystem::path(filePath()).filename().string());
}

std::string SaveFolder::read(const std::string& name) const
{
    // A file that cannot be opened also gives an empty string, so a missing file and an empty one
    // look the same here.
    std::ifstream in(m_path + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string SaveFolder::linkToSyncedFile(const std::string& contents) const
{
    const std::string synced = m_path + "synced/";
    std::filesystem::create_directory(synced);
    std::ofstream(synced + "profile.xml", std::ios::binary) << contents;
    // The relative target is resolved from the link's own folder. Creating the link throws if a
    // profile file is already there.
    std::filesystem::create_symlink("synced/profile.xml", filePath());
    return synced;
}

std::vector<std::string> SaveFolder::damagedFiles() const
{
    const std::string prefix = std::filesystem::path(filePath()).filename().string() + ".damaged-";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0)
            names.push_back(name);
    }
    // directory_iterator promises no order, so sorting makes two lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

bool SaveFolder::fileExists() const
{
    return std::filesystem::exists(filePath());
}

void SaveFolder::relaunch() const
{
    SaveGameLogic::DestroySingleton();
    MainCharacter::DestroySingleton();
    MainCharacter::CreateSingleton();
    SaveGameLogic::CreateSingleton();
    SaveGameLogic::Singleton()->InitData();
}
