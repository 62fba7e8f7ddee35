#pragma once

// Where the test programs find the game's resources.

#include <string>
#include <vector>

namespace testsupport {

/// The source folder's resources over the generated ones, the source folder first.
std::vector<std::string> GameResourceRoots();

} // namespace testsupport
