// The save file as InitData reads it: any bytes as "mainCharacter.xml", and any kind of thing under that name
// (the first byte chooses: a file, a folder, a FIFO, a link to a file, a link to a file not made yet, an
// unreadable file, a huge sparse file). Beyond the sanitizers, checks that the launch never blocks, that what was
// read survives a save and a new launch unchanged, that a save never loses a readable file, that a file set aside
// as damaged holds the bytes given, byte for byte, and that whatever is not a plain file is left as it was.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "FuzzFolder.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "engine/core/FileUtils.h"
#include "support/SaveFile.h"

using namespace Bramblewick;

namespace {

Profile Launch()
{
    MainCharacter::CreateSingleton();
    SaveGameLogic::CreateSingleton();
    SaveGameLogic::Singleton()->InitData();
    return MainCharacter::Singleton()->GetProfile();
}

void ShutDown()
{
    SaveGameLogic::DestroySingleton();
    MainCharacter::DestroySingleton();
}

std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The damaged files set aside beside the profile or its link's target.
std::vector<std::string> SetAside(const std::string& path)
{
    std::vector<std::string> found;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path(), ignored))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            found.push_back(entry.path().string());
    return found;
}

enum class Kind { File, Folder, Fifo, LinkToFile, DanglingLink, Unreadable, HugeSparse, Count };

/// Puts a thing of that kind under `path`, the bytes in it where it holds any.
void Make(Kind kind, const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    std::filesystem::remove_all(path + ".target", ignored);
    std::filesystem::remove_all(path + ".nowhere", ignored);
    for (const std::string& aside : SetAside(path))
        std::filesystem::remove(aside, ignored);
    auto write = [&](const std::string& where) {
        std::ofstream(where, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    };
    switch (kind) {
    case Kind::Folder:
        std::filesystem::create_directory(path, ignored);
        break;
    case Kind::Fifo:
        ::mkfifo(path.c_str(), 0600);
        break;
    case Kind::LinkToFile:
        write(path + ".target");
        std::filesystem::create_symlink(path + ".target", path, ignored);
        break;
    case Kind::DanglingLink:
        std::filesystem::create_symlink(path + ".nowhere", path, ignored);
        break;
    case Kind::Unreadable:
        write(path);
        ::chmod(path.c_str(), 0); // root reads it all the same: then it is an ordinary file
        break;
    case Kind::HugeSparse:
        write(path);
        if (::truncate(path.c_str(), (2LL << 30) + static_cast<long long>(size)) != 0)
            std::abort();
        break;
    case Kind::File:
    case Kind::Count:
        write(path);
        break;
    }
}

std::string KindOnDisk(const std::string& path)
{
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ignored);
    return std::to_string(static_cast<int>(status.type())) + "/" +
           (std::filesystem::is_symlink(status) ? std::filesystem::read_symlink(path, ignored).string() : "");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::QuietLog();
    engine::FileUtils::getInstance()->setWritablePath(Fuzz::ScratchFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Most inputs are plain files; the first byte picks the kind only when it is above 0xF0.
    Kind kind = Kind::File;
    if (size > 0 && data[0] > 0xF0) {
        kind = static_cast<Kind>(data[0] % static_cast<int>(Kind::Count));
        ++data;
        --size;
    }
    const std::string path = testsupport::SaveFileIn(Fuzz::ScratchFolder()).string();
    Make(kind, path, data, size);
    const std::string kindBefore = KindOnDisk(path);
    const bool plainFile =
        kind == Kind::File || kind == Kind::LinkToFile || (kind == Kind::Unreadable && ::geteuid() == 0);

    const Profile loaded = Launch(); // a FIFO would block here for ever if it were opened for reading blocking
    SaveGameLogic::Singleton()->SaveData();
    const Profile inMemory = MainCharacter::Singleton()->GetProfile();
    ShutDown();
    if (!(inMemory == loaded))
        std::abort(); // a save changed the profile in memory
    if (KindOnDisk(path) != kindBefore)
        std::abort(); // a folder, FIFO or link was replaced

    if (plainFile) {
        const std::string afterSave = Contents(path);
        if (afterSave.empty() && size > 0)
            std::abort(); // the save lost the file
    } else if (kind == Kind::HugeSparse && std::filesystem::file_size(path) != (2ULL << 30) + size) {
        std::abort(); // the refused file was written over
    }
    const std::vector<std::string> aside = SetAside(path);
    if (aside.size() > 1 || (!aside.empty() && !plainFile))
        std::abort(); // only a plain file is ever set aside, and once
    if (!aside.empty() && Contents(aside[0]) != std::string(reinterpret_cast<const char*>(data), size))
        std::abort(); // the damaged bytes were not kept as they were

    // What one launch read, the next launch after its save reads again.
    const Profile relaunched = Launch();
    ShutDown();
    if (!(relaunched == loaded))
        std::abort();
    if (kind == Kind::Unreadable)
        ::chmod(path.c_str(), 0600);
    return 0;
}
