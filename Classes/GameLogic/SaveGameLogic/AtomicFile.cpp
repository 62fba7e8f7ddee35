#include "GameLogic/SaveGameLogic/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Bramblewick {

namespace {

constexpr const char* kTemporaryMark = ".tmp";
constexpr int kCreateAttempts = 8;
/// As many links as the system itself follows before it calls the chain a loop.
constexpr int kMostLinks = 40;

bool WriteAll(int fd, const std::string& contents)
{
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// Makes the rename itself durable; a folder that cannot be opened is not worth failing the save for.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

/// Where the chain of links that starts at `path` ends, whether or not anything is there yet; empty for a chain
/// too long to be anything but a loop, or a link that cannot be read.
std::string EndOfLinks(std::string path)
{
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
            return {};
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : FolderOf(path) + target;
    }
    return {};
}

/// "-" and 16 hexadecimal digits nobody can guess.
std::string RandomSuffix()
{
    std::random_device device;
    const unsigned long long value = (static_cast<unsigned long long>(device()) << 32) ^ device();
    char text[24];
    std::snprintf(text, sizeof text, "-%016llx", value);
    return text;
}

bool WriterIsGone(long pid)
{
    if (pid == static_cast<long>(::getpid()))
        return true; // one thread, not inside a save: a file of this process's id is an older process's
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

std::string FileASaveReplaces(const std::string& path)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    if (char* target = ::realpath(path.c_str(), nullptr)) {
        std::string resolved = target;
        std::free(target);
        return resolved;
    }
    // A link to a file not made yet (a profile kept in a synced folder before its first save) makes it there.
    return errno == ENOENT ? EndOfLinks(path) : std::string();
}

bool IsTemporaryFileName(const std::string& name, const std::string& base, long& pid)
{
    const std::string prefix = base + kTemporaryMark;
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    std::size_t at = prefix.size();
    long number = 0;
    const std::size_t digitsStart = at;
    for (; at < name.size() && name[at] >= '0' && name[at] <= '9'; ++at) {
        if (number > (LONG_MAX - 9) / 10)
            return false;
        number = number * 10 + (name[at] - '0');
    }
    if (at == digitsStart || number <= 0)
        return false;
    if (at < name.size()) {
        if (name[at] != '-' || at + 1 == name.size())
            return false;
        for (++at; at < name.size(); ++at) {
            const char c = name[at];
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
                return false;
        }
    }
    pid = number;
    return true;
}

void RemoveStaleTemporaryFiles(const std::string& path)
{
    const std::string file = FileASaveReplaces(path);
    if (file.empty())
        return;
    const std::string folder = FolderOf(file);
    const std::string base = NameOf(file);
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    const int folderFd = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        long pid = 0;
        if (IsTemporaryFileName(entry->d_name, base, pid) && WriterIsGone(pid))
            ::unlinkat(folderFd, entry->d_name, 0); // never a folder: unlinkat without AT_REMOVEDIR refuses those
    }
    ::closedir(listing);
}

bool WriteFileAtomically(const std::string& path, const std::string& contents)
{
    const std::string file = FileASaveReplaces(path);
    if (file.empty())
        return false;
    RemoveStaleTemporaryFiles(file);

    struct stat old {};
    const bool replacing = ::stat(file.c_str(), &old) == 0;
    // The process id tells a later save whether the writer is gone; the random part that nobody can plant
    // the name beforehand.
    const std::string stem = file + kTemporaryMark + std::to_string(::getpid());
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < kCreateAttempts && fd < 0; ++attempt) {
        temporary = stem + RandomSuffix();
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, replacing ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    if (replacing) {
        // The new file is the old one's in every respect a player set: who owns it and who may read it.
        // Only a privileged process may give a file away; for anyone else the attempt fails harmlessly.
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
            errno = 0;
        ::fchmod(fd, old.st_mode & 07777);
    }
    const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(FolderOf(file));
    return true;
}

} // namespace Bramblewick
