#include "SheetWriter.h"

#include "Canvas.h"
#include "Plist.h"
#include "Shapes.h"
#include "SheetPacker.h"

#include <stdexcept>

namespace assetgen {

void writeSheet(const std::vector<SheetMember>& members, int scale, int maxWidth, const SheetFiles& files)
{
    std::vector<Size> sizes;
    for (const SheetMember& member : members)
        sizes.push_back(Size{member.size.width * scale, member.size.height * scale});
    const PackedSheet packed = packFrames(sizes, maxWidth);
    // The canvas takes points; packing rounds the texture to a multiple of 4 pixels, a whole number of points at
    // the scales written.
    if (packed.texture.width % scale != 0 || packed.texture.height % scale != 0)
        throw std::runtime_error(files.texture + " is not a whole number of points at scale " + std::to_string(scale));
    Canvas canvas(packed.texture.width / scale, packed.texture.height / scale, scale);
    std::vector<SheetFrame> frames;
    for (size_t i = 0; i < members.size(); ++i) {
        const SheetMember& m = members[i];
        const Point& at = packed.positions[i];
        paint(canvas, *m.look, double(at.x) / scale, double(at.y) / scale, m.size.width, m.size.height, m.pose, m.frame,
              m.frames);
        frames.push_back(SheetFrame{m.name, at, sizes[i]});
    }
    canvas.savePng(files.folder + "/" + files.texture);
    writeSheetPlist(files.folder + "/" + files.plist, files.texture, packed.texture, frames);
}

} // namespace assetgen
