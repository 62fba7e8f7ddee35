// pondlight in the browser: the options come from the page's address and screen (PageLaunch), the resources were
// fetched by the page into /res before it runs main (only the picture set pondlight_picture_folder names), the
// profile lives in /save (kept in IndexedDB).

#include "GameLogic/SaveGameLogic/ProfileNotice.h"
#include "PageBridge.h"
#include "PageLaunch.h"
#include "WebGame.h"

#include <emscripten.h>

#include <memory>
#include <string>
#include <sys/stat.h>

namespace platform::web {

namespace {

/// The game lives as long as the page; the page's callbacks reach it through this.
std::unique_ptr<WebGame> s_game;

/// The launch is worked out once: main starts with the very options whose picture set the page downloaded, even
/// when the page has turned or changed size in between (the fit follows the canvas either way).
const PageLaunch& Launch()
{
    static const PageLaunch launch = LaunchFromPage();
    return launch;
}

} // namespace

extern "C" {

/// The picture folder the game will draw with ("", "1.5x" or "2x"), so that the page downloads that set alone
/// before it runs main, which launches with the same options.
EMSCRIPTEN_KEEPALIVE const char* pondlight_picture_folder()
{
    return PictureFolderFor(Launch().options);
}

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

/// Another tab takes the game over: the profile is saved and its store write begun, and the game stops for good.
EMSCRIPTEN_KEEPALIVE void pondlight_hand_over()
{
    if (s_game)
        s_game->HandOver();
}

EMSCRIPTEN_KEEPALIVE double pondlight_frame_cost_ms(int frames)
{
    return s_game ? s_game->FrameCostMs(frames) : 0.0;
}

} // extern "C"

} // namespace platform::web

int main()
{
    using namespace platform::web;

    const PageLaunch& launch = Launch();
    if (!launch.error.empty()) {
        const std::string message = "The address has a bad option, so the game does not start. " + launch.error;
        pondlight_show_message(message.c_str());
        return 0;
    }
    if (launch.options.bot) { // its profile folder, away from the player's own
        mkdir("/tmp", 0777);
        mkdir(launch.options.dataDir.c_str(), 0777);
    }
    if (!launch.options.bot) {
        // The game keeps a damaged profile aside and saves a fresh one; the player is told on the title.
        Bramblewick::SetProfileNoticeListener([](const std::string& line) {
            const std::string notice = "Your saved progress could not be read, so the game starts afresh. " + line;
            pondlight_show_message(notice.c_str());
        });
    }
    s_game = std::make_unique<WebGame>(launch.options);
    if (!s_game->Start())
        s_game.reset();
    return 0;
}
