#pragma once

#include "CommandLine.h"

/// pondlight --bot: the auto-player plays the game in this process; returns the exit code.
int RunBotMode(LaunchOptions options);
