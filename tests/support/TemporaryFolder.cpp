/*
 * Creates a uniquely named folder on construction and deletes it on destruction.
 */
#include "TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace testsupport {

TemporaryFolder::TemporaryFolder(const std::string& name)
{
    std::string pattern = (std::filesystem::temp_directory_path() / ("pondlight-" + name + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder from " + pattern);
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // Takes the error instead of an exception, which must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace testsupport
