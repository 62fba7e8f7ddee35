#include "ResourceRoots.h"

namespace testsupport {

std::vector<std::string> GameResourceRoots()
{
    return {std::string(PONDLIGHT_SOURCE_DIR) + "/Resources", PONDLIGHT_RESOURCE_DIR};
}

} // namespace testsupport
