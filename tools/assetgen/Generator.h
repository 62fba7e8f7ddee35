// Generates every file of the catalogue into a resource root folder: the 1x set in the root, and the files
// whose content depends on pixel density again at 1.5x under `1.5x/` and at 2x under `2x/`, with the same
// folder and file names.
#pragma once

#include "Catalogue.h"

#include <map>
#include <string>

namespace assetgen {

class Generator {
public:
    Generator(const Catalogue& catalogue, std::string root);

    /// Writes everything; throws std::runtime_error on the first fault.
    void run();

    /// What the 1x set holds, by kind label ("picture", "sheet", "sound", ...).
    const std::map<std::string, int>& counts() const { return m_counts; }
    /// Files of each denser set, by its folder.
    const std::map<std::string, int>& denseFiles() const { return m_denseFiles; }

private:
    /// The pixels per point of a set of pictures and the root its folders are in.
    struct Density {
        double scale;
        std::string root;
        std::string name; // the set's folder; empty for the 1x set
    };

    std::string folder(const Density& density, const std::string& name) const;
    void checkUniqueFrameNames() const;
    /// Sounds and the descriptions whose sizes are in points: one copy, in the 1x set, serves every density.
    void writeDensityFreeFiles();
    void writeSound(const Entry& entry, unsigned seed);
    /// Every picture, sheet and texture at the density's scale.
    void writePictures(const Density& density);
    void writePicture(const Entry& entry, const Density& density);
    void writeStrip(const Entry& entry, const Density& density);
    void writeGlyphSheet(const Entry& entry, const Density& density);
    void writeSheets(const Density& density);
    /// Counts one `kind` in the 1x set, or its `files` in a denser set.
    void count(const Density& density, const char* kind, int files);

    const Catalogue& m_catalogue;
    std::string m_root;
    std::map<std::string, int> m_counts;
    std::map<std::string, int> m_denseFiles;
};

} // namespace assetgen
