#include "PaletteQuantizer.h"

#include <libimagequant.h>
#include <omp.h>

#include <memory>
#include <stdexcept>

namespace assetgen {
namespace {

// libimagequant's default trade of time against palette quality; 3 and 5 came out within 0.1% in size.
constexpr int kSpeed = 4;

struct AttrDestroy {
    void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
};
struct ImageDestroy {
    void operator()(liq_image* image) const { liq_image_destroy(image); }
};
struct ResultDestroy {
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};

} // namespace

std::optional<PalettePicture> quantize(const RgbaPicture& picture)
{
    // Its OpenMP threads would split sums differently with the machine's core count (and its speed setting
    // reads the count); the generator runs one picture per thread instead.
    omp_set_num_threads(1);
    std::unique_ptr<liq_attr, AttrDestroy> attr(liq_attr_create());
    if (!attr || liq_set_speed(attr.get(), kSpeed) != LIQ_OK ||
        liq_set_quality(attr.get(), kMinimumPaletteQuality, 100) != LIQ_OK)
        throw std::runtime_error("libimagequant refused its settings");
    std::unique_ptr<liq_image, ImageDestroy> image(
        liq_image_create_rgba(attr.get(), picture.rgba.data(), picture.width, picture.height, 0));
    if (!image)
        throw std::runtime_error("libimagequant refused a picture");
    liq_result* quantized = nullptr;
    const liq_error error = liq_image_quantize(image.get(), attr.get(), &quantized);
    if (error == LIQ_QUALITY_TOO_LOW)
        return std::nullopt;
    if (error != LIQ_OK)
        throw std::runtime_error("libimagequant could not quantize a picture");
    std::unique_ptr<liq_result, ResultDestroy> result(quantized);
    liq_set_dithering_level(result.get(), 1.0f);

    PalettePicture out;
    out.width = picture.width;
    out.height = picture.height;
    out.indices.resize(static_cast<std::size_t>(picture.width) * picture.height);
    if (liq_write_remapped_image(result.get(), image.get(), out.indices.data(), out.indices.size()) != LIQ_OK)
        throw std::runtime_error("libimagequant could not remap a picture");
    const liq_palette* palette = liq_get_palette(result.get());
    for (unsigned i = 0; i < palette->count; ++i) {
        const liq_color& c = palette->entries[i];
        out.palette.push_back({c.r, c.g, c.b, c.a});
    }
    return out;
}

} // namespace assetgen
