#pragma once

#include <string>

namespace platform::desktop {

/// One game per data folder: while it lives, holds an exclusive lock (flock) on "pondlight.lock" in the folder,
/// so that a second game on the same profile can be refused before it reads or writes anything. The system lets
/// go of the lock when the process ends, however it ends, so no lock is ever left stale. The file stays (it
/// holds nothing): removing it would let a third game lock a new file while the second still holds the old.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "pondlight.lock";

    enum class State {
        Held,        ///< this process holds the folder
        Taken,       ///< another process holds it
        Unavailable, ///< no lock can be had here (`Problem` says why); nothing else stops a second game
    };

    /// Takes the lock at once, without waiting; `folder` ends with a separator or is empty (the current folder).
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State GetState() const { return m_state; }
    const std::string& Path() const { return m_path; }
    const std::string& Problem() const { return m_problem; }

private:
    std::string m_path;
    int m_fd = -1;
    State m_state = State::Unavailable;
    std::string m_problem;
};

} // namespace platform::desktop
