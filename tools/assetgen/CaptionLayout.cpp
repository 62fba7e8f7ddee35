/*
 * Works out where a look's words and wheel costumes go, and draws nothing itself. A plain caption
 * starts from the catalogue's box or its shape's usual place; the keep-free boxes are then cut out
 * of it, and it moves elsewhere if too little is left. The wheel instead tries a fixed series of
 * places on each segment and takes the first clear one. Costume names have set lines on a plate
 * and do not move for keep-free boxes. The functions share no state, so they can be called in any
 * order.
 */
#include "CaptionLayout.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

/// Where each shape puts its caption before anything is kept free (fractions of the picture unless noted).
Box shapeCaptionArea(const Look& look, double w, double h)
{
    const std::string& shape = look.shape;
    const double m = std::min(w, h);
    auto centred = [&](double cx, double cy, double bw, double bh) { return Box{cx - bw / 2, cy - bh / 2, bw, bh}; };
    if (shape == "button")
        return Box{0.1 * w, 0.2 * h, 0.8 * w, 0.5 * h};
    if (shape == "round-button") {
        const double r = m / 2 - 1;
        return centred(w / 2, h / 2, r * 1.4, r * 0.7);
    }
    if (shape == "panel") {
        // b is 2.5% of the shorter side but at least 1. In a 400 x 300 panel it is 7.5, so the
        // caption is centred at y = 15 + 27 = 42 and measures 320 x 33.
        const double b = std::max(1.0, m * 0.025);
        return centred(w / 2, b * 2 + h * 0.09, w * 0.8, h * 0.11);
    }
    if (shape == "card")
        return centred(w / 2, h * 0.93, w * 0.6, h * 0.05);
    if (shape == "caption")
        return Box{0.04 * w, 0.12 * h, 0.92 * w, 0.76 * h};
    if (shape == "badge")
        return centred(w / 2, h / 2, w * 0.7, h * 0.55);
    if (shape == "ribbon")
        return centred(w / 2, h / 2, w * 0.6, h * 0.55);
    if (shape == "tab")
        return centred(w / 2, h / 2, w * 0.85, h * 0.45);
    if (shape == "open-book")
        return centred(w / 2, h * 0.025, w * 0.5, h * 0.03);
    if (shape == "page")
        return centred(w / 2, h * 0.82, w * 0.85, h * 0.1);
    if (shape == "portrait") {
        const double r = m * 0.42;
        return centred(w / 2, h * 0.42, r, r * 0.8);
    }
    if (shape == "figure") {
        // The offsets are in units of a 300 x 436 design, scaled by the tighter side. At exactly
        // that size s is 1 and the box is 120 x 36 around (150, 238).
        const double s = std::min(w / 300.0, h / 436.0);
        return centred(w / 2, h - 8 * s - 190 * s, 120 * s, 36 * s);
    }
    if (shape == "heron") {
        const double s = std::min(w / 240.0, h / 280.0);
        return centred(w / 2 + 5 * s, 165 * s, 90 * s, 30 * s);
    }
    if (shape == "token") {
        const double r = m * 0.45;
        return centred(w / 2, h / 2, r * 1.2, r * 1.1);
    }
    // size() counts bytes. A longer caption on a heart falls through to the empty box at the end.
    if (shape == "heart" && look.caption.size() <= 2)
        return centred(w / 2, h / 2, m * 0.36, m * 0.36);
    if (shape == "sky")
        return centred(w / 2, h * 0.06, w * 0.3, h * 0.04);
    // A shape without a place of its own gives an empty box, which clearOf hands back untouched
    // and captionAreas leaves out.
    return Box{};
}

/// How much of the wanted box's scale a piece offers (text shrinks with the tighter of its two sides).
double scaleOffered(const Box& piece, const Box& wanted)
{
    // Returning 0 here also keeps the divisions below from meeting a zero width or height.
    if (piece.empty() || wanted.empty())
        return 0;
    return std::min(piece.w / wanted.w, piece.h / wanted.h);
}

std::vector<Box> freePieces(const Box& start, const std::vector<Box>& keepFree)
{
    // Starts with the whole box and cuts one keep-free box after another out of every piece so
    // far. The result is empty when nothing usable is left.
    std::vector<Box> pieces{start};
    for (const Box& k : keepFree) {
        std::vector<Box> next;
        for (const Box& p : pieces) {
            if (!p.intersects(k)) {
                next.push_back(p);
                continue;
            }
            // Left and right strips keep the piece's full height, upper and lower ones its full
            // width, so they overlap at the corners. That is fine because only one piece is chosen
            // in the end. Cutting (40, 5, 20, 10) out of (0, 0, 100, 20) leaves two pieces of 40 x
            // 20 and two of 100 x 5.
            const Box sides[] = {Box{p.x, p.y, k.x - p.x, p.h}, Box{k.x + k.w, p.y, p.x + p.w - (k.x + k.w), p.h},
                                 Box{p.x, p.y, p.w, k.y - p.y}, Box{p.x, k.y + k.h, p.w, p.y + p.h - (k.y + k.h)}};
            for (const Box& side : sides) {
                // Where the keep-free box reaches past the piece, that side's width or height is
                // zero or negative, so this test drops it along with slivers under 2 pixels.
                if (side.w >= 2 && side.h >= 2)
                    next.push_back(side);
            }
        }
        pieces = std::move(next);
    }
    return pieces;
}

Box best(const std::vector<Box>& pieces, const Box& wanted)
{
    Box chosen;
    double score = 0;
    for (const Box& p : pieces) {
        // Free pieces of the whole picture may be far larger than the wanted box: judge them at its size.
        const double s = scaleOffered(p, wanted);
        // The strict comparison keeps the first of equal pieces and leaves the box empty when no
        // piece scores above 0. For a wanted 100 x 20, pieces of 40 x 20 and 100 x 5 score 0.4 and
        // 0.25.
        if (s > score) {
            score = s;
            chosen = p;
        }
    }
    return chosen;
}

Box shrinkTo(const Box& piece, const Box& wanted)
{
    // A piece larger than the wanted box keeps the wanted size, centred in the piece.
    const double w = std::min(piece.w, wanted.w), h = std::min(piece.h, wanted.h);
    // A 200 x 10 piece for a wanted 100 x 20 becomes 100 x 10, moved 50 to the right. An empty
    // piece stays empty.
    return Box{piece.x + (piece.w - w) / 2, piece.y + (piece.h - h) / 2, w, h};
}

} // namespace

Box clearOf(const Box& wanted, const std::vector<Box>& keepFree, double w, double h)
{
    if (wanted.empty())
        return wanted;
    Box inside = best(freePieces(wanted, keepFree), wanted);
    // The caption stays in its usual place while at least 60% of its scale survives there; a 40 x
    // 20 rest of 100 x 20 scores 0.4 and starts the wider search.
    if (scaleOffered(inside, wanted) >= 0.6)
        return inside;
    // The search over the whole picture leaves a margin of 4% of the shorter side, so a moved
    // caption does not touch the edge.
    const double inset = std::min(w, h) * 0.04;
    Box elsewhere =
        shrinkTo(best(freePieces(Box{inset, inset, w - 2 * inset, h - 2 * inset}, keepFree), wanted), wanted);
    // On a tie the piece inside the wanted box wins. Both can be empty, and then so is the result.
    return scaleOffered(elsewhere, wanted) > scaleOffered(inside, wanted) ? elsewhere : inside;
}

Box captionArea(const Look& look, double w, double h)
{
    if (look.caption.empty() || look.shape == "wheel" || look.shape == "digits")
        return Box{};
    // An empty captionBox means the catalogue set none. A box from the catalogue is still cut and
    // moved by clearOf like the shape's own.
    const Box wanted = look.captionBox.empty() ? shapeCaptionArea(look, w, h) : look.captionBox;
    return clearOf(wanted, look.keepFree, w, h);
}

std::vector<SegmentLabel> wheelLabels(const Look& look, double w, double h)
{
    std::vector<SegmentLabel> labels;
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
    const double lw = r * 0.36, lh = r * 0.13;
    // The wheel has eight segments of 45 degrees, so further entries are ignored. An empty entry
    // is skipped but still uses up its index, so the labels after it stay on their own segments.
    for (size_t s = 0; s < look.segments.size() && s < 8; ++s) {
        if (look.segments[s].empty())
            continue;
        SegmentLabel label{look.segments[s], 0, 0, 0, lw, lh, {}};
        // The outermost place on the segment (turned a little off its middle line, made a little smaller
        // if it must) that is clear of everything the game puts on the wheel.
        bool clear = false;
        // Size is the outer loop, so a full-size label further in is preferred to a smaller one
        // near the rim. If no try is clear, the label keeps the last place tried and is still
        // returned.
        for (double size = 1.0; size >= 0.5 && !clear; size -= 0.1) {
            for (double share = 0.86; share >= 0.5 && !clear; share -= 0.02) {
                for (double offset : {0.0, -9.0, 9.0, -15.0, 15.0}) {
                    // Segment 0 starts at the top (-90 degrees), which puts its middle at -67.5.
                    // With y pointing down, growing angles run clockwise.
                    const double mid = (-90 + 45 * double(s) + 22.5 + offset) * M_PI / 180.0;
                    // A quarter turn from the radius sets the text across the segment; segment 0's
                    // label is turned by 22.5 degrees when its offset is 0.
                    const double turn = mid + M_PI / 2;
                    label.w = lw * size;
                    label.h = lh * size;
                    label.angle = turn;
                    label.cx = cx + std::cos(mid) * r * share;
                    label.cy = cy + std::sin(mid) * r * share;
                    // These are the sides of the upright box around the turned label: unturned it
                    // is w x h, at a quarter turn h x w. The keep-free test uses this larger box,
                    // so it may refuse a place the label itself would just miss.
                    const double bw = std::abs(label.w * std::cos(turn)) + std::abs(label.h * std::sin(turn));
                    const double bh = std::abs(label.w * std::sin(turn)) + std::abs(label.h * std::cos(turn));
                    label.bounds = Box{label.cx - bw / 2, label.cy - bh / 2, bw, bh};
                    // Inside the coloured disc (radius 0.94 r).
                    clear = share * r + label.h / 2 <= r * 0.93;
                    // The rim test has already set clear, and each box can only turn it false. At
                    // full size half the height is 0.065 r, so the first share of 0.86 reaches
                    // 0.925 r and passes the 0.93 r limit.
                    for (const Box& k : look.keepFree)
                        clear = clear && !label.bounds.intersects(k);
                    if (clear)
                        break;
                }
            }
        }
        labels.push_back(label);
    }
    return labels;
}

Box namePlateArea(double w, double h)
{
    return Box{0.02 * w, 0.73 * h, 0.96 * w, 0.26 * h};
}

std::vector<NameLine> nameLines(const Look& look, double w, double h)
{
    std::vector<NameLine> lines;
    if (!look.showsNames || look.costume.empty())
        return lines;
    const Box plate = namePlateArea(w, h);
    // For a picture 100 wide the plate runs from 2 to 98 and the text from 6 to 94.
    const double x = plate.x + 0.04 * w, width = plate.w - 0.08 * w, row = plate.h;
    auto name = [&](const std::string& lang) {
        auto it = look.costume.names.find(lang);
        return it == look.costume.names.end() ? std::string() : it->second;
    };
    // The rows cover 5 to 40%, 43 to 67.5% and 70 to 94.5% of the plate's height, so they do not
    // overlap. A language without a name still gets its line, with empty text.
    lines.push_back(NameLine{name("EN"), "EN", Box{x, plate.y + 0.05 * row, width, 0.35 * row}});
    lines.push_back(NameLine{name("JP"), "JP", Box{x, plate.y + 0.43 * row, width, 0.245 * row}});
    const Box third{x, plate.y + 0.70 * row, width, 0.245 * row};
    // Two missing names also compare equal and share the one line.
    if (name("ZH") == name("TW")) {
        lines.push_back(NameLine{name("ZH"), "ZH", third});
    } else {
        // In a picture 100 wide each half is 42, with a gap of 4 between them.
        const double half = (third.w - 0.04 * w) / 2;
        lines.push_back(NameLine{name("ZH"), "ZH", Box{third.x, third.y, half, third.h}});
        lines.push_back(NameLine{name("TW"), "TW", Box{third.x + third.w - half, third.y, half, third.h}});
    }
    return lines;
}

std::vector<SegmentLabel> wheelCostumeSpots(const Look& look, double w, double h)
{
    std::vector<SegmentLabel> spots;
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
    for (size_t s = 0; s < look.costumeSegments.size() && s < 8; ++s) {
        if (look.costumeSegments[s].empty())
            continue;
        const double mid = (-90 + 45 * double(s) + 22.5) * M_PI / 180.0;
        // The text field holds the costume's id here, and the angle stays 0 because the square is
        // upright.
        SegmentLabel spot{look.costumeSegments[s].id, 0, 0, 0, 0, 0, {}};
        // The largest square that fits the segment between the hub's keep-free area and the rim.
        for (double side = r * 0.42; side >= r * 0.15; side -= r * 0.01) {
            // 0.72 is just over half a square's diagonal (0.707 of its side), so the far corner
            // stays within 0.9 r. A side of 0.42 r puts the centre at about 0.6 r; a smaller
            // square sits further out.
            const double share = 0.9 - side * 0.72 / r;
            spot.cx = cx + std::cos(mid) * r * share;
            spot.cy = cy + std::sin(mid) * r * share;
            spot.w = spot.h = side;
            spot.bounds = Box{spot.cx - side / 2, spot.cy - side / 2, side, side};
            bool clear = true;
            for (const Box& k : look.keepFree)
                clear = clear && !spot.bounds.intersects(k);
            // If no size is clear, the smallest square tried is kept.
            if (clear)
                break;
        }
        spots.push_back(spot);
    }
    return spots;
}

std::vector<Box> captionAreas(const Look& look, double w, double h)
{
    std::vector<Box> areas;
    for (const NameLine& line : nameLines(look, w, h))
        areas.push_back(line.box);
    // The wheel returns early because its words are the segment labels; captionArea gives it an
    // empty box.
    if (look.shape == "wheel") {
        for (const SegmentLabel& label : wheelLabels(look, w, h))
            areas.push_back(label.bounds);
        return areas;
    }
    const Box area = captionArea(look, w, h);
    if (!area.empty())
        areas.push_back(area);
    return areas;
}

} // namespace assetgen
