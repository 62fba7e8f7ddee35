/*
 * Resolves resource names to full paths and reads or writes whole files. A lookup goes through the
 * roots, then the density folder and the plain root, then the search paths, and keeps its answer
 * in m_fullPathCache. Changing the roots, search paths or density folder must therefore empty that
 * cache. Folders are stored with a trailing slash, so paths are built by plain concatenation. Even
 * const lookups change the cache without a lock, so calls from several threads need ordering
 * outside.
 */
#include "engine/core/FileUtils.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {

namespace {

// An empty path stays empty, because a lone "/" would name the root of the file system.
std::string withSlash(std::string path)
{
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

bool isRegularFile(const fs::path& p)
{
    // With the error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    // Never deleted, so destructors of static objects can still use it at exit.
    static FileUtils* utils = new FileUtils();
    return utils;
}

FileUtils::FileUtils()
{
    reset();
}

void FileUtils::reset()
{
    m_roots.clear();
    // The one empty entry matters: with no search path at all, the innermost loop of
    // fullPathForFilename never runs and every relative name misses.
    m_searchPaths = {""};
    m_densityFolder.clear();
    m_densityScale = 1.0f;
    m_writablePath.clear();
    m_fullPathCache.clear();
}

void FileUtils::setResourceRoots(const std::vector<std::string>& roots)
{
    m_fullPathCache.clear();
    m_roots.clear();
    for (const auto& root : roots)
        addResourceRoot(root);
}

void FileUtils::addResourceRoot(const std::string& root)
{
    // An empty root is skipped, as names under it would resolve against the current working
    // directory.
    if (!root.empty())
        m_roots.push_back(withSlash(root));
    m_fullPathCache.clear();
}

bool FileUtils::isSafeRelative(const std::string& path)
{
    if (!path.empty() && path.front() == '/')
        return false;
    // Whole path parts are compared: "a..b/c" passes, while "a/../b" is refused although it would
    // stay inside.
    for (const auto& part : fs::path(path))
        if (part == "..")
            return false;
    return true;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    m_fullPathCache.clear();
    m_searchPaths.clear();
    for (const auto& path : paths)
        addSearchPath(path);
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    if (!isSafeRelative(path)) {
        log("FileUtils: search path \"%s\" leaves the resource roots; ignored", path.c_str());
        return;
    }
    std::string entry = path.empty() ? path : withSlash(path);
    m_fullPathCache.clear();
    if (front)
        m_searchPaths.insert(m_searchPaths.begin(), entry);
    else
        m_searchPaths.push_back(entry);
}

void FileUtils::setDensityFolder(const std::string& folder, float scale)
{
    // Written as !(scale > 0) so that NaN is refused too; scale <= 0 would let it through.
    if (!isSafeRelative(folder) || !(scale > 0.0f)) {
        log("FileUtils: density folder \"%s\" at scale %g refused", folder.c_str(), scale);
        return;
    }
    m_densityFolder = folder.empty() ? folder : withSlash(folder);
    m_densityScale = folder.empty() ? 1.0f : scale;
    m_fullPathCache.clear();
}

float FileUtils::contentScaleOfPath(const std::string& fullPath) const
{
    if (m_densityFolder.empty())
        return 1.0f;
    for (const auto& root : m_roots) {
        // The stored trailing slash keeps similar names apart: with root "/data/" and folder
        // "2x/", "/data/2x/hero.png" matches but "/data/2xl/hero.png" does not.
        const std::string folder = root + m_densityFolder;
        if (fullPath.compare(0, folder.size(), folder) == 0)
            return m_densityScale;
    }
    return 1.0f;
}

bool FileUtils::isInsideAllowedFolder(const std::string& absolutePath) const
{
    std::error_code ec;
    // Resolves symbolic links and ".." parts first, so real locations are compared; a part that
    // does not exist yet is allowed.
    fs::path target = fs::weakly_canonical(absolutePath, ec);
    if (ec)
        return false;
    std::vector<std::string> folders = m_roots;
    // Empty until getWritablePath or setWritablePath has filled it; up to then only the roots
    // count.
    if (!m_writablePath.empty())
        folders.push_back(m_writablePath);
    for (const auto& folder : folders) {
        fs::path base = fs::weakly_canonical(fs::absolute(folder, ec), ec);
        if (ec)
            continue;
        // A target inside the base gives something like "img/a.png", one outside starts with "..":
        // "/data2/x" seen from "/data" is "../data2/x". A plain prefix test would confuse those
        // two folders.
        auto rel = target.lexically_relative(base);
        if (!rel.empty() && *rel.begin() != "..")
            return true;
    }
    return false;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty())
        return {};
    if (filename.front() == '/') {
        if (isInsideAllowedFolder(filename) && isRegularFile(filename))
            return filename;
        return {};
    }
    if (auto cached = m_fullPathCache.find(filename); cached != m_fullPathCache.end())
        return cached->second;
    std::string found;
    if (isSafeRelative(filename)) {
        // Roots outside: a file under an earlier root overrides one of the same name under a later root. Within
        // a root, its denser copy first.
        for (const auto& root : m_roots) {
            // With roots A/ and B/ and density folder 2x/, "hero.png" is tried as A/2x/hero.png,
            // A/hero.png, B/2x/hero.png, B/hero.png, each step going through all search paths.
            for (const std::string& density : {m_densityFolder, std::string()}) {
                for (const auto& path : m_searchPaths) {
                    std::string candidate = root + density + path + filename;
                    if (isRegularFile(candidate)) {
                        found = std::move(candidate);
                        break;
                    }
                }
                // Without a density folder both passes would look in the same places, so the
                // second is skipped.
                if (!found.empty() || m_densityFolder.empty())
                    break;
            }
            if (!found.empty())
                break;
        }
    }
    // Misses are stored as "", and so are refused names; a file that appears later stays unseen
    // until the cache is emptied.
    m_fullPathCache.emplace(filename, found);
    return found;
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    return !fullPathForFilename(filename).empty();
}

std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    std::string path = fullPathForFilename(filename);
    if (path.empty())
        return {};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    // An empty file yields "", just like a missing one, so callers that must tell them apart need
    // isFileExist.
    out << in.rdbuf();
    return out.str();
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const
{
    std::string path = fullPathForFilename(filename);
    if (path.empty())
        return {};
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators deliver raw bytes; istream_iterator would skip white space and
    // damage binary data.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FileUtils::getWritablePath() const
{
    if (m_writablePath.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        std::string base;
        // A relative XDG_DATA_HOME is ignored and HOME is tried next. The choice is made once and
        // kept in m_writablePath.
        if (xdg && *xdg == '/')
            base = xdg;
        else if (home && *home)
            base = std::string(home) + "/.local/share";
        else
            base = fs::temp_directory_path().string();
        m_writablePath = withSlash(withSlash(base) + kDefaultFolderName);
    }
    std::error_code ec;
    // Runs on every call, so a folder deleted meanwhile comes back. A failure is only logged, and
    // the path is returned all the same.
    fs::create_directories(m_writablePath, ec);
    if (ec)
        log("FileUtils: cannot create the writable folder %s: %s", m_writablePath.c_str(), ec.message().c_str());
    return m_writablePath;
}

void FileUtils::setWritablePath(const std::string& path)
{
    // An empty path makes the next getWritablePath work out the default again.
    m_writablePath = path.empty() ? path : withSlash(path);
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const
{
    std::string folder = getWritablePath();
    std::error_code ec1, ec2;
    fs::path target = fs::weakly_canonical(fullPath, ec1);
    fs::path base = fs::weakly_canonical(folder, ec2);
    auto rel = target.lexically_relative(base);
    if (ec1 || ec2 || rel.empty() || *rel.begin() == "..") {
        log("FileUtils: %s is outside the writable folder; not written", fullPath.c_str());
        return false;
    }
    // The new file may be one a name resolved to nothing before.
    m_fullPathCache.clear();
    // Replaces existing contents. Missing subfolders are not created, so a path into one fails to
    // open and the result is false.
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    out << data;
    return static_cast<bool>(out);
}

} // namespace engine
