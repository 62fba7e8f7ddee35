#pragma once

#include <string>

#include "engine/Ref.h"
#include "Scene/Singleton.h"

namespace Bramblewick {

/// Keeps the lasting part of the profile in "mainCharacter.xml" in the writable directory. Failures end the
/// operation quietly; a save replaces the file atomically, so an interrupted one leaves the old file whole.
class SaveGameLogic : public engine::Ref
{
    BRAMBLEWICK_SINGLETON(SaveGameLogic);

public:
    virtual ~SaveGameLogic();

    /// Once at launch: creates the file on the first launch, otherwise loads the saved properties into the profile.
    void InitData();

    /// Writes the saved properties into the existing file; does nothing when it is missing or unreadable.
    void SaveData();

    /// Writable directory + "mainCharacter.xml".
    static std::string FilePath();

private:
    SaveGameLogic();
};

} // namespace Bramblewick
