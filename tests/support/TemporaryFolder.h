#pragma once

// Free of GoogleTest, so that the fuzz targets can use it too.

#include <filesystem>
#include <string>

namespace testsupport {

/// A fresh folder of its own under the system's temporary directory, removed with everything in it when the
/// object goes.
class TemporaryFolder {
public:
    /// `name` goes into the folder's name, to tell whose folder a leftover one was.
    explicit TemporaryFolder(const std::string& name = "test");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    /// The path ending with '/', as the engine's writable path is given.
    std::string slashed() const { return m_path.string() + "/"; }

private:
    std::filesystem::path m_path;
};

} // namespace testsupport
