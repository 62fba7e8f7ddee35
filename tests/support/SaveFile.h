#pragma once

// Free of GoogleTest, so that the fuzz targets can use it too.

#include "GameLogic/SaveGameLogic/SaveGameLogic.h"

#include <filesystem>

namespace testsupport {

/// Where the game keeps its profile when `folder` is its writable folder, for the times the engine's writable
/// path is not that folder (before a launch, after a shut-down, in another process). While the game runs,
/// `SaveGameLogic::FilePath()` says the same.
inline std::filesystem::path SaveFileIn(const std::filesystem::path& folder)
{
    return folder / std::filesystem::path(Bramblewick::SaveGameLogic::FilePath()).filename();
}

} // namespace testsupport
