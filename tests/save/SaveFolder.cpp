#include "SaveFolder.h"

#include "support/SaveFile.h"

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
