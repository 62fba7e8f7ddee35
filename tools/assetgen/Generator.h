// Generates every file of the catalogue into a resource root folder.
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

    /// Files written, by kind label ("picture", "sheet", "sound", ...).
    const std::map<std::string, int>& counts() const { return m_counts; }

private:
    std::string folder(const std::string& name) const;
    void checkUniqueFrameNames() const;
    void writePicture(const Entry& entry);
    void writeStrip(const Entry& entry);
    void writeGlyphSheet(const Entry& entry);
    void writeParticle(const Entry& entry);
    void writeSound(const Entry& entry, unsigned seed);
    void writeSheets();

    const Catalogue& m_catalogue;
    std::string m_root;
    std::map<std::string, int> m_counts;
};

} // namespace assetgen
