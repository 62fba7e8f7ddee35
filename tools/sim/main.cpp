// pondlight-sim: plays many runs with the bot across processes and writes runs.csv, runs.json and report.html;
// with several skills, the same for each skill in a folder of its own and a report that compares them.

#include "sim/ChunkRunner.h"
#include "sim/Report.h"
#include "sim/SimCommandLine.h"
#include "sim/SkillComparison.h"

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
    // The build can fix the path at compile time, and then nothing is looked up at run time.
    return PONDLIGHT_EXE;
#else
    std::error_code failure;
    // The link names the running executable itself, so the result does not depend on the working
    // directory. The error_code overload keeps a failed read from throwing; `self` is then empty
    // and the result is the bare relative name "pondlight".
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failure);
    return (self.parent_path() / "pondlight").string();
#endif
}

/// "[#######.......]  123/1000 runs" on a terminal; every tenth otherwise.
class ProgressBar {
public:
    // The terminal test is made once, on stderr, because that is where the bar is drawn;
    // redirecting stdout does not change its form.
    explicit ProgressBar(int total) : m_total(total), m_terminal(isatty(STDERR_FILENO)) {}

    void Show(int done)
    {
        if (m_terminal) {
            constexpr int kWidth = 40;
            // Integer division rounds down, so the bar is full only at the end: 123 of 1000 gives
            // 123 * 40 / 1000 = 4 marks. A total of 0 draws a full bar instead of dividing by
            // zero.
            const int filled = m_total ? done * kWidth / m_total : kWidth;
            std::fprintf(stderr, "\r[%s%s] %d/%d runs", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                         std::string(static_cast<std::size_t>(kWidth - filled), '.').c_str(), done, m_total);
            // Each redraw starts with \r and overwrites the same line; the newline at the last run
            // lets later messages start on a line of their own.
            if (done == m_total)
                std::fprintf(stderr, "\n");
        } else if (m_total && done * 10 / m_total != m_lastTenth) {
            // Remembering the tenth limits the output to one line per change: with 1000 runs, 99
            // prints nothing and 100 prints. A jump from 90 to 310 prints once, and a first call
            // with 0 prints nothing.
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
    // A failed open already puts the stream in a failed state, in which << writes nothing, so no
    // separate check of the open is needed.
    return static_cast<bool>(out);
}

bool MakeFolder(const std::filesystem::path& folder)
{
    std::error_code failure;
    // The return value is ignored because it is false for a folder that already exists; the error
    // code is what tells failure apart.
    std::filesystem::create_directories(folder, failure);
    return !failure && std::filesystem::is_directory(folder);
}

/// One skill's runs, and its runs.csv, runs.json and report.html in `folder`.
struct SkillResult {
    std::vector<PondlightSim::SimRun> runs;
    bool written = false;
};

// Plays one skill to its end and writes its files. `options` is a copy, so setting the skill
// leaves the caller's untouched, while `done` and `failures` are references that carry on from one
// skill to the next.
SkillResult PlaySkill(const PondlightSim::SimCommand& command, PondlightSim::SimOptions options, double skill,
                      const std::filesystem::path& folder, ProgressBar& bar, int& done,
                      std::vector<std::string>& failures)
{
    options.skill = skill;
    // A chunk size given on the command line wins; zero or less leaves the choice to RunsPerChunk.
    const std::vector<PondlightSim::ChunkPlan> chunks =
        PondlightSim::PlanChunks(options.runs, options.seed,
                                 command.chunkRuns > 0 ? command.chunkRuns : PondlightSim::RunsPerChunk(options.runs));
    std::vector<std::string> skillFailures;
    PondlightSim::ChunkRunner runner(command.game, skill, options.jobs);
    // The runner's count covers this skill alone, so the earlier total is added to keep one bar
    // over all skills: after 500 runs, a report of 20 shows 520.
    const int before = done;
    SkillResult result;
    result.runs = runner.Run(
        chunks, [&](int reported) { bar.Show(done = before + reported); }, skillFailures);
    // The chain stops at the first failure, and the runs are still returned for the caller's
    // figures.
    result.written =
        MakeFolder(folder) && WriteFile(folder / "runs.csv", PondlightSim::RunsToCsv(result.runs)) &&
        WriteFile(folder / "runs.json", PondlightSim::ResultsToJson(options, result.runs, skillFailures)) &&
        WriteFile(folder / "report.html", PondlightSim::BuildReport(options, result.runs, skillFailures));
    const bool several = command.skills.size() > 1;
    // The skill's own files got these lines plain; in the shared list they need the skill's folder
    // name to be told apart.
    for (const std::string& line : skillFailures)
        failures.push_back(several ? PondlightSim::SkillFolderName(skill) + ": " + line : line);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    PondlightSim::SimCommand command;
    // Set before parsing, so that the parser can replace it.
    command.game = DefaultGame();
    switch (PondlightSim::ParseSimCommandLine(argc, argv, command)) {
    case PondlightCli::ParseOutcome::Run:
        break;
    case PondlightCli::ParseOutcome::Helped:
        return PondlightCli::kExitDone;
    case PondlightCli::ParseOutcome::Refused:
        return PondlightCli::kExitBadUsage;
    }

    const std::filesystem::path folder(command.out);
    // Checked before any run is played, so an unusable folder is refused at once and not after a
    // long simulation.
    if (!MakeFolder(folder)) {
        std::fprintf(stderr, "pondlight-sim: --out: cannot use '%s' as a folder\n", command.out.c_str());
        return PondlightCli::kExitBadUsage;
    }

    const bool several = command.skills.size() > 1;
    // The bar counts runs over all skills: 1000 runs at 3 skills make a total of 3000.
    ProgressBar bar(command.options.runs * static_cast<int>(command.skills.size()));
    bar.Show(0);
    int done = 0;
    std::vector<std::string> failures;
    std::vector<PondlightSim::SkillFigures> figures;
    std::size_t runCount = 0;
    bool written = true;
    for (double skill : command.skills) {
        const std::filesystem::path skillFolder = several ? folder / PondlightSim::SkillFolderName(skill) : folder;
        const SkillResult result = PlaySkill(command, command.options, skill, skillFolder, bar, done, failures);
        // PlaySkill has already run by this point, so a failed write is remembered but does not
        // stop the remaining skills.
        written = written && result.written;
        runCount += result.runs.size();
        // Only the figures outlive the pass; the skill's full list of runs is released before the
        // next skill starts.
        figures.push_back(PondlightSim::FiguresOf(skill, result.runs));
    }
    // With one skill, PlaySkill has already put its report.html in this folder. With several,
    // those reports lie in subfolders, so the comparison can take the same name here.
    if (several)
        written =
            written &&
            WriteFile(folder / "skills.json", PondlightSim::ComparisonToJson(command.options, figures, failures)) &&
            WriteFile(folder / "report.html", PondlightSim::BuildComparisonReport(command.options, figures, failures));
    if (!written) {
        std::fprintf(stderr, "pondlight-sim: cannot write the results into '%s'\n", command.out.c_str());
        return PondlightCli::kExitFailed;
    }
    for (const std::string& line : failures)
        std::fprintf(stderr, "pondlight-sim: %s\n", line.c_str());
    // Appending an empty path adds the trailing separator, so "out" is printed as "out/".
    if (several)
        std::printf("%zu runs at %zu skills; results in %s (report.html, skills.json, and a folder for each skill)\n",
                    runCount, command.skills.size(), (folder / "").string().c_str());
    else
        std::printf("%zu runs; results in %s (runs.csv, runs.json, report.html)\n", runCount,
                    (folder / "").string().c_str());
    // Failures among the runs still leave complete result files, but the exit code reports them to
    // calling scripts.
    return failures.empty() ? PondlightCli::kExitDone : PondlightCli::kExitFailed;
}
