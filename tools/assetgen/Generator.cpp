/*
 * Turns the catalogue into files: sounds and point-sized descriptions once, then pictures, sheets
 * and textures at scales 1, 1.5 and 2. run() drives it and checks the frame names first, so that a
 * clash stops it before any file is written. The writers walk the catalogue's entries and pick by
 * kind, while a Density says how many pixels a point gets and which root the folders go under. An
 * empty Density name marks the 1x set, and the tallies rely on that.
 */
#include "Generator.h"

#include "Armature.h"
#include "Canvas.h"
#include "Plist.h"
#include "Shapes.h"
#include "SheetWriter.h"
#include "Sound.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace assetgen {
namespace {

// The search-path folders of the resource root; the game finds files by bare name in any of them.
const char* const kFolders[] = {"Resources",    "Audio",   "Image", "Animation", "Config",
                                "Localization", "publish", "Font",  "SFX"};

} // namespace

// Keeps a reference to the catalogue, which must outlive the generator.
Generator::Generator(const Catalogue& catalogue, std::string root) : m_catalogue(catalogue), m_root(std::move(root))
{}

// Creates the folder on the way, so callers can write into the returned path at once. An empty
// name means Image: with the root out/2x it gives out/2x/Image. An existing folder is no error.
std::string Generator::folder(const Density& density, const std::string& name) const
{
    const std::string path = density.root + "/" + (name.empty() ? "Image" : name);
    std::filesystem::create_directories(path);
    return path;
}

void Generator::run()
{
    // Made in the 1x root even if nothing goes into them; the denser roots get their folders
    // through folder(), as files need them.
    for (const char* name : kFolders)
        std::filesystem::create_directories(m_root + "/" + name);
    checkUniqueFrameNames();
    writeDensityFreeFiles();
    writePictures(Density{1, m_root, ""});
    // The sets the engine picks from (engine/core/PictureSets.h).
    writePictures(Density{1.5, m_root + "/1.5x", "1.5x"});
    writePictures(Density{2, m_root + "/2x", "2x"});
}

void Generator::checkUniqueFrameNames() const
{
    std::set<std::string> sheets;
    for (const SheetInfo& sheet : m_catalogue.sheets)
        sheets.insert(sheet.name);
    // Sheet members and armature frames share this one set, so a clash between the two kinds is
    // caught as well as one within a kind.
    std::set<std::string> frames;
    auto add = [&](const std::string& name) {
        if (!frames.insert(name).second)
            throw std::runtime_error("frame name used twice: " + name);
    };
    for (const Entry& entry : m_catalogue.entries) {
        if ((entry.kind == Kind::SheetFrame || entry.kind == Kind::Picture) && !entry.sheet.empty()) {
            if (!sheets.count(entry.sheet))
                throw std::runtime_error(entry.name + " names an unknown sheet " + entry.sheet);
            add(entry.name);
        }
        if (entry.kind == Kind::Armature) {
            for (const Animation& animation : entry.animations) {
                for (int i = 0; i < animation.frames; ++i)
                    add(armatureFrameName(entry.name, animation.name, i));
            }
        }
    }
}

void Generator::writeDensityFreeFiles()
{
    const Density points{1, m_root, ""};
    // Moves on only at a sound, so the first gets 1 and the second 2, whatever lies between. A
    // sound inserted before others shifts the seeds of those after it.
    unsigned soundSeed = 1;
    for (const Entry& entry : m_catalogue.entries) {
        // Only the description is written here; the armature's sheet and the particle's texture
        // depend on density and come from writePictures().
        if (entry.kind == Kind::Armature)
            writeArmatureDescription(entry, folder(points, entry.folder));
        else if (entry.kind == Kind::Particle)
            writeParticlePlist(folder(points, entry.folder) + "/" + entry.name, entry.particle.params,
                               entry.particle.texture);
        else if (entry.kind == Kind::Sound)
            writeSound(entry, soundSeed++);
    }
}

void Generator::writeSound(const Entry& entry, unsigned seed)
{
    // The qualifier is needed: inside the class the bare name finds this method, which hides the
    // free function.
    assetgen::writeSound(folder(Density{1, m_root, ""}, entry.folder) + "/" + entry.name, entry.sound, seed);
    m_counts["sound"] += 1;
}

void Generator::writePictures(const Density& density)
{
    // The sheets first: they are the largest pictures, whose encoding should overlap the drawing of the rest.
    writeSheets(density);
    for (const Entry& entry : m_catalogue.entries) {
        switch (entry.kind) {
        case Kind::Picture:
            writePicture(entry, density);
            break;
        case Kind::SheetFrame:
            break; // drawn with its sheet
        case Kind::Strip:
            writeStrip(entry, density);
            break;
        case Kind::GlyphSheet:
            writeGlyphSheet(entry, density);
            break;
        case Kind::Armature:
            writeArmatureSheet(entry, folder(density, entry.folder), density.scale);
            count(density, "armature", 2);
            break;
        case Kind::Particle: {
            // The effect's sizes are in points; only its texture has pixels.
            Canvas canvas(entry.size.width, entry.size.height, density.scale);
            paint(canvas, entry.look, 0, 0, entry.size.width, entry.size.height);
            canvas.savePng(folder(density, entry.folder) + "/" + entry.particle.texture);
            count(density, "particle", 1);
            break;
        }
        case Kind::Sound:
            break;
        }
    }
}

void Generator::writePicture(const Entry& entry, const Density& density)
{
    Canvas canvas(entry.size.width, entry.size.height, density.scale);
    paint(canvas, entry.look, 0, 0, entry.size.width, entry.size.height);
    canvas.savePng(folder(density, entry.folder) + "/" + entry.name);
    count(density, "picture", 1);
}

void Generator::writeStrip(const Entry& entry, const Density& density)
{
    Canvas canvas(entry.size.width, entry.size.height, density.scale);
    const int frames = static_cast<int>(entry.framePositions.size());
    for (int i = 0; i < frames; ++i) {
        const Point& at = entry.framePositions[i];
        paint(canvas, entry.look, at.x, at.y, entry.cell.width, entry.cell.height, {}, i, frames);
    }
    canvas.savePng(folder(density, entry.folder) + "/" + entry.name);
    count(density, "strip", 1);
}

void Generator::writeGlyphSheet(const Entry& entry, const Density& density)
{
    // Each cell starts on a whole pixel, its size rounded up, as engine::LabelAtlas cuts them.
    const int cellWidth = pixelsOf(entry.cell.width, density.scale);
    const int cellHeight = pixelsOf(entry.cell.height, density.scale);
    // Whole cells only: a width of 100 with cells of 30 gives 3 columns. The max prevents a
    // division by zero.
    const int columns = entry.size.width / std::max(1, entry.cell.width);
    const int rows = entry.size.height / std::max(1, entry.cell.height);
    Canvas canvas(Size{columns * cellWidth, rows * cellHeight}, density.scale);
    for (size_t i = 0; i < entry.chars.size(); ++i) {
        Look glyph = entry.look;
        glyph.caption = std::string(1, entry.chars[i]);
        // paint() takes points, so the pixel offset is divided by the scale. A 7-point cell at
        // 1.5x is 11 pixels wide, so glyph 3 starts at 33 / 1.5 = 22 points, not 21, and its edge
        // stays on a whole pixel.
        paint(canvas, glyph, double(i) * cellWidth / density.scale, 0, entry.cell.width, entry.cell.height);
    }
    canvas.savePng(folder(density, entry.folder) + "/" + entry.name);
    count(density, "glyph-sheet", 1);
}

void Generator::writeSheets(const Density& density)
{
    for (const SheetInfo& sheet : m_catalogue.sheets) {
        std::vector<SheetMember> members;
        for (const Entry& entry : m_catalogue.entries) {
            if ((entry.kind == Kind::SheetFrame || entry.kind == Kind::Picture) && entry.sheet == sheet.name)
                members.push_back(SheetMember{entry.name, entry.size, &entry.look, {}, 0, 1});
        }
        // The width limit grows with the scale and loses any fraction: 1023 at 1.5x gives 1534.
        writeSheet(members, density.scale, static_cast<int>(sheet.maxWidth * density.scale),
                   SheetFiles{folder(density, sheet.folder), sheet.name, sheet.texture});
        count(density, "sheet", 2);
        if (density.name.empty())
            m_counts["sheet-frame"] += static_cast<int>(members.size());
    }
}

// The two tallies have different units: a sheet adds 1 to the 1x set's sheet count, but 2 files to
// the total of a denser set.
void Generator::count(const Density& density, const char* kind, int files)
{
    if (density.name.empty())
        m_counts[kind] += 1;
    else
        m_denseFiles[density.name] += files;
}

} // namespace assetgen
