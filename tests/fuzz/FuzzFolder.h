#pragma once

#include <string>

namespace Fuzz {

/// A folder of this process's own, made once and removed at exit; on /dev/shm when there is one, so that the
/// many small writes (and the save's fsync) cost little.
const std::string& ScratchFolder();

/// Replaces the file `name` in the scratch folder with `size` bytes of `data`; returns its full path.
std::string WriteScratchFile(const std::string& name, const unsigned char* data, std::size_t size);

/// Silences the engine's log for the fuzzer's sake (a malformed input logs a line each time).
void QuietLog();

/// The start of a data-file parser's target: a quiet log and the scratch folder as the one resource root, so
/// that a written file is found by its bare name.
void ReadResourcesFromScratch();

} // namespace Fuzz
