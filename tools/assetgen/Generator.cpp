#include "Generator.h"

#include "Armature.h"
#include "Canvas.h"
#include "Plist.h"
#include "Shapes.h"
#include "SheetPacker.h"
#include "Sound.h"

#include <filesystem>
#include <set>
#include <stdexcept>

namespace assetgen {
namespace {

// The search-path folders of the resource root; the game finds files by bare name in any of them.
const char* const kFolders[] = {"Resources",    "Audio",   "Image", "Animation", "Config",
                                "Localization", "publish", "Font",  "SFX"};

} // namespace

Generator::Generator(const Catalogue& catalogue, std::string root) : m_catalogue(catalogue), m_root(std::move(root))
{}

std::string Generator::folder(const std::string& name) const
{
    return m_root + "/" + (name.empty() ? "Image" : name);
}

void Generator::run()
{
    for (const char* name : kFolders)
        std::filesystem::create_directories(m_root + "/" + name);
    checkUniqueFrameNames();
    unsigned soundSeed = 1;
    for (const Entry& entry : m_catalogue.entries) {
        switch (entry.kind) {
        case Kind::Picture:
            writePicture(entry);
            break;
        case Kind::SheetFrame:
            break; // drawn with its sheet
        case Kind::Strip:
            writeStrip(entry);
            break;
        case Kind::GlyphSheet:
            writeGlyphSheet(entry);
            break;
        case Kind::Armature:
            writeArmature(entry, folder(entry.folder));
            m_counts["armature"] += 1;
            break;
        case Kind::Particle:
            writeParticle(entry);
            break;
        case Kind::Sound:
            writeSound(entry, soundSeed++);
            break;
        }
    }
    writeSheets();
}

void Generator::checkUniqueFrameNames() const
{
    std::set<std::string> sheets;
    for (const SheetInfo& sheet : m_catalogue.sheets)
        sheets.insert(sheet.name);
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

void Generator::writePicture(const Entry& entry)
{
    Canvas canvas(entry.size.width, entry.size.height);
    paint(canvas, entry.look, 0, 0, entry.size.width, entry.size.height);
    canvas.savePng(folder(entry.folder) + "/" + entry.name);
    m_counts["picture"] += 1;
}

void Generator::writeStrip(const Entry& entry)
{
    Canvas canvas(entry.size.width, entry.size.height);
    const int frames = static_cast<int>(entry.framePositions.size());
    for (int i = 0; i < frames; ++i) {
        const Point& at = entry.framePositions[i];
        paint(canvas, entry.look, at.x, at.y, entry.cell.width, entry.cell.height, {}, i, frames);
    }
    canvas.savePng(folder(entry.folder) + "/" + entry.name);
    m_counts["strip"] += 1;
}

void Generator::writeGlyphSheet(const Entry& entry)
{
    Canvas canvas(entry.size.width, entry.size.height);
    for (size_t i = 0; i < entry.chars.size(); ++i) {
        Look glyph = entry.look;
        glyph.caption = std::string(1, entry.chars[i]);
        paint(canvas, glyph, double(i) * entry.cell.width, 0, entry.cell.width, entry.cell.height);
    }
    canvas.savePng(folder(entry.folder) + "/" + entry.name);
    m_counts["glyph-sheet"] += 1;
}

void Generator::writeParticle(const Entry& entry)
{
    Canvas canvas(entry.size.width, entry.size.height);
    paint(canvas, entry.look, 0, 0, entry.size.width, entry.size.height);
    canvas.savePng(folder(entry.folder) + "/" + entry.particle.texture);
    writeParticlePlist(folder(entry.folder) + "/" + entry.name, entry.particle.params, entry.particle.texture);
    m_counts["particle"] += 1;
}

void Generator::writeSound(const Entry& entry, unsigned seed)
{
    writeWav(folder(entry.folder) + "/" + entry.name, synthesize(entry.sound, seed));
    m_counts["sound"] += 1;
}

void Generator::writeSheets()
{
    for (const SheetInfo& sheet : m_catalogue.sheets) {
        std::vector<const Entry*> members;
        std::vector<Size> sizes;
        for (const Entry& entry : m_catalogue.entries) {
            if ((entry.kind == Kind::SheetFrame || entry.kind == Kind::Picture) && entry.sheet == sheet.name) {
                members.push_back(&entry);
                sizes.push_back(entry.size);
            }
        }
        PackedSheet packed = packFrames(sizes, sheet.maxWidth);
        Canvas canvas(packed.texture.width, packed.texture.height);
        std::vector<SheetFrame> frames;
        for (size_t i = 0; i < members.size(); ++i) {
            const Entry& e = *members[i];
            paint(canvas, e.look, packed.positions[i].x, packed.positions[i].y, e.size.width, e.size.height);
            frames.push_back(SheetFrame{e.name, packed.positions[i], e.size});
        }
        canvas.savePng(folder(sheet.folder) + "/" + sheet.texture);
        writeSheetPlist(folder(sheet.folder) + "/" + sheet.name, sheet.texture, packed.texture, frames);
        m_counts["sheet"] += 1;
        m_counts["sheet-frame"] += static_cast<int>(frames.size());
    }
}

} // namespace assetgen
