#include "GameLogic/SaveGameLogic/SaveGameLogic.h"

#include <optional>
#include <vector>

#include <tinyxml2.h>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/AtomicFile.h"
#include "GameLogic/SaveGameLogic/DamagedFile.h"
#include "GameLogic/SaveGameLogic/ProfileFile.h"
#include "GameLogic/SaveGameLogic/ProfileMarkup.h"
#include "GameLogic/SaveGameLogic/ProfileNotice.h"
#include "GameLogic/SaveGameLogic/SavedAttributes.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace Bramblewick {

namespace {

constexpr const char* kFileName = "mainCharacter.xml";
constexpr const char* kRootName = "MainCharacter";

/// What is under the file's name.
enum class Found {
    Missing, ///< nothing: a first launch
    Refused, ///< something that must be left as it is (not a file, unreadable, too large); `reason` says what
    Damaged, ///< a file whose text is no profile (not XML, no root element); `reason` says what
    Read,
};

/// The file's text as read: the document tinyxml2 made of it and what tinyxml2 was not given.
struct LoadedProfile {
    tinyxml2::XMLDocument document;
    std::optional<ProfileMarkup> markup;
    std::string reason; ///< why it was refused or is damaged
    tinyxml2::XMLElement* root() { return document.FirstChildElement(kRootName); }
};

/// Read, or Damaged with `reason` saying why the text is no profile.
Found Parse(const std::string& text, LoadedProfile& loaded)
{
    const ProfileMarkup& markup = loaded.markup.emplace(text);
    if (!markup.error().empty()) {
        loaded.reason = markup.error();
        return Found::Damaged;
    }
    if (loaded.document.Parse(markup.parserText().data(), markup.parserText().size()) != tinyxml2::XML_SUCCESS) {
        loaded.reason = std::string("is not well-formed XML (") + loaded.document.ErrorStr() + ")";
        return Found::Damaged;
    }
    if (!loaded.markup->attach(loaded.document)) {
        loaded.reason = "is read differently by tinyxml2 and the game";
        return Found::Damaged;
    }
    if (!loaded.root()) {
        loaded.reason = std::string("has no ") + kRootName + " element";
        return Found::Damaged;
    }
    return Found::Read;
}

Found Load(const std::string& path, LoadedProfile& loaded)
{
    const ProfileFileRead read = ReadProfileFile(path);
    switch (read.outcome) {
    case ProfileFileRead::Outcome::Missing:
        return Found::Missing;
    case ProfileFileRead::Outcome::Refused:
        loaded.reason = read.reason;
        return Found::Refused;
    case ProfileFileRead::Outcome::Read:
        break;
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
    if (Parse(text, again) != Found::Read || !(ReadRoot(again) == saved)) {
        engine::log("%s would not read back as saved (%s): not saved", kFileName,
                    again.reason.empty() ? "other values" : again.reason.c_str());
        return;
    }
    WriteFileAtomically(path, text);
}

/// A file of its own: the declaration and the element with the game's attributes.
void SaveNew(const SavedValues& saved, const std::string& path)
{
    tinyxml2::XMLDocument created;
    created.InsertEndChild(created.NewDeclaration());
    tinyxml2::XMLElement* root = created.NewElement(kRootName);
    created.InsertEndChild(root);
    WriteAttributes(saved, *root);
    tinyxml2::XMLPrinter printer(nullptr, false);
    created.Print(&printer);
    WriteFileAtomically(path, std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1)));
}

std::string RefusedLine(const std::string& reason)
{
    return std::string(kFileName) + " " + reason + ": the game plays on a fresh profile and will not save over it";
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
    case Found::Missing:
        // Only a file that is not there at all is a first launch.
        SaveNew(ForNewFile(MainCharacter::Singleton()->GetProfile()), path);
        return;
    case Found::Damaged:
        if (SetDamagedFileAside(path, loaded.reason))
            SaveNew(ForNewFile(MainCharacter::Singleton()->GetProfile()), path);
        return;
    case Found::Refused:
        // Whatever is there may be the player's profile that could not be read this time: keep it as it is.
        m_fileRefused = true;
        Tell(RefusedLine(loaded.reason));
        return;
    case Found::Read:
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
    const SavedValues saved = FromProfile(MainCharacter::Singleton()->GetProfile());
    switch (Load(path, loaded)) {
    case Found::Missing:
        return;
    case Found::Refused:
        Tell(RefusedLine(loaded.reason));
        return;
    case Found::Damaged:
        // Damaged since the launch (by another program): what was won since is saved in a fresh file.
        if (SetDamagedFileAside(path, loaded.reason))
            SaveNew(saved, path);
        return;
    case Found::Read:
        break;
    }
    WriteRoot(saved, loaded);
    Save(loaded, saved, path);
}

bool SaveGameLogic::SetDamagedFileAside(const std::string& path, const std::string& reason)
{
    std::string error;
    const std::string aside = Bramblewick::SetDamagedFileAside(path, error);
    if (aside.empty()) {
        m_fileRefused = true;
        Tell(RefusedLine(reason + " and cannot be set aside (" + error + ")"));
        return false;
    }
    Tell(std::string(kFileName) + " " + reason + ": kept aside as " + aside +
         "; the game saves a fresh profile from now on");
    return true;
}

void SaveGameLogic::Tell(const std::string& line)
{
    // The log keeps every time; the player is told once.
    if (line == m_told) {
        engine::log("%s", line.c_str());
        return;
    }
    m_told = line;
    NoticeProfile(line);
}

} // namespace Bramblewick
