/*
 * Points descriptor 2 itself at a temporary file, so that writes which bypass stdio and those of
 * child processes are caught too; Stop puts the saved descriptor back, and Lines calls it before
 * reading.
 */
#include "process/StderrCapture.h"

#include <unistd.h>

namespace platform::desktop {

StderrCapture::StderrCapture()
{
    std::fflush(stderr);
    m_file = std::tmpfile();
    if (!m_file)
        return;
    m_saved = ::dup(STDERR_FILENO);
    if (m_saved < 0 || ::dup2(::fileno(m_file), STDERR_FILENO) < 0) {
        if (m_saved >= 0)
            ::close(m_saved);
        m_saved = -1;
    }
}

StderrCapture::~StderrCapture()
{
    Stop();
    if (m_file)
        std::fclose(m_file);
}

void StderrCapture::Stop()
{
    if (m_saved < 0)
        return;
    // Text still buffered must reach the file before the descriptor changes back.
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
    m_saved = -1;
}

std::vector<std::string> StderrCapture::Lines()
{
    Stop();
    std::vector<std::string> lines;
    if (!m_file)
        return lines;
    // The duplicated descriptor shares its offset with m_file, which therefore stands after the
    // last write.
    std::rewind(m_file);
    std::string line;
    for (int c; (c = std::fgetc(m_file)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        line.clear();
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace platform::desktop
