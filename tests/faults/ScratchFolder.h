#pragma once

#include "support/TemporaryFolder.h"

#include <string>

namespace Faults {

/// A fresh temporary folder, removed with everything in it when the object goes.
class ScratchFolder {
public:
    /// Ends with '/'.
    const std::string& path() const { return m_path; }
    std::string profilePath() const;
    /// The folder's file names, sorted.
    std::string listing() const;

private:
    testsupport::TemporaryFolder m_folder{"faults"};
    std::string m_path = m_folder.slashed();
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& contents);

} // namespace Faults
