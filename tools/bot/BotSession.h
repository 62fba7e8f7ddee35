#pragma once

#include "bot/RunRecord.h"
#include "engine/time/FrameTime.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace PondlightBot {

/// What the bot is asked to do.
struct BotOptions {
    std::uint64_t seed = 1;        ///< the bot's own random draws (the game's come from its clock)
    double skill = 1.0;            ///< 0 to 1
    std::optional<int> runs;       ///< stop after this many runs ...
    std::optional<double> seconds; ///< ... or after this much game time; neither: one run
    bool json = false;             ///< one JSON object per line instead of text
    /// Game time without any run finishing after which the session gives up, seconds.
    double stuckSeconds = 3600.0;
    /// Whether the session silences the engine's informational log while it plays (errors still go to stderr),
    /// so that its lines stand alone. A caller that sends the log elsewhere itself (the desktop's log file) says
    /// false, and the log stays as the caller set it.
    bool silenceLog = true;
};

/// Plays a launched game with the bot: steps frames of a fixed time through `stepFrame` (false once the game has
/// ended itself), prints one line per finished run and a summary to `out`. While it lives the engine's
/// informational log is silenced (unless the options say otherwise) so that the lines stand alone; errors still go
/// to stderr.
class BotSession {
public:
    BotSession(const BotOptions& options, std::function<bool(float)> stepFrame, std::FILE* out);
    ~BotSession();
    BotSession(const BotSession&) = delete;
    BotSession& operator=(const BotSession&) = delete;

    /// Plays until the runs or the seconds asked for are done; 0 on success, 1 if the game got stuck or ended.
    int Play();

    const std::vector<RunRecord>& Runs() const { return m_runs; }
    double GameSeconds() const { return m_gameSeconds; }
    /// Called after every frame with the runs finished so far (for soak measurements).
    std::function<void(const RunRecord&)> onRunFinished;

private:
    void Print(const std::string& line);

    BotOptions m_options;
    std::function<bool(float)> m_stepFrame;
    std::FILE* m_out;
    std::vector<RunRecord> m_runs;
    double m_gameSeconds = 0.0;
};

} // namespace PondlightBot
