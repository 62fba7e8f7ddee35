#pragma once

#include <string>

namespace Faults {

/// A fresh temporary folder, removed with everything in it when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// Ends with '/'.
    const std::string& path() const { return m_path; }
    std::string profilePath() const { return m_path + "mainCharacter.xml"; }
    /// The folder's file names, sorted.
    std::string listing() const;

private:
    std::string m_path;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& contents);

} // namespace Faults
