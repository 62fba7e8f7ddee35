// pondlight --screenshot / --screenshots: pictures of the game without a display.

#include "DesktopGame.h"
#include "runners/OffscreenRunner.h"

#include <SDL_image.h>

#include <filesystem>
#include <string>

namespace platform::desktop {

namespace {

/// Width and height of a PNG, or 0 x 0 when it does not load.
std::pair<int, int> PictureSize(const std::filesystem::path& file)
{
    SDL_Surface* picture = IMG_Load(file.c_str());
    if (!picture)
        return {0, 0};
    const std::pair<int, int> size{picture->w, picture->h};
    SDL_FreeSurface(picture);
    return size;
}

} // namespace

TEST(ScreenshotTest, ASeriesHasOnePictureForEachIntervalAtTheAskedScale)
{
    testsupport::ResetEngine();
    const testsupport::TemporaryFolder shotsFolder("shots");
    const auto& folder = shotsFolder.path();

    LaunchOptions options;
    options.dataDir = (folder / "data").string() + "/";
    std::filesystem::create_directories(options.dataDir);
    options.language = "en";
    options.seed = 7;
    options.resourceRoots = {std::string(PONDLIGHT_SOURCE_DIR) + "/Resources", PONDLIGHT_RESOURCE_DIR};
    options.screenshotDir = (folder / "shots").string();
    options.every = 0.5f;
    options.at = 2.0f;
    options.pictureScale = 0.25f;
    options.script = "play"; // not reached yet: the title is still coming in
    {
        GameSession session(options);
        EXPECT_EQ(RunOffscreen(session, options), 0);
    }
    for (const char* name :
         {"shot-001-0000.50s.png", "shot-002-0001.00s.png", "shot-003-0001.50s.png", "shot-004-0002.00s.png"})
        EXPECT_EQ(PictureSize(folder / "shots" / name), std::make_pair(180, 320)) << name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "shots"), {}), 4);

    testsupport::ResetEngine();
}

} // namespace platform::desktop
