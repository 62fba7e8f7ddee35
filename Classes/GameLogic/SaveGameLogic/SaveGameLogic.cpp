#include "GameLogic/SaveGameLogic/SaveGameLogic.h"

#include <optional>
#include <vector>

#include <tinyxml2.h>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/AtomicFile.h"
#include "GameLogic/SaveGameLogic/ProfileFile.h"
#include "GameLogic/SaveGameLogic/ProfileMarkup.h"
#include "GameLogic/SaveGameLogic/SavedAttributes.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace Bramblewick {

namespace {

constexpr const char* kFileName = "mainCharacter.xml";
constexpr const char* kRootName = "MainCharacter";

/// The file's text as read: the document tinyxml2 made of it and what tinyxml2 was not given.
struct LoadedProfile {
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

SavedValues ReadRoot(LoadedProfile& loaded)
{
    const std::vector<RawAttribute>* kept = loaded.markup->keptAttributes(*loaded.root());
    if (!kept)
        return ReadAttributes(*loaded.root());
    tinyxml2::XMLDocument decoded;
    tinyxml2::XMLElement* element = nullptr;
    DecodeKeptAttributes(*kept, SavedAttributeNames(), decoded, element);
    return element ? ReadAttributes(*element) : ZeroSavedValues();
}

void WriteRoot(const SavedValues& saved, LoadedProfile& loaded)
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
void Save(LoadedProfile& loaded, const SavedValues& saved, const std::string& path)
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
        WriteAttributes(ForNewFile(MainCharacter::Singleton()->GetProfile()), *root);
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
    MainCharacter::Singleton()->SetProfile(ToProfile(ReadRoot(loaded)));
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
    const SavedValues saved = FromProfile(MainCharacter::Singleton()->GetProfile());
    WriteRoot(saved, loaded);
    Save(loaded, saved, path);
}

} // namespace Bramblewick
