#pragma once

#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

/// A clean engine for each test: fresh director without a view, file utilities with the project's resources and
/// a temporary writable folder, no observers, the default device and ads plug-in, and VisibleRect forgotten.
class ShellFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Gives the director the device screen a front-end would create before launching.
    static void SetScreen(float width, float height);

    std::string WritablePath() const { return m_writable.slashed(); }
    std::string SaveFilePath() const { return Bramblewick::SaveGameLogic::FilePath(); }
    std::string ReadSaveFile() const;

private:
    testsupport::TemporaryFolder m_writable{"shell"};
};
