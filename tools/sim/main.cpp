// pondlight-sim: plays many runs with the bot across processes and writes runs.csv, runs.json and report.html.

#include "sim/ChunkRunner.h"
#include "sim/Report.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

/// The game next to this program in the build tree, unless one is named.
std::string DefaultGame()
{
#ifdef PONDLIGHT_EXE
    return PONDLIGHT_EXE;
#else
    std::error_code failure;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failure);
    return (self.parent_path() / "pondlight").string();
#endif
}

/// "[#######.......]  123/1000 runs" on a terminal; every tenth otherwise.
class ProgressBar {
public:
    explicit ProgressBar(int total) : m_total(total), m_terminal(isatty(STDERR_FILENO)) {}

    void Show(int done)
    {
        if (m_terminal) {
            constexpr int kWidth = 40;
            const int filled = m_total ? done * kWidth / m_total : kWidth;
            std::fprintf(stderr, "\r[%s%s] %d/%d runs", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                         std::string(static_cast<std::size_t>(kWidth - filled), '.').c_str(), done, m_total);
            if (done == m_total)
                std::fprintf(stderr, "\n");
        } else if (m_total && done * 10 / m_total != m_lastTenth) {
            m_lastTenth = done * 10 / m_total;
            std::fprintf(stderr, "pondlight-sim: %d/%d runs\n", done, m_total);
        }
        std::fflush(stderr);
    }

private:
    int m_total;
    bool m_terminal;
    int m_lastTenth = 0;
};

bool WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"pondlight-sim: many runs played by the bot, with a report a designer can read."};
    PondlightSim::SimOptions options;
    options.runs = 100;
    std::string out;
    std::string game = DefaultGame();
    app.add_option("--runs", options.runs, "Runs to play (default 100)")->check(CLI::Range(1, 10000000));
    app.add_option("--jobs", options.jobs, "Processes at a time (default 1)")->check(CLI::Range(1, 256));
    app.add_option("--skill", options.skill, "The bot's skill, 0 to 1 (default 1)")->check(CLI::Range(0.0, 1.0));
    app.add_option("--seed", options.seed, "Seed of the first process; the others take the next ones (default 1)");
    app.add_option("--out", out, "Folder for runs.csv, runs.json and report.html")->required();
    int chunkRuns = 0;
    app.add_option("--chunk-runs", chunkRuns,
                   "Runs per process (default: from --runs, so that every process stays busy; the same chunking "
                   "and seed give the same results)")
        ->check(CLI::Range(1, 10000000));
    app.add_option("--pondlight", game, "The game to run (default: the one built with this program)")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    std::error_code failure;
    std::filesystem::create_directories(out, failure);
    if (failure || !std::filesystem::is_directory(out)) {
        std::fprintf(stderr, "pondlight-sim: --out: cannot use '%s' as a folder\n", out.c_str());
        return 2;
    }

    const std::vector<PondlightSim::ChunkPlan> chunks = PondlightSim::PlanChunks(
        options.runs, options.seed, chunkRuns > 0 ? chunkRuns : PondlightSim::RunsPerChunk(options.runs));
    ProgressBar bar(options.runs);
    bar.Show(0);
    std::vector<std::string> failures;
    PondlightSim::ChunkRunner runner(game, options.skill, options.jobs);
    const std::vector<PondlightSim::SimRun> runs = runner.Run(
        chunks, [&](int done) { bar.Show(done); }, failures);

    const std::filesystem::path folder(out);
    const bool written = WriteFile(folder / "runs.csv", PondlightSim::RunsToCsv(runs)) &&
                         WriteFile(folder / "runs.json", PondlightSim::ResultsToJson(options, runs, failures)) &&
                         WriteFile(folder / "report.html", PondlightSim::BuildReport(options, runs, failures));
    if (!written) {
        std::fprintf(stderr, "pondlight-sim: cannot write the results into '%s'\n", out.c_str());
        return 1;
    }
    for (const std::string& line : failures)
        std::fprintf(stderr, "pondlight-sim: %s\n", line.c_str());
    std::printf("%zu runs; results in %s (runs.csv, runs.json, report.html)\n", runs.size(),
                (folder / "").string().c_str());
    return failures.empty() ? 0 : 1;
}
