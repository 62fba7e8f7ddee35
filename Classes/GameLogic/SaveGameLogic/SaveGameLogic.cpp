#include "GameLogic/SaveGameLogic/SaveGameLogic.h"

#include <tinyxml2.h>

#include "GameLogic/CharacterLogic/FreeSpinDay.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/AtomicFile.h"
#include "GameLogic/SaveGameLogic/AttributeReader.h"
#include "engine/FileUtils.h"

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
    int loginDate = 0; ///< the year of loginYearDay, kept beside it (FreeSpinDay.h)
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
    saved.loginDate = FreeSpinSavedDate(profile);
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
    profile.setLoginYear(FreeSpinYearFromSavedDate(saved.loginDate, saved.loginYearDay));
}

/// Booleans are "1"/"0" in this file; written as text so no global tinyxml2 setting is involved.
const char* BoolText(bool value)
{
    return value ? "1" : "0";
}

/// Sets the 15 attributes in the file's order; an existing one keeps its place, a missing one goes last.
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
    root.SetAttribute("loginDate", saved.loginDate);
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
    ReadIntAttribute(root, "loginDate", saved.loginDate);
    return saved;
}

/// Failures to write are ignored by the game: the profile in memory stays as it is.
void Save(const tinyxml2::XMLDocument& document, const std::string& path)
{
    tinyxml2::XMLPrinter printer(nullptr, false);
    document.Print(&printer);
    WriteFileAtomically(path, std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1)));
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
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) == tinyxml2::XML_ERROR_FILE_NOT_FOUND) {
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
    // A file that does not parse is left as it is: the profile keeps its defaults.
    const tinyxml2::XMLElement* root = document.FirstChildElement(kRootName);
    if (!root)
        return;
    ToProfile(ReadAttributes(*root), *MainCharacter::Singleton());
}

void SaveGameLogic::SaveData()
{
    const std::string path = FilePath();
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) == tinyxml2::XML_ERROR_FILE_NOT_FOUND)
        return;
    tinyxml2::XMLElement* root = document.FirstChildElement(kRootName);
    if (!root)
        return;
    WriteAttributes(FromProfile(*MainCharacter::Singleton()), *root);
    Save(document, path);
}

} // namespace Bramblewick
