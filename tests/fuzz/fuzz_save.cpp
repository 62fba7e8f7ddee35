// The save file as InitData reads it: any bytes as "mainCharacter.xml". Beyond the sanitizers, checks that
// what was read survives a save and a new launch unchanged, and that a save never loses a readable file.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FuzzFolder.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "engine/FileUtils.h"

using namespace Bramblewick;

namespace {

struct Saved {
    int bestScore, flowerNum, mhShowIndex, skShowIndex, clothes;
    bool ads, tutorial, rated;
    unsigned luck;
    int loginDay;
    unsigned corvane, halvery, rennick, scene;
    int loginYear;
    bool operator==(const Saved&) const = default;
};

Saved Read(const MainCharacter& p)
{
    return {p.getBestScore(), p.getFlowerNum(), p.getMhShowIndex(), p.getSkShowIndex(), p.getclothesUnlockedIndex(),
            p.getIsDisableAds(), p.getIsNeedTutorial(), p.getIsAppRated(), p.getLuckCircleCount(),
            p.getLoginYearDay(), p.getLoveStatusCorvane(), p.getLoveStatusHalvery(), p.getLoveStatusRennick(),
            p.getSceneIndex(), p.getLoginYear()};
}

Saved Launch()
{
    MainCharacter::CreateSingleton();
    SaveGameLogic::CreateSingleton();
    SaveGameLogic::Singleton()->InitData();
    return Read(*MainCharacter::Singleton());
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::QuietLog();
    engine::FileUtils::getInstance()->setWritablePath(Fuzz::ScratchFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = Fuzz::WriteScratchFile("mainCharacter.xml", data, size);
    const Saved loaded = Launch();
    SaveGameLogic::Singleton()->SaveData();
    const Saved inMemory = Read(*MainCharacter::Singleton());
    ShutDown();
    if (!(inMemory == loaded))
        std::abort(); // a save changed the profile in memory

    const std::string afterSave = Contents(path);
    if (afterSave.empty() && size > 0)
        std::abort(); // the save lost the file

    // What one launch read, the next launch after its save reads again.
    const Saved relaunched = Launch();
    ShutDown();
    if (!(relaunched == loaded))
        std::abort();
    return 0;
}
