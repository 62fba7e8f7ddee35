/*
 * Gives the fault tests their file access: a sorted folder listing as one string, and whole files
 * read or written byte for byte.
 */
#include "ScratchFolder.h"

#include "support/SaveFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace Faults {

std::string ScratchFolder::profilePath() const
{
    return testsupport::SaveFileIn(m_path).string();
}

std::string ScratchFolder::listing() const
{
    std::vector<std::string> names;
    // The iterator's order is unspecified, so the names are sorted before joining. Each is
    // followed by a space: a lone "a-file" gives "a-file ", an empty folder "".
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names)
        text += name + " ";
    return text;
}

std::string ReadFile(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, just like an empty one.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& contents)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

} // namespace Faults
