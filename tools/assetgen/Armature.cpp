#include "Armature.h"

#include "Canvas.h"
#include "Plist.h"
#include "Shapes.h"
#include "SheetPacker.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace assetgen {

std::string armatureFrameName(const std::string& armature, const std::string& animation, int index)
{
    return armature + "_" + animation + "_" + std::to_string(index) + ".png";
}

std::vector<std::string> writeArmature(const Entry& entry, const std::string& folder)
{
    struct Pose {
        const Animation* animation;
        int index;
    };
    std::vector<Pose> poses;
    std::vector<Size> sizes;
    for (const Animation& animation : entry.animations) {
        for (int i = 0; i < animation.frames; ++i) {
            poses.push_back(Pose{&animation, i});
            sizes.push_back(entry.size);
        }
    }
    PackedSheet packed = packFrames(sizes, 4096);
    Canvas canvas(packed.texture.width, packed.texture.height);
    std::vector<SheetFrame> frames;
    std::vector<std::string> names;
    for (size_t i = 0; i < poses.size(); ++i) {
        const Pose& pose = poses[i];
        const Point& at = packed.positions[i];
        paint(canvas, entry.look, at.x, at.y, entry.size.width, entry.size.height, pose.animation->pose, pose.index,
              pose.animation->frames);
        std::string name = armatureFrameName(entry.name, pose.animation->name, pose.index);
        frames.push_back(SheetFrame{name, at, entry.size});
        names.push_back(name);
    }
    canvas.savePng(folder + "/" + entry.texture);
    writeSheetPlist(folder + "/" + entry.sheetFile, entry.texture, packed.texture, frames);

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
    if (!out)
        throw std::runtime_error("cannot write " + folder + "/" + entry.description);
    return names;
}

} // namespace assetgen
