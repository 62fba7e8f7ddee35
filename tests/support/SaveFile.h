#pragma once

// Free of GoogleTest, so that the fuzz targets can use it too.

#include "GameLogic/SaveGameLogic/SaveGameLogic.h"

#include <filesystem>

#include <tinyxml2.h>

namespace testsupport {

/// Where the game keeps its profile when `folder` is its writable folder, for the times the engine's writable
/// path is not that folder (before a launch, after a shut-down, in another process). While the game runs,
/// `SaveGameLogic::FilePath()` says the same.
inline std::filesystem::path SaveFileIn(const std::filesystem::path& folder)
{
    return folder / std::filesystem::path(Bramblewick::SaveGameLogic::FilePath()).filename();
}

/// The best score the profile file holds; -1 when there is no file to read or no score in it.
inline int SavedBestScore(const std::filesystem::path& file)
{
    tinyxml2::XMLDocument document;
    if (document.LoadFile(file.string().c_str()) != tinyxml2::XML_SUCCESS)
        return -1;
    const tinyxml2::XMLElement* root = document.FirstChildElement("MainCharacter");
    return root ? root->IntAttribute("bestScore", -1) : -1;
}

} // namespace testsupport
