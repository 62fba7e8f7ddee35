/*
 * Encodes pictures as PNG files in memory with libpng. encodePng is the way in: the colour mode
 * sends a picture to the quick encoder, to full colour, or to the quantizer and the palette
 * encoder, with small pictures tried both ways. All of these end in one template, which runs
 * libpng's calls in their fixed order and takes the header chunks and the rows from two callbacks.
 * Nothing here touches the disk.
 */
#include "PngEncoding.h"

#include "ImageDataDeflate.h"

#include <png.h>

#include <cstddef>
#include <optional>
#include <stdexcept>

namespace assetgen {
namespace {

// libpng's write callback. It is called for one piece of the file after another, so it adds to the
// vector that was registered as the io pointer.
void append(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp)
{}

/// The level that asks for libdeflate's squeeze after libpng's quick deflate.
constexpr int kHarderThanZlib = 10;

/// One libpng encoding into memory: `describe` sets the header chunks, `row(y)` gives each row's bytes.
template <typename Describe, typename Row>
std::vector<uint8_t> encode(int height, int level, int filters, const Describe& describe, const Row& row)
{
    // 10 lies outside zlib's levels of 0 to 9 and serves only as a marker. The inner call passes
    // 1, so the recursion is one step deep and the marker never reaches libpng.
    if (level == kHarderThanZlib)
        return deflateImageDataHarder(encode(height, 1, filters, describe, row));
    std::vector<uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null png leaves info null too, so one test covers both failures. The destroy call accepts
    // a null png.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("libpng has no memory");
    }
    // On an error libpng jumps back to this point and setjmp returns non-zero. It must stand
    // before the calls below, which may all fail that way.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng could not encode a picture");
    }
    png_set_write_fn(png, &bytes, append, noFlush);
    png_set_compression_level(png, level);
    png_set_compression_mem_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    describe(png, info);
    png_write_info(png, info);
    // Must follow png_write_info, since it looks at the bit depth stored when the header is
    // written. With 4 bits, two index bytes become one; with 8 bits nothing changes.
    png_set_packing(png); // rows of one byte a pixel, packed to the header's bit depth
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(row(y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::vector<uint8_t> encodeFullColour(const RgbaPicture& picture, int level, int filters)
{
    return encode(
        picture.height, level, filters,
        [&](png_structp png, png_infop info) {
            png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                         PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        },
        [&](int y) { return picture.row(y); });
}

// The PNG palette depths are 1, 2, 4 and 8 bits: 3 colours take 2 bits, 16 take 4 and 17 already
// take 8.
int bitsFor(std::size_t colours)
{
    return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
}

} // namespace

std::vector<uint8_t> encodeFullColour(const RgbaPicture& picture)
{
    std::vector<uint8_t> plain = encodeFullColour(picture, kHarderThanZlib, PNG_FILTER_NONE);
    std::vector<uint8_t> filtered = encodeFullColour(picture, kHarderThanZlib, PNG_ALL_FILTERS);
    return filtered.size() < plain.size() ? filtered : plain;
}

std::vector<uint8_t> encodeQuickly(const RgbaPicture& picture)
{
    return encodeFullColour(picture, 1, PNG_FILTER_SUB);
}

std::vector<uint8_t> encodePalette(const PalettePicture& picture)
{
    if (picture.palette.empty() || picture.palette.size() > 256)
        throw std::runtime_error("a palette needs 1 to 256 colours");
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    for (const auto& c : picture.palette) {
        colours.push_back(png_color{c[0], c[1], c[2]});
        alphas.push_back(c[3]);
    }
    // PNG treats palette entries beyond the end of tRNS as opaque. Alphas 0, 128, 255, 255 shrink
    // to 0, 128, while 0, 255, 128 stays whole because entries are matched by position. A fully
    // opaque palette writes no tRNS.
    while (!alphas.empty() && alphas.back() == 255)
        alphas.pop_back();
    return encode(
        picture.height, kHarderThanZlib, PNG_FILTER_NONE,
        [&](png_structp png, png_infop info) {
            png_set_IHDR(png, info, picture.width, picture.height, bitsFor(colours.size()), PNG_COLOR_TYPE_PALETTE,
                         PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
            png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
            if (!alphas.empty())
                png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
        },
        [&](int y) { return picture.row(y); });
}

std::vector<uint8_t> encodePng(const RgbaPicture& picture, PngColours colours)
{
    if (colours == PngColours::ExactQuickly)
        return encodeQuickly(picture);
    if (colours == PngColours::Full)
        return encodeFullColour(picture);
    const std::optional<PalettePicture> palette = quantize(picture);
    if (!palette)
        return encodeFullColour(picture);
    std::vector<uint8_t> bytes = encodePalette(*palette);
    // 256 x 256 is still compared; 300 x 300, with 90000 pixels, returns the palette file at once.
    if (static_cast<long>(picture.width) * picture.height > kComparedPixels)
        return bytes;
    std::vector<uint8_t> full = encodeFullColour(picture);
    return full.size() < bytes.size() ? full : bytes;
}

} // namespace assetgen
