// pondlight in the browser: the options come from the page's address, the resources were fetched by the page
// into /res before main runs, the profile lives in /save (kept in IndexedDB).

#include "OptionValues.h"
#include "PageBridge.h"
#include "QueryOptions.h"
#include "WebGame.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace platform::web {

namespace {

constexpr const char* kResourceRoot = "/res";
constexpr const char* kBotFolder = "/tmp/pondlight-bot/";
constexpr int kBotScreenWidth = 720; // the desktop's default screen, so that the auto-player plays the same
constexpr int kBotScreenHeight = 1280;

/// The game lives as long as the page; the page's callbacks reach it through this.
std::unique_ptr<WebGame> s_game;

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

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* pondlight_state()
{
    static std::string json;
    json = s_game ? s_game->StateJson() : std::string(R"({"screen":"loading","frame":0,"runsEnded":0})");
    return json.c_str();
}

EMSCRIPTEN_KEEPALIVE void pondlight_back_key()
{
    if (s_game)
        s_game->BackKey();
}

EMSCRIPTEN_KEEPALIVE void pondlight_page_hidden()
{
    if (s_game)
        s_game->GoAway();
}

EMSCRIPTEN_KEEPALIVE void pondlight_page_shown()
{
    if (s_game)
        s_game->ComeBack();
}

EMSCRIPTEN_KEEPALIVE double pondlight_frame_cost_ms(int frames)
{
    return s_game ? s_game->FrameCostMs(frames) : 0.0;
}

} // extern "C"

} // namespace platform::web

int main()
{
    using namespace platform;
    using namespace platform::web;

    LaunchOptions options;
    options.screenWidth = options.screenHeight = 0;
    const std::string error = ParseQueryOptions(TakeText(pondlight_query()), options);
    if (!error.empty()) {
        const std::string message = "The address has a bad option, so the game does not start. " + error;
        pondlight_show_message(message.c_str());
        return 0;
    }
    options.resourceRoots = {kResourceRoot};
    if (options.bot) {
        // As the desktop's auto-player: its runs repeat for a seed and never touch the player's own profile.
        if (!options.seed)
            options.seed = 1;
        mkdir("/tmp", 0777);
        mkdir(kBotFolder, 0777);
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
    s_game = std::make_unique<WebGame>(options);
    if (!s_game->Start())
        s_game.reset();
    return 0;
}
