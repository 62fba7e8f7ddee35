#include "SaveFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "engine/core/FileUtils.h"

using namespace Bramblewick;

SaveFolder::SaveFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "pondlight-save-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern + "/";
    engine::FileUtils::getInstance()->setWritablePath(m_path);
    MainCharacter::CreateSingleton();
    SaveGameLogic::CreateSingleton();
}

SaveFolder::~SaveFolder()
{
    SaveGameLogic::DestroySingleton();
    MainCharacter::DestroySingleton();
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void SaveFolder::writeFile(const std::string& contents) const
{
    std::ofstream(filePath(), std::ios::binary) << contents;
}

std::string SaveFolder::readFile() const
{
    std::ifstream in(filePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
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
