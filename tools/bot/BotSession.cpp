/*
 * Drives the game frame by frame with the bot at the controls. In each round the player and the
 * observer look at the scene, the frame is stepped, and the observer looks again and hands over
 * the runs that ended. Each run is printed, then stored, and the summary follows however the loop
 * ended. The engine's log sink is replaced on construction and reset on destruction.
 */
#include "bot/BotSession.h"

#include "bot/AutoPlayer.h"
#include "bot/RunObserver.h"
#include "bot/TypeMemo.h"

#include "Scene/SceneMainMenu.h"

#include "engine/core/Log.h"
#include "engine/time/Director.h"
#include "engine/time/FrameTime.h"

#include <cstdio>

namespace PondlightBot {

BotSession::BotSession(const BotOptions& options, std::function<bool(float)> stepFrame, std::FILE* out)
    : m_options(options), m_stepFrame(std::move(stepFrame)), m_out(out)
{
    // Without a limit the loop would end only by getting stuck or by the game ending itself.
    if (!m_options.runs && !m_options.seconds)
        m_options.runs = 1;
    if (!m_options.silenceLog)
        return;
    engine::setLogSink(
        [](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error)
                std::fprintf(stderr, "%s\n", line.c_str());
        },
        engine::LogLevel::Error);
}

BotSession::~BotSession()
{
    if (m_options.silenceLog)
        engine::resetLogSink();
}

void BotSession::Print(const std::string& line)
{
    std::fprintf(m_out, "%s\n", line.c_str());
    std::fflush(m_out);
}

int BotSession::Play()
{
    AutoPlayer player(BotSkill::FromLevel(m_options.skill), m_options.seed);
    RunObserver observer;
    double sinceLastRun = 0.0;
    int result = 0;
    TypeMemo<Bramblewick::SceneMainMenu> gameplayScene;
    auto scene = [&gameplayScene] { return gameplayScene.Cast(engine::Director::getInstance()->getRunningScene()); };
    for (;;) {
        // With both limits set, whichever is reached first ends the session; 0 runs stops before
        // the first frame.
        if (m_options.runs && static_cast<int>(m_runs.size()) >= *m_options.runs)
            break;
        if (m_options.seconds && observer.GameSeconds() >= *m_options.seconds)
            break;
        if (sinceLastRun > m_options.stuckSeconds) {
            std::fprintf(stderr, "pondlight: the bot got stuck: no run ended in %.0f s of game time\n",
                         m_options.stuckSeconds);
            result = 1;
            break;
        }
        // The running scene changes only inside a frame: one look serves both.
        Bramblewick::SceneMainMenu* shown = scene();
        player.BeforeFrame(shown, engine::kFrameTime);
        observer.BeforeFrame(shown);
        if (!m_stepFrame(engine::kFrameTime)) {
            std::fprintf(stderr, "pondlight: the game ended itself during the bot's session\n");
            result = 1;
            break;
        }
        // The frame may have replaced the scene, so it is fetched again instead of reusing
        // `shown`.
        observer.AfterFrame(scene(), engine::kFrameTime);
        sinceLastRun += engine::kFrameTime;
        for (RunRecord& run : observer.TakeFinished()) {
            sinceLastRun = 0.0;
            // Must come before the move below, which leaves `run` without its contents.
            Print(m_options.json ? run.ToJson() : run.ToText());
            m_runs.push_back(std::move(run));
            // Gets the stored record, as `run` has been moved from.
            if (onRunFinished)
                onRunFinished(m_runs.back());
        }
    }
    player.LetGo();
    m_gameSeconds = observer.GameSeconds();
    const RunSummary summary = RunSummary::Of(m_runs, m_gameSeconds);
    Print(m_options.json ? summary.ToJson() : summary.ToText());
    return result;
}

} // namespace PondlightBot
