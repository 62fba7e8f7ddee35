#pragma once

#include "DeviceInput.h"
#include "GameSession.h"
#include "InterstitialCard.h"
#include "LaunchOptions.h"
#include "SceneRenderer.h"
#include "WebGlCanvas.h"

#include "bot/RunObserver.h"

#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <sys/types.h>

namespace platform::web {

/// The game in the page: the session on the page's canvas, fed by the browser's frames, touches, mouse, keys
/// and visibility; the profile flushed to IndexedDB after every save; the auto-player when asked for.
class WebGame {
public:
    /// The folder kept in IndexedDB (mounted by the page before main runs).
    static constexpr const char* kStoreFolder = "/save/";

    explicit WebGame(const LaunchOptions& options);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    /// Makes the drawing context and launches the game; false (with the page's message shown) when it cannot.
    bool Start();

    void BackKey();
    void GoAway();
    void ComeBack();
    /// Saves the profile, begins its store write and stops the game for good: another tab plays it now.
    void HandOver();
    /// The test hook's state, as JSON.
    std::string StateJson() const;
    /// Steps and draws `frames` busy frames at once and returns the mean milliseconds of one.
    double FrameCostMs(int frames);

private:
    static EM_BOOL OnAnimationFrame(double time, void* self);
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);

    static void OnFirstPaint(void* self);

    bool Frame(double timeMs);
    void ShowFirstFrame();
    bool UploadDecodedPictures();
    void FollowCanvasSize();
    void Paint();
    void FlushStoreAfterSave();
    void RunBot();
    void InstallInput();

    LaunchOptions m_options;
    std::unique_ptr<GameSession> m_session;
    std::unique_ptr<WebGlCanvas> m_canvas;
    std::unique_ptr<SceneRenderer> m_renderer;
    InterstitialCard m_card;
    std::unique_ptr<DeviceInput> m_input;
    std::unique_ptr<PondlightBot::RunObserver> m_observer;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE m_context = 0;
    ScreenFit m_fit;
    float m_cssPerPixel = 1.0f;
    double m_lastFrameMs = -1.0;
    long m_frames = 0;
    int m_runsEnded = 0;
    int m_lastDrawCalls = 0;
    double m_botPlayMs = -1.0; ///< wall time of the auto-player's whole play; none yet
    bool m_firstFrameShown = false;
    std::string m_uploading;        ///< the picture decoded ahead whose rows go to the graphics now
    int m_uploadRow = 0;            ///< its next row
    bool m_firstPaintAsked = false; ///< the first frame stepped, its drawing on its way
    bool m_cardWasUp = false;
    bool m_ended = false;
    bool m_botDone = false;
    ino_t m_savedInode = 0;
    long long m_savedTime = 0;
    long long m_savedSize = -1;
};

} // namespace platform::web
