#pragma once

#include <string>

namespace Bramblewick {

/// Replaces the file at `path` with `contents` so that a reader (or the next launch after a crash or power
/// loss) finds either the old file or the new one, never a part of it: the contents go to a temporary file in
/// the same folder, are flushed to disk, and the temporary file is renamed over `path`. Returns false, leaving
/// the old file untouched, when anything fails.
bool WriteFileAtomically(const std::string& path, const std::string& contents);

} // namespace Bramblewick
