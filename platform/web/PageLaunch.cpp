#include "PageLaunch.h"

#include "DesignScale.h"
#include "OptionValues.h"
#include "PageBridge.h"
#include "QueryOptions.h"
#include "WebGame.h"

#include "engine/core/PictureSets.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform::web {

namespace {

constexpr const char* kResourceRoot = "/res";
constexpr const char* kBotFolder = "/tmp/pondlight-bot/";
constexpr int kBotScreenWidth = 720; // the desktop's default screen, so that the auto-player plays the same
constexpr int kBotScreenHeight = 1280;

std::string TakeText(char* text)
{
    std::string copy = text ? text : "";
    std::free(text);
    return copy;
}

/// The device screen when the address does not give one: the page's size in device pixels, narrowed to a phone's
/// upright shape on a wide window (the game is made for phones held upright).
void ScreenFromPage(LaunchOptions& options)
{
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    double width = std::max(1.0, cssWidth * ratio), height = std::max(1.0, cssHeight * ratio);
    if (width / height > 0.75)
        width = height * 9.0 / 16.0;
    // Within the screens the layout supports; the fit scales the picture to the page either way.
    if (const double largest = std::max(width, height); largest > kLargestScreenSide) {
        width *= kLargestScreenSide / largest;
        height *= kLargestScreenSide / largest;
    }
    if (width < kSmallestScreenWidth || height < kSmallestScreenHeight) {
        const double grow = std::max(kSmallestScreenWidth / width, kSmallestScreenHeight / height);
        width = std::min(width * grow, static_cast<double>(kLargestScreenSide));
        height = std::min(height * grow, static_cast<double>(kLargestScreenSide));
    }
    options.screenWidth = std::max(1, static_cast<int>(std::lround(width)));
    options.screenHeight = std::max(1, static_cast<int>(std::lround(height)));
}

} // namespace

PageLaunch LaunchFromPage()
{
    PageLaunch launch;
    LaunchOptions& options = launch.options;
    options.screenWidth = options.screenHeight = 0;
    launch.error = ParseQueryOptions(TakeText(pondlight_query()), options);
    if (!launch.error.empty())
        return launch;
    options.resourceRoots = {kResourceRoot};
    if (options.bot) {
        // As the desktop's auto-player: its runs repeat for a seed and never touch the player's own profile.
        if (!options.seed)
            options.seed = 1;
        options.dataDir = kBotFolder;
        if (options.screenWidth == 0) {
            options.screenWidth = kBotScreenWidth;
            options.screenHeight = kBotScreenHeight;
        }
    } else {
        options.dataDir = WebGame::kStoreFolder;
        if (!options.language) {
            const std::string language = TakeText(pondlight_language());
            if (!language.empty())
                options.language = language;
        }
        if (options.screenWidth == 0)
            ScreenFromPage(options);
    }
    return launch;
}

const char* PictureFolderFor(const LaunchOptions& options)
{
    // The launch's own rule (AppDelegate): the frame is the device screen, the set follows its design scale.
    const engine::Size frame(static_cast<float>(options.screenWidth), static_cast<float>(options.screenHeight));
    return engine::PictureSetFor(Bramblewick::DesignScaleFor(frame)).folder;
}

} // namespace platform::web
