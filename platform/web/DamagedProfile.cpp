#include "DamagedProfile.h"

#include "GameLogic/SaveGameLogic/ProfileFile.h"
#include "GameLogic/SaveGameLogic/ProfileMarkup.h"

#include <tinyxml2.h>

#include <cstdio>
#include <ctime>
#include <sys/stat.h>

namespace platform::web {

namespace {

constexpr const char* kProfileName = "mainCharacter.xml";

/// The game's own reading of the text (SaveGameLogic): its markup scan, tinyxml2, and the root it looks for.
bool GameWouldRead(const std::string& text)
{
    Bramblewick::ProfileMarkup markup(text);
    if (!markup.error().empty())
        return false;
    tinyxml2::XMLDocument document;
    if (document.Parse(markup.parserText().data(), markup.parserText().size()) != tinyxml2::XML_SUCCESS)
        return false;
    return markup.attach(document) && document.FirstChildElement("MainCharacter") != nullptr;
}

std::string DamagedName()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string(kProfileName) + ".damaged-" + stamp;
}

bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

} // namespace

std::string SetDamagedProfileAside(const std::string& folder)
{
    const std::string path = folder + kProfileName;
    // Only a file that was read whole and refused as a profile: anything else the game already leaves alone.
    const Bramblewick::ProfileFileRead read = Bramblewick::ReadProfileFile(path);
    if (read.outcome != Bramblewick::ProfileFileRead::Outcome::Read || GameWouldRead(read.bytes))
        return {};
    std::string name = DamagedName();
    for (int again = 2; Exists(folder + name); ++again)
        name = DamagedName() + "-" + std::to_string(again);
    if (std::rename(path.c_str(), (folder + name).c_str()) != 0)
        return {};
    return name;
}

} // namespace platform::web
