#pragma once

#include <string>

#include "Scene/Singleton.h"
#include "engine/core/Ref.h"

namespace Bramblewick {

/// Keeps the lasting part of the profile in "mainCharacter.xml" in the writable directory. Failures end the
/// operation; a save replaces the file atomically, so an interrupted one leaves the old file whole. A file
/// that is there but cannot be read as a profile is never written over (one log line says so).
class SaveGameLogic : public engine::Ref {
    BRAMBLEWICK_SINGLETON(SaveGameLogic);

public:
    virtual ~SaveGameLogic();

    /// Once at launch: removes temporary files that interrupted saves left, creates the file on the first launch
    /// (no file there at all), otherwise loads the saved properties into the profile.
    void InitData();

    /// Writes the saved properties into the existing file; does nothing when it is missing, unreadable, or was
    /// refused at launch.
    void SaveData();

    /// Writable directory + "mainCharacter.xml".
    static std::string FilePath();

private:
    SaveGameLogic();

    bool m_fileRefused = false;
};

} // namespace Bramblewick
