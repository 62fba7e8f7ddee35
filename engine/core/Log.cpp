/*
 * Formats printf-style messages and hands them to one replaceable sink. log and logError first
 * check the lowest wanted level, so a dropped line costs no formatting. The sink and that level
 * are function-local statics, ready even when the constructor of another static object logs.
 * LogCapture swaps both for its own and puts them back when destroyed.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {

void defaultSink(LogLevel level, const std::string& text)
{
    std::FILE* out = level == LogLevel::Error ? stderr : stdout;
    std::fprintf(out, "%s\n", text.c_str());
    std::fflush(out);
}

LogSink& currentSink()
{
    static LogSink sink = defaultSink;
    return sink;
}

LogLevel& lowestWanted()
{
    static LogLevel lowest = LogLevel::Info;
    return lowest;
}

std::string format(const char* fmt, va_list args)
{
    va_list copy;
    // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
    // second pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0)
        return {};
    std::string text(static_cast<size_t>(n), '\0');
    // The extra byte is for the terminator, which lands on the string's own closing '\0'.
    std::vsnprintf(text.data(), text.size() + 1, fmt, args);
    return text;
}

void emit(LogLevel level, const std::string& text)
{
    // Copy: a sink may replace itself while running.
    LogSink sink = currentSink();
    sink(level, text);
}

} // namespace

bool isLogLevelWanted(LogLevel level)
{
    // Relies on LogLevel being declared from least to most severe.
    return static_cast<int>(level) >= static_cast<int>(lowestWanted());
}

void log(const char* fmt, ...)
{
    if (!isLogLevelWanted(LogLevel::Info))
        return;
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    emit(LogLevel::Info, text);
}

void logError(const char* fmt, ...)
{
    if (!isLogLevelWanted(LogLevel::Error))
        return;
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    emit(LogLevel::Error, text);
}

void logAssertionLine(const char* file, const char* function, int line)
{
    logError("Assertion failed: file %s, function %s, line %d", file ? file : "?", function ? function : "?", line);
}

void assertFailed(const char* message, const char* file, const char* function, int line)
{
    // Logged at Info, so a sink that wants only errors receives just the second line.
    log("Assert failed: %s", message ? message : "");
    logAssertionLine(file, function, line);
}

void setLogSink(LogSink sink, LogLevel lowest)
{
    // Noted before the move below, after which sink can no longer be tested.
    const bool given = static_cast<bool>(sink);
    currentSink() = given ? std::move(sink) : LogSink(defaultSink);
    lowestWanted() = given ? lowest : LogLevel::Info;
}

void resetLogSink()
{
    currentSink() = defaultSink;
    lowestWanted() = LogLevel::Info;
}

LogCapture::LogCapture() : m_previous(currentSink()), m_previousLowest(lowestWanted())
{
    currentSink() = [this](LogLevel level, const std::string& text) { m_lines.push_back({level, text}); };
    lowestWanted() = LogLevel::Info;
}

// Nested captures must end in reverse order: an outer one destroyed first would have its sink,
// which points to it, put back by the inner one.
LogCapture::~LogCapture()
{
    currentSink() = m_previous;
    lowestWanted() = m_previousLowest;
}

bool LogCapture::contains(const std::string& text) const
{
    return count(text) > 0;
}

int LogCapture::count(const std::string& text) const
{
    int n = 0;
    for (const Line& l : m_lines)
        if (l.text.find(text) != std::string::npos)
            ++n;
    return n;
}

} // namespace engine
