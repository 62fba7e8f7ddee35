#include "GameLogic/SaveGameLogic/SaveGameLogic.h"

#include <optional>
#include <vector>

#include <tinyxml2.h>

#include "GameLogic/CharacterLogic/FreeSpinDay.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/AtomicFile.h"
#include "GameLogic/SaveGameLogic/AttributeReader.h"
#include "GameLogic/SaveGameLogic/ProfileFile.h"
#include "GameLogic/SaveGameLogic/ProfileMarkup.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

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

    bool operator==(const SavedProfile&) const = default;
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

/// The attributes of the table, for reading them from a list tinyxml2 does not hold.
const std::vector<const char*> kSavedAttributeNames = {
    "bestScore", "followerNum", "mhShowIndex", "skShowIndex", "clothesUnlockedIndex", "isDisableAds", "isNeedTutorial",
    "isAppRated", "luckCircleCount", "loginYearDay", "loveStatusCorvane", "loveStatusHalvery", "loveStatusRennick",
    "seceneIndex", "loginDate"};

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

/// The file's text as read: the document tinyxml2 made of it and what tinyxml2 was not given.
struct LoadedProfile
{
    tinyxml2::XMLDocument document;
    std::optional<ProfileMarkup> markup;
    std::string reason; ///< why it was refused
    tinyxml2::XMLElement* root() { return document.FirstChildElement(kRootName); }
};

/// Read, or Refused with `reason` saying why the text must be left alone.
ProfileFileRead::Outcome Parse(const std::string& text, LoadedProfile& loaded)
{
    const ProfileMarkup& markup = loaded.markup.emplace(text);
    if (!markup.error().empty()) {
        loaded.reason = markup.error();
        return ProfileFileRead::Outcome::Refused;
    }
    if (loaded.document.Parse(markup.parserText().data(), markup.parserText().size()) != tinyxml2::XML_SUCCESS) {
        loaded.reason = std::string("is not well-formed XML (") + loaded.document.ErrorStr() + ")";
        return ProfileFileRead::Outcome::Refused;
    }
    if (!loaded.markup->attach(loaded.document)) {
        loaded.reason = "is read differently by tinyxml2 and the game";
        return ProfileFileRead::Outcome::Refused;
    }
    if (!loaded.root()) {
        loaded.reason = std::string("has no ") + kRootName + " element";
        return ProfileFileRead::Outcome::Refused;
    }
    return ProfileFileRead::Outcome::Read;
}

/// Missing: nothing there. Refused: `reason` says why the file must be left alone.
ProfileFileRead::Outcome Load(const std::string& path, LoadedProfile& loaded)
{
    const ProfileFileRead read = ReadProfileFile(path);
    if (read.outcome != ProfileFileRead::Outcome::Read) {
        loaded.reason = read.reason;
        return read.outcome;
    }
    return Parse(read.bytes, loaded);
}

SavedProfile ReadRoot(LoadedProfile& loaded)
{
    const std::vector<RawAttribute>* kept = loaded.markup->keptAttributes(*loaded.root());
    if (!kept)
        return ReadAttributes(*loaded.root());
    tinyxml2::XMLDocument decoded;
    tinyxml2::XMLElement* element = nullptr;
    DecodeKeptAttributes(*kept, kSavedAttributeNames, decoded, element);
    return element ? ReadAttributes(*element) : SavedProfile{};
}

void WriteRoot(const SavedProfile& saved, LoadedProfile& loaded)
{
    std::vector<RawAttribute>* kept = loaded.markup->keptAttributes(*loaded.root());
    if (!kept)
        return WriteAttributes(saved, *loaded.root());
    tinyxml2::XMLDocument scratch;
    tinyxml2::XMLElement* element = scratch.NewElement(kRootName);
    WriteAttributes(saved, *element);
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next())
        SetKeptAttribute(*kept, a->Name(), a->Value());
}

/// Failures to write are ignored by the game: the profile in memory stays as it is. tinyxml2 accepts a few
/// documents it does not print back in a form it accepts again (text after the root, for one): such a file is
/// left as it is rather than replaced by one the next launch would refuse.
void Save(LoadedProfile& loaded, const SavedProfile& saved, const std::string& path)
{
    const std::string text = loaded.markup->print(loaded.document);
    LoadedProfile again;
    if (Parse(text, again) != ProfileFileRead::Outcome::Read || !(ReadRoot(again) == saved)) {
        engine::log("%s would not read back as saved (%s): not saved", kFileName,
                    again.reason.empty() ? "other values" : again.reason.c_str());
        return;
    }
    WriteFileAtomically(path, text);
}

void SaveNew(const tinyxml2::XMLDocument& document, const std::string& path)
{
    tinyxml2::XMLPrinter printer(nullptr, false);
    document.Print(&printer);
    WriteFileAtomically(path, std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1)));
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
    LoadedProfile loaded;
    switch (Load(path, loaded)) {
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
        SaveNew(created, path);
        return;
    }
    case ProfileFileRead::Outcome::Refused:
        // Whatever is there may be the player's profile that could not be read this time: keep it as it is.
        m_fileRefused = true;
        LogRefused(loaded.reason);
        return;
    case ProfileFileRead::Outcome::Read:
        break;
    }
    if (loaded.markup->droppedDocumentType())
        engine::log("%s has a document type declaration: the game keeps none, its next save drops it", kFileName);
    ToProfile(ReadRoot(loaded), *MainCharacter::Singleton());
}

void SaveGameLogic::SaveData()
{
    // A file refused at launch stays refused: were it readable now, the fresh profile would replace it.
    if (m_fileRefused)
        return;
    const std::string path = FilePath();
    LoadedProfile loaded;
    switch (Load(path, loaded)) {
    case ProfileFileRead::Outcome::Missing:
        return;
    case ProfileFileRead::Outcome::Refused:
        LogRefused(loaded.reason);
        return;
    case ProfileFileRead::Outcome::Read:
        break;
    }
    const SavedProfile saved = FromProfile(*MainCharacter::Singleton());
    WriteRoot(saved, loaded);
    Save(loaded, saved, path);
}

} // namespace Bramblewick
