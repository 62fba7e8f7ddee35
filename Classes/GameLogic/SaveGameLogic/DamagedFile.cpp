#include "GameLogic/SaveGameLogic/DamagedFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <sys/stat.h>

#include "GameLogic/SaveGameLogic/AtomicFile.h"

namespace Bramblewick {

namespace {

/// Far more than one launch ever sets aside in a second.
constexpr int kMostNamesTried = 1000;

std::string LocalTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "00000000-000000";
    if (::localtime_r(&now, &local))
        std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

} // namespace

std::string SetDamagedFileAside(const std::string& path, std::string& error)
{
    const std::string file = FileASaveReplaces(path);
    if (file.empty()) {
        error = "its links cannot be followed";
        return {};
    }
    // One game at a time writes this folder, so a name found free stays free until the rename.
    const std::string stem = file + ".damaged-" + LocalTimeStamp();
    for (int number = 1; number <= kMostNamesTried; ++number) {
        const std::string aside = number == 1 ? stem : stem + "-" + std::to_string(number);
        struct stat taken {};
        if (::lstat(aside.c_str(), &taken) == 0)
            continue;
        if (errno != ENOENT || std::rename(file.c_str(), aside.c_str()) != 0) {
            error = std::strerror(errno);
            return {};
        }
        return aside.substr(aside.find_last_of('/') + 1);
    }
    error = "every name for it is taken";
    return {};
}

} // namespace Bramblewick
