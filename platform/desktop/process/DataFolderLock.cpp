#include "process/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::desktop {

DataFolderLock::DataFolderLock(const std::string& folder) : m_path(folder + kFileName)
{
    // Never through a link: a planted one would make the game create or lock a file it chose.
    m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
    if (m_fd < 0) {
        m_problem = std::strerror(errno);
        return;
    }
    int result = 0;
    do
        result = ::flock(m_fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_state = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK) {
        m_state = State::Taken;
    } else {
        m_problem = std::strerror(errno);
    }
    ::close(m_fd);
    m_fd = -1;
}

DataFolderLock::~DataFolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace platform::desktop
