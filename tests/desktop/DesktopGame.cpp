/*
 * Runs a whole game inside a test, with SDL events as input and an off-screen canvas as output.
 * SetUp prepares the options, Launch builds the session and what surrounds it, and RunUntil then
 * moves script, events and game forward one fixed frame at a time. A test changes options before
 * Launch, and calls the running and painting methods only after it.
 */
#include "DesktopGame.h"

#include "Scene/SceneMainMenu.h"

#include "engine/time/Director.h"

#include <cmath>
#include <cstdlib>

namespace platform::desktop {

void DesktopGame::SetUp()
{
    testsupport::ResetEngine();
    m_options.dataDir = m_folder.slashed();
    m_options.language = "en";
    m_options.seed = 7;
    m_options.resourceRoots = {std::string(PONDLIGHT_SOURCE_DIR) + "/Resources", PONDLIGHT_RESOURCE_DIR};
    m_sdl = std::make_unique<SdlSystem>(SDL_INIT_EVENTS);
    ASSERT_TRUE(m_sdl->IsReady());
}

void DesktopGame::TearDown()
{
    // Goes from users to what they use: the router was built on the session and the painter's
    // card, and the painter on the canvas.
    m_router.reset();
    m_painter.reset();
    // A test that never launched, or failed early, has no session to shut down.
    if (m_session)
        m_session->Shutdown();
    m_session.reset();
    m_canvas.reset();
    m_sdl.reset();
    testsupport::ResetEngine();
}

void DesktopGame::Launch()
{
    m_session = std::make_unique<GameSession>(m_options);
    m_canvas = std::make_unique<SurfaceCanvas>(m_options.screenWidth, m_options.screenHeight);
    ASSERT_TRUE(m_canvas->IsReady());
    m_painter = std::make_unique<GamePainter>(*m_canvas);
    m_router = std::make_unique<InputRouter>(*m_session, m_painter->Card());
    m_router->SetFit(m_painter->FitToCanvas());
    ASSERT_TRUE(m_session->Launch());
    ASSERT_TRUE(m_session->StepFrame(GameSession::kFrameTime)); // the scene enters
    ASSERT_NE(Scene(), nullptr);
}

void DesktopGame::UseScript(const std::string& text)
{
    std::string error;
    m_script = InputScript::Parse(text, error);
    ASSERT_TRUE(m_script) << error;
}

void DesktopGame::Push(const SDL_Event& event)
{
    SDL_Event copy = event;
    // SDL takes a non-const pointer, hence the copy. The loop then handles everything waiting in
    // the queue, not just this event, and runs no frame.
    SDL_PushEvent(&copy);
    for (SDL_Event polled; SDL_PollEvent(&polled);)
        m_router->Handle(polled);
}

bool DesktopGame::RunUntil(const std::function<bool()>& done, float seconds)
{
    // Rounded to whole frames: 0.1 seconds is 6 frames of 1/60.
    const long frames = std::lround(seconds / GameSession::kFrameTime);
    for (long i = 0; i < frames; ++i) {
        if (done())
            return true;
        // The script is given the time played since the fixture began, not since UseScript was
        // called.
        if (m_script)
            m_script->Advance(m_gameTime, m_painter->FitToCanvas());
        for (SDL_Event event; SDL_PollEvent(&event);)
            m_router->Handle(event);
        m_session->StepFrame(GameSession::kFrameTime);
        m_gameTime += GameSession::kFrameTime;
    }
    // Asked once more, because the last frame may have been the one that fulfilled it.
    return done();
}

void DesktopGame::Run(float seconds)
{
    RunUntil([] { return false; }, seconds);
}

Bramblewick::SceneMainMenu* DesktopGame::Scene() const
{
    return dynamic_cast<Bramblewick::SceneMainMenu*>(engine::Director::getInstance()->getRunningScene());
}

void DesktopGame::Paint()
{
    m_painter->Paint(m_painter->FitToCanvas());
}

// Alpha is not compared.
bool Near(SDL_Color a, SDL_Color b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

} // namespace platform::desktop
