#include "GameLogic/SaveGameLogic/SaveGameLogic.h"

#include <tinyxml2.h>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/AtomicFile.h"
#include "GameLogic/SaveGameLogic/AttributeReader.h"
#include "GameLogic/SaveGameLogic/ProfileFile.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace Bramblewick {

namespace {

constexpr const char* kFileName = "mainCharacter.xml";
constexpr const char* kRootName = "MainCharacter";

/// The saved properties, as the file holds them. The attribute names are the file's format: keep them.
struct SavedProfile
{
    int bestScore = 0;
    int flowerNum = 0;
    int mhShowIndex = 0;
    int skShowIndex = 0;
    int clothesUnlockedIndex = 0;
    bool isDisableAds = false;
    bool isNeedTutorial = false;
    bool isAppRated = false;
    unsigned int luckCircleCount = 0;
    int loginYearDay = 0;
    unsigned int loveStatusCorvane = 0;
    unsigned int loveStatusHalvery = 0;
    unsigned int loveStatusRennick = 0;
    unsigned int sceneIndex = 0;
};

SavedProfile FromProfile(const MainCharacter& profile)
{
    SavedProfile saved;
    saved.bestScore = profile.getBestScore();
    saved.flowerNum = profile.getFlowerNum();
    saved.mhShowIndex = profile.getMhShowIndex();
    saved.skShowIndex = profile.getSkShowIndex();
    saved.clothesUnlockedIndex = profile.getclothesUnlockedIndex();
    saved.isDisableAds = profile.getIsDisableAds();
    saved.isNeedTutorial = profile.getIsNeedTutorial();
    saved.isAppRated = profile.getIsAppRated();
    saved.luckCircleCount = profile.getLuckCircleCount();
    saved.loginYearDay = profile.getLoginYearDay();
    saved.loveStatusCorvane = profile.getLoveStatusCorvane();
    saved.loveStatusHalvery = profile.getLoveStatusHalvery();
    saved.loveStatusRennick = profile.getLoveStatusRennick();
    saved.sceneIndex = profile.getSceneIndex();
    return saved;
}

void ToProfile(const SavedProfile& saved, MainCharacter& profile)
{
    profile.setBestScore(saved.bestScore);
    profile.setFlowerNum(saved.flowerNum);
    profile.setMhShowIndex(saved.mhShowIndex);
    profile.setSkShowIndex(saved.skShowIndex);
    profile.setclothesUnlockedIndex(saved.clothesUnlockedIndex);
    profile.setIsDisableAds(saved.isDisableAds);
    profile.setIsNeedTutorial(saved.isNeedTutorial);
    profile.setIsAppRated(saved.isAppRated);
    profile.setLuckCircleCount(saved.luckCircleCount);
    profile.setLoginYearDay(saved.loginYearDay);
    profile.setLoveStatusCorvane(saved.loveStatusCorvane);
    profile.setLoveStatusHalvery(saved.loveStatusHalvery);
    profile.setLoveStatusRennick(saved.loveStatusRennick);
    profile.setSceneIndex(saved.sceneIndex);
}

/// Booleans are "1"/"0" in this file; written as text so no global tinyxml2 setting is involved.
const char* BoolText(bool value)
{
    return value ? "1" : "0";
}

/// Sets the 14 attributes in the file's order; an existing one keeps its place, a missing one goes last.
void WriteAttributes(const SavedProfile& saved, tinyxml2::XMLElement& root)
{
    root.SetAttribute("bestScore", saved.bestScore);
    root.SetAttribute("followerNum", saved.flowerNum);
    root.SetAttribute("mhShowIndex", saved.mhShowIndex);
    root.SetAttribute("skShowIndex", saved.skShowIndex);
    root.SetAttribute("clothesUnlockedIndex", saved.clothesUnlockedIndex);
    root.SetAttribute("isDisableAds", BoolText(saved.isDisableAds));
    root.SetAttribute("isNeedTutorial", BoolText(saved.isNeedTutorial));
    root.SetAttribute("isAppRated", BoolText(saved.isAppRated));
    root.SetAttribute("luckCircleCount", saved.luckCircleCount);
    root.SetAttribute("loginYearDay", saved.loginYearDay);
    root.SetAttribute("loveStatusCorvane", saved.loveStatusCorvane);
    root.SetAttribute("loveStatusHalvery", saved.loveStatusHalvery);
    root.SetAttribute("loveStatusRennick", saved.loveStatusRennick);
    root.SetAttribute("seceneIndex", saved.sceneIndex);
}

/// Missing or unreadable attributes stay 0 (false).
SavedProfile ReadAttributes(const tinyxml2::XMLElement& root)
{
    SavedProfile saved;
    ReadIntAttribute(root, "bestScore", saved.bestScore);
    ReadIntAttribute(root, "followerNum", saved.flowerNum);
    ReadIntAttribute(root, "mhShowIndex", saved.mhShowIndex);
    ReadIntAttribute(root, "skShowIndex", saved.skShowIndex);
    ReadIntAttribute(root, "clothesUnlockedIndex", saved.clothesUnlockedIndex);
    ReadBoolAttribute(root, "isDisableAds", saved.isDisableAds);
    ReadBoolAttribute(root, "isNeedTutorial", saved.isNeedTutorial);
    ReadBoolAttribute(root, "isAppRated", saved.isAppRated);
    ReadUnsignedAttribute(root, "luckCircleCount", saved.luckCircleCount);
    ReadIntAttribute(root, "loginYearDay", saved.loginYearDay);
    ReadUnsignedAttribute(root, "loveStatusCorvane", saved.loveStatusCorvane);
    ReadUnsignedAttribute(root, "loveStatusHalvery", saved.loveStatusHalvery);
    ReadUnsignedAttribute(root, "loveStatusRennick", saved.loveStatusRennick);
    ReadUnsignedAttribute(root, "seceneIndex", saved.sceneIndex);
    return saved;
}

/// Failures to write are ignored by the game: the profile in memory stays as it is.
void Save(const tinyxml2::XMLDocument& document, const std::string& path)
{
    tinyxml2::XMLPrinter printer(nullptr, false);
    document.Print(&printer);
    WriteFileAtomically(path, std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1)));
}

/// Loads the file into `document`. Missing: nothing there. Refused: `reason` says why it must be left alone.
ProfileFileRead::Outcome Load(const std::string& path, tinyxml2::XMLDocument& document, std::string& reason)
{
    ProfileFileRead read = ReadProfileFile(path);
    if (read.outcome != ProfileFileRead::Outcome::Read) {
        reason = read.reason;
        return read.outcome;
    }
    if (document.Parse(read.bytes.data(), read.bytes.size()) != tinyxml2::XML_SUCCESS) {
        reason = std::string("is not well-formed XML (") + document.ErrorStr() + ")";
        return ProfileFileRead::Outcome::Refused;
    }
    if (!document.FirstChildElement(kRootName)) {
        reason = std::string("has no ") + kRootName + " element";
        return ProfileFileRead::Outcome::Refused;
    }
    return ProfileFileRead::Outcome::Read;
}

void LogRefused(const std::string& reason)
{
    engine::log("%s %s: the game plays on a fresh profile and will not save over it", kFileName, reason.c_str());
}

} // namespace

SaveGameLogic::SaveGameLogic() = default;

SaveGameLogic::~SaveGameLogic() = default;

std::string SaveGameLogic::FilePath()
{
    return engine::FileUtils::getInstance()->getWritablePath() + kFileName;
}

void SaveGameLogic::InitData()
{
    const std::string path = FilePath();
    RemoveStaleTemporaryFiles(path);
    tinyxml2::XMLDocument document;
    std::string reason;
    switch (Load(path, document, reason)) {
    case ProfileFileRead::Outcome::Missing: {
        // Only a file that is not there at all is a first launch.
        tinyxml2::XMLDocument created;
        created.InsertEndChild(created.NewDeclaration());
        tinyxml2::XMLElement* root = created.NewElement(kRootName);
        created.InsertEndChild(root);
        SavedProfile first = FromProfile(*MainCharacter::Singleton());
        first.bestScore = 0;
        first.flowerNum = 0;
        first.isDisableAds = false;
        WriteAttributes(first, *root);
        Save(created, path);
        return;
    }
    case ProfileFileRead::Outcome::Refused:
        // Whatever is there may be the player's profile that could not be read this time: keep it as it is.
        m_fileRefused = true;
        LogRefused(reason);
        return;
    case ProfileFileRead::Outcome::Read:
        break;
    }
    ToProfile(ReadAttributes(*document.FirstChildElement(kRootName)), *MainCharacter::Singleton());
}

void SaveGameLogic::SaveData()
{
    // A file refused at launch stays refused: were it readable now, the fresh profile would replace it.
    if (m_fileRefused)
        return;
    const std::string path = FilePath();
    tinyxml2::XMLDocument document;
    std::string reason;
    switch (Load(path, document, reason)) {
    case ProfileFileRead::Outcome::Missing:
        return;
    case ProfileFileRead::Outcome::Refused:
        LogRefused(reason);
        return;
    case ProfileFileRead::Outcome::Read:
        break;
    }
    WriteAttributes(FromProfile(*MainCharacter::Singleton()), *document.FirstChildElement(kRootName));
    Save(document, path);
}

} // namespace Bramblewick
