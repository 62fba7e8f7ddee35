/*
 * Gives each fuzzing process a private folder and a way to put an input's bytes there as a file.
 * The folder is made at the first call that needs its path, and the data-file targets then make it
 * the engine's resource root.
 */
#include "FuzzFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace Fuzz {

namespace {

struct Scratch {
    std::string path;
    Scratch()
    {
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        // The process id keeps parallel fuzzers apart; removing the path first clears what a
        // killed process with the same id left.
        path = (base / ("pondlight-fuzz-" + std::to_string(::getpid()))).string() + "/";
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~Scratch()
    {
        // The error code overload keeps a failed removal from throwing out of a destructor, which
        // would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

const std::string& ScratchFolder()
{
    static const Scratch scratch;
    return scratch.path;
}

std::string WriteScratchFile(const std::string& name, const unsigned char* data, std::size_t size)
{
    const std::string path = ScratchFolder() + name;
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

void QuietLog()
{
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
}

void ReadResourcesFromScratch()
{
    QuietLog();
    engine::FileUtils::getInstance()->setResourceRoots({ScratchFolder()});
}

} // namespace Fuzz
