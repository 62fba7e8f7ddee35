/*
 * Gathers the engine's log lines and SDL's in one place: the constructor swaps in two sinks that
 * both end in Write, which prints, appends and rotates the file once it has grown too long. Both
 * sinks hold a pointer to this object, so the destructor takes them out before it closes the file.
 */
#include "process/LogFile.h"

#include <SDL.h>

#include "engine/core/Log.h"

#include <filesystem>
#include <system_error>

namespace platform::desktop {

namespace {

void SdlLine(void* userdata, int /*category*/, SDL_LogPriority /*priority*/, const char* message)
{
    static_cast<LogFile*>(userdata)->Write(std::string("SDL: ") + message);
}

} // namespace

LogFile::LogFile(const std::optional<std::string>& folder, bool alsoPrint, long limitBytes)
    : m_path(folder ? *folder + kFileName : ""), m_alsoPrint(alsoPrint), m_limitBytes(limitBytes)
{
    if (folder) {
        std::error_code ignored;
        if (!folder->empty())
            std::filesystem::create_directories(*folder, ignored);
        // For a missing file, file_size returns the largest value and sets the error, so without
        // the error test a first start would try to rotate.
        if (std::filesystem::file_size(m_path, ignored) > static_cast<std::uintmax_t>(m_limitBytes) && !ignored)
            Rotate();
        Open();
    }
    // Lines nobody keeps are not even formatted: below errors, which are few, nothing reaches the sink.
    const bool kept = folder || m_alsoPrint;
    engine::setLogSink([this](engine::LogLevel /*level*/, const std::string& text) { Write(text); },
                       kept ? engine::LogLevel::Info : engine::LogLevel::Error);
    SDL_LogOutputFunction previous = nullptr;
    SDL_LogGetOutputFunction(&previous, &m_sdlUserdata);
    m_sdlOutput = reinterpret_cast<void*>(previous);
    SDL_LogSetOutputFunction(SdlLine, this);
}

LogFile::~LogFile()
{
    SDL_LogSetOutputFunction(reinterpret_cast<SDL_LogOutputFunction>(m_sdlOutput), m_sdlUserdata);
    engine::resetLogSink();
    if (m_file)
        std::fclose(m_file);
}

void LogFile::Open()
{
    m_file = std::fopen(m_path.c_str(), "a");
}

void LogFile::Rotate()
{
    // Null when the constructor rotates an old file before the first Open.
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    std::error_code ignored;
    std::filesystem::rename(m_path, m_path + ".1", ignored);
}

void LogFile::Write(const std::string& line)
{
    if (m_alsoPrint) {
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
    }
    if (!m_file)
        return;
    std::fprintf(m_file, "%s\n", line.c_str());
    std::fflush(m_file); // a crash keeps the lines before it
    // Tested after the line is out, so the last line may cross the limit: by default 262144 bytes
    // stay and 262145 rotate.
    if (std::ftell(m_file) > m_limitBytes) {
        Rotate();
        Open();
    }
}

void LogLibraryLines(const char* source, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        // These lines go straight to stderr, so the capture must have ended by now or they would
        // be caught again.
        if (line.rfind("pondlight: ", 0) == 0)
            std::fprintf(stderr, "%s\n", line.c_str());
        else
            engine::log("%s: %s", source, line.c_str());
    }
    std::fflush(stderr);
}

} // namespace platform::desktop
