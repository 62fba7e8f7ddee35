#include "GameLogic/SaveGameLogic/ProfileFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Bramblewick {

namespace {

ProfileFileRead Refused(std::string reason)
{
    ProfileFileRead read;
    read.outcome = ProfileFileRead::Outcome::Refused;
    read.reason = std::move(reason);
    return read;
}

ProfileFileRead TooLarge()
{
    return Refused("is larger than " + std::to_string(kLargestProfileBytes / 1024) + " KiB");
}

const char* KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "something else";
}

/// Closes the descriptor on every way out.
struct FileDescriptor {
    int fd;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

ProfileFileRead ReadProfileFile(const std::string& path)
{
    // Non-blocking, so that a FIFO (or a device) opens at once and is then refused for its kind.
    const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        const int error = errno;
        // A link to a file not made yet is missing too: the first save makes the file it names.
        if (error == ENOENT || error == ENOTDIR)
            return {};
        return Refused(std::string("cannot be opened (") + std::strerror(error) + ")");
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return Refused(std::string("cannot be examined (") + std::strerror(errno) + ")");
    if (!S_ISREG(info.st_mode))
        return Refused(std::string("is ") + KindOf(info.st_mode) + ", not a file");
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > kLargestProfileBytes)
        return TooLarge();

    // The file may change while it is read: never more than the limit is kept.
    ProfileFileRead read;
    read.outcome = ProfileFileRead::Outcome::Read;
    read.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Refused(std::string("cannot be read (") + std::strerror(errno) + ")");
        if (n == 0)
            break;
        if (read.bytes.size() + static_cast<std::size_t>(n) > kLargestProfileBytes)
            return TooLarge();
        read.bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return read;
}

} // namespace Bramblewick
