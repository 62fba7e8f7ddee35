#pragma once

#include <string>

namespace Bramblewick {

/// Moves the file a save of `path` replaces (the end of its links) out of the way, to a name of its own beside
/// it: "<name>.damaged-YYYYMMDD-HHMMSS" in local time, then "-2", "-3"... when that is taken. Renamed, not
/// copied: the bytes stay as they were for the player or a tool, and the next save makes a fresh file. Returns
/// the new name (without its folder), or empty with `error` saying why the file could not be moved.
std::string SetDamagedFileAside(const std::string& path, std::string& error);

} // namespace Bramblewick
