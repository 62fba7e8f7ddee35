#pragma once

// Where the test programs find the game's resources.

#include <string>
#include <vector>

namespace testsupport {

/// The source folder's resources over the generated ones, the source folder first.
std::vector<std::string> GameResourceRoots();

/// The engine finds files as the game does: in these roots, the first one winning, under the game's folders
/// (pictures, sounds, armatures...) in the order the game's resource manager sets them.
void UseGameResources(const std::vector<std::string>& roots = GameResourceRoots());

} // namespace testsupport
