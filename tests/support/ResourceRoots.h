#pragma once

// Where a test program finds the game's resources: the source folder's over the generated ones. Only the test
// programs know the folders; the support library takes the roots from them.

#include <string>
#include <vector>

#ifdef PONDLIGHT_SOURCE_DIR
namespace testsupport {

inline std::vector<std::string> GameResourceRoots() {
    return {std::string(PONDLIGHT_SOURCE_DIR) + "/Resources", PONDLIGHT_RESOURCE_DIR};
}

} // namespace testsupport
#endif
