#pragma once

#include <cstdio>
#include <string>

namespace platform::desktop {

/// The game's log lines (and SDL's) while the window runs: written to a small file in the writable folder
/// and, when asked, printed as well. A file grown past its limit becomes "<name>.1" (the one before is
/// dropped) and a fresh one is started, so the folder never holds more than two small logs.
class LogFile {
public:
    static constexpr const char* kFileName = "pondlight.log";
    static constexpr long kLimitBytes = 256 * 1024;

    /// Takes the log over until destroyed; `folder` ends with a separator or is empty (the current folder).
    LogFile(const std::string& folder, bool alsoPrint, long limitBytes = kLimitBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::string& Path() const { return m_path; }
    /// Writes one line (and prints it when asked to).
    void Write(bool error, const std::string& line);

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

} // namespace platform::desktop
