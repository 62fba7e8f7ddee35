#pragma once

#include <string>

namespace Bramblewick {

/// Replaces the file at `path` with `contents` so that a reader (or the next launch after a crash or power
/// loss) finds either the old file or the new one, never a part of it: the contents go to a temporary file in
/// the same folder, are flushed to disk, and the temporary file is renamed over `path`. Returns false, leaving
/// the old file untouched, when anything fails.
///
/// The temporary file is created exclusively and never through a link, under a name nobody can guess
/// ("<name>.tmp<pid>-<random hex>"), with the old file's permission bits. When `path` is a symbolic link the
/// file it points to is replaced, or made when it is not there yet (its temporary file goes beside it), and the
/// link stays a link.
bool WriteFileAtomically(const std::string& path, const std::string& contents);

/// The file a save of `path` replaces: `path` itself, or the end of the links there, which need not exist yet.
/// Empty when the links loop or cannot be followed.
std::string FileASaveReplaces(const std::string& path);

/// Removes the temporary files of `path` (in the folder of the file it names, following a link) that writers
/// which are gone left behind: a kill between creating one and renaming it leaves it there. Names of another
/// pattern, and those of a process that still runs, are left alone.
void RemoveStaleTemporaryFiles(const std::string& path);

/// Whether `name` is one of the temporary file names of the file `base` ("<base>.tmp<pid>" with an optional
/// "-<hex>"); `pid` receives the writer's process id.
bool IsTemporaryFileName(const std::string& name, const std::string& base, long& pid);

} // namespace Bramblewick
