#pragma once

#include <string>

#include "Scene/Singleton.h"
#include "engine/core/Ref.h"

namespace Bramblewick {

/// Keeps the lasting part of the profile in "mainCharacter.xml" in the writable directory. Failures end the
/// operation; a save replaces the file atomically, so an interrupted one leaves the old file whole. A file whose
/// text is no profile (damaged) is kept aside under a name of its own and a fresh profile is saved from then on;
/// anything else that is there but cannot be read (unreadable, not a file) is never written over. Either way
/// the player is told once (ProfileNotice.h).
class SaveGameLogic : public engine::Ref {
    BRAMBLEWICK_SINGLETON(SaveGameLogic);

public:
    virtual ~SaveGameLogic();

    /// Once at launch: removes temporary files that interrupted saves left, creates the file on the first launch
    /// (no file there at all) and after setting a damaged one aside, otherwise loads the saved properties into
    /// the profile.
    void InitData();

    /// Writes the saved properties into the existing file, or into a fresh one after setting a damaged one aside;
    /// does nothing when it is missing, unreadable, or was refused at launch.
    void SaveData();

    /// Writable directory + "mainCharacter.xml".
    static std::string FilePath();

private:
    SaveGameLogic();

    /// Sets the damaged file aside and says so; false (the file now refused) when it cannot be moved.
    bool SetDamagedFileAside(const std::string& path, const std::string& reason);
    /// Tells the player `line` unless it was the last thing told; the log gets it every time.
    void Tell(const std::string& line);

    bool m_fileRefused = false;
    std::string m_told;
};

} // namespace Bramblewick
