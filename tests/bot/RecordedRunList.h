#pragma once

// The list of the recorded runs (recorded/recordings.list): RecordedRunsTest and scripts/record-runs both read it,
// so each command and its arguments are written in one place.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace BotTest {

struct RecordedRun {
    /// The recording, a file of the list's folder.
    std::string file;
    /// The file's name without its extension: what the recording shows.
    std::string name;
    /// "stdout", or the file the program writes into the folder given as {out}.
    std::string recorded;
    /// A target of the build.
    std::string program;
    /// As listed: {out} and {pondlight} are filled in by FilledIn.
    std::vector<std::string> arguments;
};

inline std::vector<RecordedRun> ReadRecordedRuns(const std::filesystem::path& list)
{
    std::vector<RecordedRun> runs;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        RecordedRun run;
        if (!(words >> run.file) || run.file[0] == '#')
            continue;
        words >> run.recorded >> run.program;
        for (std::string argument; words >> argument;)
            run.arguments.push_back(argument);
        run.name = std::filesystem::path(run.file).stem().string();
        runs.push_back(run);
    }
    return runs;
}

/// The arguments with the placeholders replaced (only whole words, as scripts/record-runs does).
inline std::vector<std::string> FilledIn(const RecordedRun& run, const std::string& out, const std::string& pondlight)
{
    std::vector<std::string> arguments;
    for (const std::string& argument : run.arguments)
        arguments.push_back(argument == "{out}" ? out : argument == "{pondlight}" ? pondlight : argument);
    return arguments;
}

/// The command as listed, and where its recording goes: for the failure messages.
inline std::string Described(const RecordedRun& run)
{
    std::string text = run.program;
    for (const std::string& argument : run.arguments)
        text += " " + argument;
    return text + " (" + run.recorded + " -> " + run.file + ")";
}

} // namespace BotTest
