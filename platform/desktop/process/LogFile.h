#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace platform::desktop {

/// The game's log lines (and SDL's, and what libraries print on the way) in every mode, so that the terminal
/// shows only what the mode promises: written to a small file in the writable folder and, when asked, printed
/// on stderr as well. A file grown past its limit becomes "<name>.1" (the one before is dropped) and a fresh one
/// is started, so the folder never holds more than two small logs.
class LogFile {
public:
    static constexpr const char* kFileName = "pondlight.log";
    static constexpr long kLimitBytes = 256 * 1024;

    /// Takes the log over until destroyed; `folder` ends with a separator or is empty (the current folder). No
    /// folder: no file (a folder that goes at the end would only take the writes); the lines are printed when
    /// asked, else not even formatted.
    LogFile(const std::optional<std::string>& folder, bool alsoPrint, long limitBytes = kLimitBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// The file's path; empty without a file.
    const std::string& Path() const { return m_path; }
    /// Writes one line, an error or not (and prints it on stderr when asked to: stdout is the mode's own).
    void Write(const std::string& line);

private:
    void Open();
    void Rotate();

    std::string m_path;
    bool m_alsoPrint;
    long m_limitBytes;
    std::FILE* m_file = nullptr;
    void* m_sdlOutput = nullptr; ///< SDL's own output function, given back at the end
    void* m_sdlUserdata = nullptr;
};

/// Sends what a library printed on stderr while it was caught (StderrCapture) to the log, each line after
/// `source` ("SDL_Init: ..."); our own lines among them ("pondlight: ...") go back to stderr.
void LogLibraryLines(const char* source, const std::vector<std::string>& lines);

} // namespace platform::desktop
