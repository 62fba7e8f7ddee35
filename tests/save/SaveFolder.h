#pragma once

#include "support/TemporaryFolder.h"

#include <string>
#include <vector>

/// A fresh temporary writable folder with the profile and save-file reader created over it, as the scene
/// manager does at launch (without InitData, so a test can put a file there first).
class SaveFolder {
public:
    SaveFolder();
    ~SaveFolder();

    /// Folder path ending with '/'.
    const std::string& path() const { return m_path; }
    std::string filePath() const;

    void writeFile(const std::string& contents) const;
    std::string readFile() const;
    bool fileExists() const;
    /// The names of the damaged files set aside in the folder ("mainCharacter.xml.damaged-..."), sorted.
    std::vector<std::string> damagedFiles() const;
    /// Makes the profile a link to "synced/profile.xml" holding `contents`, as a profile kept in a synced folder
    /// is; returns the synced folder's path, ending with '/'.
    std::string linkToSyncedFile(const std::string& contents) const;
    /// The bytes of the file `name` in the folder.
    std::string read(const std::string& name) const;

    /// Destroys and recreates the profile and the reader, as a new launch would, then runs InitData.
    void relaunch() const;

private:
    testsupport::TemporaryFolder m_folder{"save"};
    std::string m_path = m_folder.slashed();
};
