/*
 * Turns one catalogue entry into a texture sheet of pose frames and a JSON file that lists each
 * animation's frames. Both writers build frame names with armatureFrameName and count from 0 to
 * `frames`, so the names in the description match those in the sheet; a change to one loop must be
 * made in the other.
 */
#include "Armature.h"

#include "SheetWriter.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace assetgen {

std::string armatureFrameName(const std::string& armature, const std::string& animation, int index)
{
    return armature + "_" + animation + "_" + std::to_string(index) + ".png";
}

void writeArmatureSheet(const Entry& entry, const std::string& folder, double scale)
{
    std::vector<SheetMember> members;
    for (const Animation& animation : entry.animations) {
        // Each member points at the entry's look instead of copying it, so the entry must outlive
        // the writeSheet call.
        for (int i = 0; i < animation.frames; ++i)
            members.push_back(SheetMember{armatureFrameName(entry.name, animation.name, i), entry.size, &entry.look,
                                          animation.pose, i, animation.frames});
    }
    writeSheet(members, scale, 4096, SheetFiles{folder, entry.sheetFile, entry.texture});
}

void writeArmatureDescription(const Entry& entry, const std::string& folder)
{
    nlohmann::json description;
    description["armature"] = entry.name;
    description["width"] = entry.size.width;
    description["height"] = entry.size.height;
    description["animations"] = nlohmann::json::array();
    for (const Animation& animation : entry.animations) {
        nlohmann::json item;
        item["name"] = animation.name;
        item["frameDuration"] = animation.frameDuration;
        item["loop"] = animation.loop;
        item["frames"] = nlohmann::json::array();
        for (int i = 0; i < animation.frames; ++i)
            item["frames"].push_back(armatureFrameName(entry.name, animation.name, i));
        description["animations"].push_back(item);
    }
    std::ofstream out(folder + "/" + entry.description);
    out << description.dump(2) << "\n";
    // A stream that failed to open stays failed through the writes, so one test here covers both
    // cases.
    if (!out)
        throw std::runtime_error("cannot write " + folder + "/" + entry.description);
}

} // namespace assetgen
