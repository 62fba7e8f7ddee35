#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Finds data files by bare name and knows the writable folder.
///
/// A name is looked up under each resource root (in order), in each search path (in
/// order); the first existing file wins, so an earlier root overrides a later one. Names and search paths must stay
/// inside the roots: an absolute name or one with a ".." part is refused (an absolute path is accepted only when it
/// already lies inside a root or the writable folder).
class FileUtils {
public:
    static FileUtils* getInstance();
    /// Back to the defaults: no roots, search path "" (the roots themselves), default writable folder.
    void reset();

    void setResourceRoots(const std::vector<std::string>& roots);
    void addResourceRoot(const std::string& root);

    /// Replaces the whole list; entries are relative to the roots.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    /// Denser pictures: under each root, `folder` (such as "1.5x" or "2x") holds copies of some files drawn at `scale`
    /// pixels a point, in the same search paths. A name is then looked up in a root's folder before the root
    /// itself, root by root, so a file of an earlier root still wins. An empty folder (the default) turns this off.
    void setDensityFolder(const std::string& folder, float scale);
    const std::string& getDensityFolder() const { return m_densityFolder; }
    /// Pixels a point of a file found here: the density folder's scale for a file inside one, else 1.
    float contentScaleOfPath(const std::string& fullPath) const;

    /// Full path of the first hit, or "" when there is none. Relative names are resolved once and remembered (hits
    /// and misses) until the roots or search paths change, a file is written, or purgeCachedEntries() is called.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    /// Forgets the resolved names (after files under the roots were added or removed behind the engine's back).
    void purgeCachedEntries() { m_fullPathCache.clear(); }
    /// Whole file as text ("" when missing).
    std::string getStringFromFile(const std::string& filename) const;
    /// Whole file as bytes (empty when missing).
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;

    /// The writable folder, ending with '/'; created on first use. By default
    /// $XDG_DATA_HOME/<folder>/ or ~/.local/share/<folder>/.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);
    /// Writes a file inside the writable folder; false when it cannot.
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;

private:
    FileUtils();
    static bool isSafeRelative(const std::string& path);
    bool isInsideAllowedFolder(const std::string& absolutePath) const;

    /// The folder of the default writable path, under the user's data folder.
    static constexpr const char* kDefaultFolderName = "pondlight";

    std::vector<std::string> m_roots;
    std::vector<std::string> m_searchPaths;
    std::string m_densityFolder; ///< with a trailing '/', or empty
    float m_densityScale = 1.0f;
    mutable std::string m_writablePath;
    mutable std::unordered_map<std::string, std::string> m_fullPathCache;
};

} // namespace engine
