#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

/// Receives every finished log line (without trailing newline).
using LogSink = std::function<void(LogLevel, const std::string&)>;

/// printf-style log line; the default sink writes it to stdout.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Same, for the system error log (stderr by default).
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Non-fatal assertion report: logs "Assert failed: <message>" and then the error line
/// "Assertion failed: file <file>, function <function>, line <line>". The program goes on.
void assertFailed(const char* message, const char* file, const char* function, int line);
/// Only the error line of an assertion (for callers that log their own message first).
void logAssertionLine(const char* file, const char* function, int line);

/// Replaces the sink (an empty function restores the default one). Lines below `lowest` are dropped before they are
/// formatted: a sink that wants only errors makes every info line free.
void setLogSink(LogSink sink, LogLevel lowest = LogLevel::Info);
void resetLogSink();
/// Whether the sink takes lines of that level.
bool isLogLevelWanted(LogLevel level);

/// Captures every log line while it lives, then restores the sink it replaced.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return m_lines; }
    /// True when some line contains the text.
    bool contains(const std::string& text) const;
    /// Number of lines containing the text.
    int count(const std::string& text) const;
    void clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
    LogSink m_previous;
    LogLevel m_previousLowest;
};

} // namespace engine

/// Engine-style non-fatal assertion: reports and continues.
#define ENGINE_ASSERT(cond, msg)                                         \
    do {                                                                 \
        if (!(cond))                                                     \
            ::engine::assertFailed((msg), __FILE__, __func__, __LINE__); \
    } while (0)
