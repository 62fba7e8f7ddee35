/*
 * Packs members into one texture, draws them and writes the picture with its description. Index i
 * means the same member in the sizes, the packed positions and the frames, so all three must keep
 * the input order.
 */
#include "SheetWriter.h"

#include "Canvas.h"
#include "Plist.h"
#include "Shapes.h"
#include "SheetPacker.h"

namespace assetgen {

void writeSheet(const std::vector<SheetMember>& members, double scale, int maxWidth, const SheetFiles& files)
{
    std::vector<Size> sizes;
    for (const SheetMember& member : members)
        sizes.push_back(Size{pixelsOf(member.size.width, scale), pixelsOf(member.size.height, scale)});
    const PackedSheet packed = packFrames(sizes, maxWidth);
    // Members sit on whole pixels, which at 1.5 are not always whole points: the canvas takes the texture's pixels.
    Canvas canvas(packed.texture, scale);
    std::vector<SheetFrame> frames;
    for (size_t i = 0; i < members.size(); ++i) {
        const SheetMember& m = members[i];
        const Point& at = packed.positions[i];
        // The packer answers in pixels but paint takes points, hence the division: x = 33 at scale
        // 1.5 is 22 points.
        paint(canvas, *m.look, double(at.x) / scale, double(at.y) / scale, m.size.width, m.size.height, m.pose, m.frame,
              m.frames);
        frames.push_back(SheetFrame{m.name, at, m.size.width * scale, m.size.height * scale});
    }
    canvas.savePng(files.folder + "/" + files.texture);
    writeSheetPlist(files.folder + "/" + files.plist, files.texture, packed.texture, frames);
}

} // namespace assetgen
