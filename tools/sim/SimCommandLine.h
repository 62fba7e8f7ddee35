#pragma once

#include "cli/CommandLineParse.h"
#include "sim/Report.h"

#include <string>
#include <vector>

namespace PondlightSim {

/// What pondlight-sim is asked on its command line.
struct SimCommand {
    SimOptions options;              ///< runs, processes and seed; the skill is each of `skills` in turn
    std::vector<double> skills{1.0}; ///< several: the runs are played at each, and a report compares them
    std::string out;                 ///< the results' folder
    int chunkRuns = 0;               ///< runs per process; 0: from the runs
    std::string game;                ///< the game's program
};

/// Parses the options into `command` (whose `game` is the default game until --pondlight names another); prints
/// the help page or one line "pondlight-sim: <reason>" itself.
PondlightCli::ParseOutcome ParseSimCommandLine(int argc, const char* const* argv, SimCommand& command);

/// The page --help prints.
std::string SimCommandLineHelp();

} // namespace PondlightSim
