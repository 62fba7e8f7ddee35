// assetgen: draws the placeholder data files of the catalogue into a resource folder, and the pages for artists.
//   assetgen [--full-colour] <catalogue.json> <resource root>
//                                    --full-colour: every picture exactly as drawn and quickly encoded, for checks
//   assetgen --contact-sheet <catalogue.json> <picture.png> [cell pixels]
//   assetgen --gallery <screenshot folder> <picture.png> [row pixels]
//   assetgen --icons <folder>        the web build's home-screen icons
#include "AppIcon.h"
#include "ArtSheet.h"
#include "Catalogue.h"
#include "Generator.h"
#include "PngWriter.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

namespace {

/// Hands back what cairo and fontconfig keep for the process, so that a leak checker sees only our own.
struct FontCachesReleasedAtExit {
    ~FontCachesReleasedAtExit()
    {
        cairo_debug_reset_static_data();
        FcFini();
    }
};

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--contact-sheet" || mode == "--gallery") {
        if (argc != 4 && argc != 5) {
            std::fprintf(stderr, "usage: %s %s <input> <picture.png> [pixels]\n", argv[0], mode.c_str());
            return 2;
        }
        const FontCachesReleasedAtExit releaseFontCaches;
        try {
            const int pixels = argc == 5 ? std::max(16, std::atoi(argv[4])) : (mode == "--gallery" ? 320 : 160);
            if (mode == "--contact-sheet")
                assetgen::writeContactSheet(assetgen::loadCatalogue(argv[2]), argv[3], pixels);
            else
                assetgen::writeGallery(argv[2], argv[3], pixels);
            std::printf("assetgen: wrote %s\n", argv[3]);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "assetgen: %s\n", error.what());
            return 1;
        }
        return 0;
    }
    const bool fullColour =
        argc == 4 && std::string_view(argv[1]) == "--full-colour" && std::string_view(argv[2]) != "--icons";
    if (argc != 3 && !fullColour) {
        std::fprintf(stderr, "usage: %s [--full-colour] <catalogue.json> <resource root>\n       %s --icons <folder>\n",
                     argv[0], argv[0]);
        return 2;
    }
    if (fullColour)
        ++argv;
    const FontCachesReleasedAtExit releaseFontCaches;
    try {
        if (std::string_view(argv[1]) == "--icons") {
            assetgen::writeAppIcons(argv[2]);
            return 0;
        }
        // A tool, not the game: reading the wall clock to report its own speed is harmless here.
        auto start = std::chrono::steady_clock::now();
        assetgen::Catalogue catalogue = assetgen::loadCatalogue(argv[1]);
        assetgen::Generator generator(catalogue, argv[2]);
        assetgen::PngWriting writing(fullColour ? assetgen::PngColours::ExactQuickly
                                                : assetgen::PngColours::PaletteWhereItPays,
                                     assetgen::PngWriting::threadsForThisMachine());
        generator.run();
        writing.finish();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("assetgen: %zu catalogue entries ->", catalogue.entries.size());
        for (const auto& [kind, count] : generator.counts())
            std::printf(" %d %s", count, kind.c_str());
        for (const auto& [set, files] : generator.denseFiles())
            std::printf(", %d files at %s", files, set.c_str());
        std::printf(", in %.2f s\n", seconds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "assetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
