// webptwin SOURCE TARGET: writes the lossless WebP copy of the picture SOURCE (decoded by the engine, as the game
// decodes it) to TARGET, for the browser site (scripts/web-site).
#include "WebpTwin.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "webptwin: expected a source picture and a target file, as in: webptwin a.png a.webp\n");
        return 2;
    }
    std::string error;
    if (!webptwin::convertFile(argv[1], argv[2], error)) {
        std::fprintf(stderr, "webptwin: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
