#include "WebGame.h"

#include "PageBridge.h"
#include "PageState.h"
#include "WebAudioBackend.h"

#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "Scene/SceneMainMenu.h"
#include "bot/BotSession.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/GLView.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Texture2D.h"
#include "engine/nodes/TextureCache.h"
#include "engine/time/Director.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/stat.h>

namespace platform::web {

namespace {

constexpr double kLongestStepMs = 250.0; // a stalled tab must not throw items through walls
constexpr unsigned kPruneEvery = 120;    // frames between drops of pictures nobody shows any more
constexpr const char* kCanvas = "#canvas";
constexpr double kUploadBudgetMs = 2.0;                // of a browser frame, for the pictures decoded ahead
constexpr std::size_t kUploadBytes = 2u * 1024 * 1024; // of such a picture at a time

/// Shows the first line that names a game file that could not be read, once: the game goes on without it.
void WatchLog()
{
    engine::setLogSink([reported = false](engine::LogLevel level, const std::string& line) mutable {
        std::fprintf(level == engine::LogLevel::Error ? stderr : stdout, "%s\n", line.c_str());
        // A file that cannot be read shows when it is loaded, a picture whose pixels are broken when it is drawn.
        if (!reported && (line.rfind("Cannot load ", 0) == 0 || line.rfind("Cannot decode ", 0) == 0)) {
            reported = true;
            const std::string message = "A game file is missing or damaged, so the game goes on without it. " + line;
            pondlight_show_message(message.c_str());
        }
    });
}

DeviceInput::Key KeyOf(const char* key)
{
    const std::string_view name(key);
    if (name == "ArrowLeft" || name == "a" || name == "A")
        return DeviceInput::Key::Left;
    if (name == "ArrowRight" || name == "d" || name == "D")
        return DeviceInput::Key::Right;
    if (name == "Escape" || name == "Backspace" || name == "GoBack" || name == "BrowserBack")
        return DeviceInput::Key::Back;
    return DeviceInput::Key::Other;
}

} // namespace

WebGame::WebGame(const LaunchOptions& options) : m_options(options)
{}

WebGame::~WebGame()
{
    emscripten_html5_remove_all_event_listeners();
    m_session.reset();
    m_renderer.reset();
    m_canvas.reset();
    if (m_context)
        emscripten_webgl_destroy_context(m_context);
}

bool WebGame::Start()
{
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.majorVersion = 1;
    // The game draws with WebGL 1 alone: turning every extension on costs the start a long while.
    attributes.enableExtensionsByDefault = EM_FALSE;
    m_context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (m_context <= 0 || emscripten_webgl_make_context_current(m_context) != EMSCRIPTEN_RESULT_SUCCESS) {
        pondlight_show_message("This browser cannot draw the game: WebGL is turned off or missing.");
        return false;
    }
    m_canvas = std::make_unique<WebGlCanvas>();
    if (!m_canvas->IsReady()) {
        pondlight_show_message("This browser cannot draw the game: its WebGL refused the game's shaders.");
        return false;
    }
    m_renderer = std::make_unique<SceneRenderer>(*m_canvas);

    WatchLog();
    if (!m_options.bot)
        engine::SimpleAudioEngine::getInstance()->setBackend(std::make_unique<WebAudioBackend>());
    engine::Device::getInstance()->setOpenURLHandler(
        [](const std::string& url) { return pondlight_open_url(url.c_str()) != 0; });

    m_session = std::make_unique<GameSession>(m_options);
    m_input = std::make_unique<DeviceInput>(*m_session, m_card);
    m_observer = std::make_unique<PondlightBot::RunObserver>();
    FollowCanvasSize();
    if (!m_session->Launch()) {
        pondlight_show_message("The game could not start.");
        return false;
    }
    InstallInput();
    emscripten_request_animation_frame_loop(&WebGame::OnAnimationFrame, this);
    return true;
}

void WebGame::InstallInput()
{
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, &WebGame::OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, &WebGame::OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, &WebGame::OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, &WebGame::OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, &WebGame::OnMouse);
    // A drag that leaves the canvas still ends where the button goes up.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebGame::OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebGame::OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebGame::OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebGame::OnKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, &WebGame::OnVisibility);
}

void WebGame::FollowCanvasSize()
{
    // The drawing buffer has as many pixels as the screen shows under the canvas, so the game is crisp.
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(cssWidth * ratio + 0.5));
    const int height = std::max(1, static_cast<int>(cssHeight * ratio + 0.5));
    int current[2] = {0, 0};
    emscripten_get_canvas_element_size(kCanvas, &current[0], &current[1]);
    if (current[0] != width || current[1] != height)
        emscripten_set_canvas_element_size(kCanvas, width, height);
    m_canvas->SetOutputSize(width, height);
    m_cssPerPixel = cssWidth > 0.0 ? static_cast<float>(cssWidth / width) : 1.0f;
    m_fit = ScreenFit::Fit(m_options.screenWidth, m_options.screenHeight, width, height);
    if (m_input)
        m_input->SetFit(m_fit);
}

void WebGame::Paint()
{
    engine::Director* director = engine::Director::getInstance();
    const engine::Scene* scene = director->getRunningScene();
    const engine::GLView* view = director->getOpenGLView();
    m_canvas->ResetCounts();
    if (scene && view)
        m_renderer->Draw(*scene, *view, m_fit);
    else
        m_canvas->Clear(DrawColour{0, 0, 0, 255});
    m_card.Draw(*m_canvas, m_fit);
    m_canvas->Flush();
    m_lastDrawCalls = m_canvas->DrawCalls();
    if (++m_frames % kPruneEvery == 0)
        m_canvas->Prune();
}

EM_BOOL WebGame::OnAnimationFrame(double time, void* self)
{
    return static_cast<WebGame*>(self)->Frame(time) ? EM_TRUE : EM_FALSE;
}

bool WebGame::Frame(double timeMs)
{
    if (m_ended)
        return false;
    FollowCanvasSize();
    if (!m_firstFrameShown && UploadDecodedPictures())
        return true; // the game steps from a later frame on, as if this one had not come
    if (m_firstPaintAsked && !m_firstFrameShown)
        ShowFirstFrame(); // its own task did not come before this frame
    if (m_options.bot && m_firstFrameShown && !m_botDone)
        RunBot();
    const bool stepping = !m_input->IsInBackground() && !(m_options.bot && m_botDone);
    if (stepping) {
        const double interval = engine::Director::getInstance()->getAnimationInterval();
        const double dt =
            m_lastFrameMs < 0.0 ? interval : std::clamp(timeMs - m_lastFrameMs, 0.0, kLongestStepMs) / 1000.0;
        auto* scene = dynamic_cast<Bramblewick::SceneMainMenu*>(engine::Director::getInstance()->getRunningScene());
        m_observer->BeforeFrame(scene);
        const bool goesOn = m_session->StepFrame(static_cast<float>(dt));
        scene = dynamic_cast<Bramblewick::SceneMainMenu*>(engine::Director::getInstance()->getRunningScene());
        m_observer->AfterFrame(scene, static_cast<float>(dt));
        const int finished = static_cast<int>(m_observer->TakeFinished().size());
        m_runsEnded += finished;
        // A browser may drop a store write still open when its page unloads (WebKit does, on a reload or a closed
        // tab, whatever event began it): what a run won is saved when the run ends, not only when the page goes.
        if (finished > 0 && !m_options.bot && Bramblewick::SaveGameLogic::IsSingletonCreated()) {
            Bramblewick::SaveGameLogic::Singleton()->SaveData();
            FlushStoreAfterSave();
            pondlight_run_saved();
        }
        if (!goesOn) {
            // The player left the game (the exit prompt): the profile is saved and its write begun before the
            // page goes, closes or shows its play-again screen.
            m_ended = true;
            m_session->Shutdown();
            FlushStoreAfterSave();
            pondlight_audio_suspend(1);
            pondlight_game_ended();
            return false;
        }
        // An ad covering the screen lifts the fingers that were on the game.
        const bool cardUp = m_card.IsShowing();
        if (cardUp && !m_cardWasUp)
            m_input->LiftAll();
        m_cardWasUp = cardUp;
    }
    m_lastFrameMs = timeMs;
    if (!m_firstFrameShown) {
        // The first step entered the title's scene, a long one: its drawing comes in a task of its own.
        FlushStoreAfterSave();
        m_firstPaintAsked = true;
        emscripten_async_call(&WebGame::OnFirstPaint, this, 0);
        return true;
    }
    Paint();
    FlushStoreAfterSave();
    return true;
}

void WebGame::OnFirstPaint(void* self)
{
    auto* game = static_cast<WebGame*>(self);
    if (!game->m_firstFrameShown && !game->m_ended)
        game->ShowFirstFrame();
}

void WebGame::ShowFirstFrame()
{
    Paint();
    m_firstFrameShown = true;
    pondlight_first_frame();
}

/// The pictures the page decoded ahead go to the graphics before the first frame, a few rows at a time, so that
/// the start is not one long task and the first frame only draws. They are the cache's own pictures, which the
/// game's scene finds there. True while some rows were uploaded in this frame.
bool WebGame::UploadDecodedPictures()
{
    const double until = emscripten_get_now() + kUploadBudgetMs;
    bool uploaded = false;
    while (!uploaded || emscripten_get_now() < until) {
        if (m_uploading.empty()) {
            char* next = pondlight_next_decoded_picture();
            if (next == nullptr)
                break;
            m_uploading = next;
            std::free(next);
            m_uploadRow = 0;
        }
        engine::Texture2D* picture = engine::TextureCache::getInstance()->addImage(m_uploading);
        const int row = picture ? m_canvas->UploadRows(picture, m_uploadRow, kUploadBytes) : -1;
        uploaded = true;
        if (row < 0 || row >= picture->getPixelsHigh()) {
            pondlight_forget_decoded_picture(m_uploading.c_str());
            m_uploading.clear();
        } else {
            m_uploadRow = row;
        }
    }
    return uploaded;
}

void WebGame::FlushStoreAfterSave()
{
    if (m_options.bot)
        return;
    // Every save writes a new file and renames it over the old one: a new inode (or time or size) is a new save.
    struct stat info;
    const std::string path = std::string(kStoreFolder) + "mainCharacter.xml";
    if (stat(path.c_str(), &info) != 0)
        return;
    const long long time = static_cast<long long>(info.st_mtime);
    const long long size = static_cast<long long>(info.st_size);
    if (info.st_ino == m_savedInode && time == m_savedTime && size == m_savedSize)
        return;
    m_savedInode = info.st_ino;
    m_savedTime = time;
    m_savedSize = size;
    pondlight_flush_store();
}

void WebGame::RunBot()
{
    // The auto-player plays its runs at once, as `pondlight --headless --bot` does, then the page shows the end.
    m_botDone = true;
    PondlightBot::BotOptions bot;
    bot.seed = m_options.seed.value_or(1);
    bot.skill = m_options.botSkill;
    bot.runs = m_options.botRuns;
    bot.seconds = m_options.botSeconds;
    char* text = nullptr;
    std::size_t length = 0;
    std::FILE* out = open_memstream(&text, &length);
    int result = 1;
    {
        // With draw=1 every frame is drawn as well, so that the drawing's cost can be told from the game's.
        const bool draws = m_options.botDrawsFrames;
        PondlightBot::BotSession play(
            bot,
            [this, draws](float dt) {
                const bool goesOn = m_session->StepFrame(dt);
                if (draws)
                    Paint();
                return goesOn;
            },
            out ? out : stdout);
        // Drawing nothing, it plays as `pondlight --headless --bot` does: with no renderer attached, so nothing is
        // done for the pictures alone (particles, frame swaps) in frames nobody sees.
        engine::Director* director = engine::Director::getInstance();
        if (!draws)
            director->detachRenderer();
        const double start = emscripten_get_now();
        result = play.Play();
        if (draws)
            m_canvas->WaitForDrawing(); // the last frames' drawing counts too
        m_botPlayMs = emscripten_get_now() - start;
        if (!draws)
            director->attachRenderer();
    }
    WatchLog(); // the session silenced the log while it played
    if (out) {
        std::fclose(out);
        std::string_view lines(text, length);
        while (!lines.empty()) {
            const std::size_t end = lines.find('\n');
            const std::string line(lines.substr(0, end));
            if (!line.empty())
                pondlight_bot_line(line.c_str());
            lines = end == std::string_view::npos ? std::string_view{} : lines.substr(end + 1);
        }
        std::free(text);
    }
    if (result != 0)
        engine::logError("pondlight: the auto-player did not finish its runs");
    pondlight_bot_done();
}

EM_BOOL WebGame::OnTouch(int type, const EmscriptenTouchEvent* event, void* self)
{
    auto* game = static_cast<WebGame*>(self);
    if (game->m_ended)
        return EM_FALSE;
    if (!game->m_input)
        return EM_TRUE;
    const float scale = 1.0f / game->m_cssPerPixel;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged)
            continue;
        const float x = static_cast<float>(touch.targetX) * scale, y = static_cast<float>(touch.targetY) * scale;
        const std::int64_t finger = touch.identifier;
        switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            game->m_input->FingerDown(finger, x, y);
            break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            game->m_input->FingerMove(finger, x, y);
            break;
        case EMSCRIPTEN_EVENT_TOUCHEND:
            game->m_input->FingerUp(finger, x, y);
            break;
        default:
            game->m_input->FingerCancel(finger, x, y);
            break;
        }
    }
    return EM_TRUE; // no scrolling, zooming, selection or mouse emulation
}

EM_BOOL WebGame::OnMouse(int type, const EmscriptenMouseEvent* event, void* self)
{
    auto* game = static_cast<WebGame*>(self);
    if (!game->m_input || game->m_ended)
        return EM_FALSE;
    // The canvas covers the whole page, so page places are canvas places.
    const float scale = 1.0f / game->m_cssPerPixel;
    const float x = static_cast<float>(event->clientX) * scale, y = static_cast<float>(event->clientY) * scale;
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        if (event->button != 0)
            return EM_FALSE;
        game->m_input->MouseDown(x, y);
        return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEUP:
        if (event->button != 0)
            return EM_FALSE;
        game->m_input->MouseUp(x, y);
        return EM_FALSE;
    default:
        game->m_input->MouseMove(x, y);
        return EM_FALSE;
    }
}

EM_BOOL WebGame::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self)
{
    auto* game = static_cast<WebGame*>(self);
    if (game->m_ended)
        return EM_FALSE; // the browser's own keys again: back leaves the page
    const DeviceInput::Key key = KeyOf(event->key);
    if (!game->m_input || event->repeat)
        return key != DeviceInput::Key::Other ? EM_TRUE : EM_FALSE;
    if (event->ctrlKey || event->metaKey || event->altKey)
        return EM_FALSE; // the browser's own shortcuts
    game->m_input->KeyChanged(key, type == EMSCRIPTEN_EVENT_KEYDOWN);
    return key != DeviceInput::Key::Other ? EM_TRUE : EM_FALSE;
}

EM_BOOL WebGame::OnVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* event, void* self)
{
    auto* game = static_cast<WebGame*>(self);
    if (event->hidden)
        game->GoAway();
    else
        game->ComeBack();
    return EM_FALSE;
}

void WebGame::BackKey()
{
    if (!m_input || m_ended)
        return;
    m_input->KeyChanged(DeviceInput::Key::Back, true);
    m_input->KeyChanged(DeviceInput::Key::Back, false);
}

void WebGame::GoAway()
{
    if (!m_input || m_ended || m_input->IsInBackground())
        return;
    m_input->EnterBackground(); // saves the profile
    FlushStoreAfterSave();
    pondlight_audio_suspend(1);
}

void WebGame::ComeBack()
{
    if (!m_input || m_ended || !m_input->IsInBackground())
        return;
    m_input->EnterForeground();
    m_lastFrameMs = -1.0; // the time away is no frame time
    pondlight_audio_suspend(0);
}

void WebGame::HandOver()
{
    if (!m_input || m_ended)
        return;
    GoAway(); // saves the profile and begins its write (nothing to do when it is already away)
    m_ended = true;
    FlushStoreAfterSave();
    pondlight_audio_suspend(1);
}

std::string WebGame::StateJson() const
{
    PageCounters counters;
    counters.frame = m_frames;
    counters.runsEnded = m_runsEnded;
    counters.quads = m_renderer ? m_renderer->LastQuadCount() : 0;
    counters.drawCalls = m_lastDrawCalls;
    counters.adShowing = m_card.IsShowing();
    counters.loading = !m_firstFrameShown || m_ended;
    counters.botPlayMs = m_botPlayMs;
    return PageStateJson(counters, m_fit, m_cssPerPixel);
}

double WebGame::FrameCostMs(int frames)
{
    if (!m_session || m_ended || frames <= 0)
        return 0.0;
    const double start = emscripten_get_now();
    for (int i = 0; i < frames; ++i) {
        m_session->StepFrame(GameSession::kFrameTime);
        Paint();
    }
    m_canvas->WaitForDrawing(); // the drawing counts too
    return (emscripten_get_now() - start) / frames;
}

} // namespace platform::web
