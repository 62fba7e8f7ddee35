#pragma once

#include <cstddef>
#include <string>

namespace Bramblewick {

/// Far above any real profile (a few hundred bytes); a larger file is refused without being read.
inline constexpr std::size_t kLargestProfileBytes = 1024 * 1024;

/// What reading the profile file found.
struct ProfileFileRead {
    enum class Outcome {
        Read,    ///< `bytes` holds the whole file
        Missing, ///< nothing is there (or only a link to where it will be): a first launch
        Refused, ///< something is there that must not be read or written over; `reason` says what
    };
    Outcome outcome = Outcome::Missing;
    std::string bytes;
    std::string reason;
};

/// Reads the file at `path` whole, without ever blocking: only a regular file (or a link to one) of at most
/// kLargestProfileBytes is read. A name that does not exist, or a link to a file that does not exist yet, is
/// Missing; a file that exists but cannot be opened or read (no permission, an I/O error), a folder, a FIFO or a
/// device is Refused.
ProfileFileRead ReadProfileFile(const std::string& path);

} // namespace Bramblewick
