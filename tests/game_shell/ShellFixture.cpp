/*
 * Gives each test a freshly reset engine, plus a screen and the raw save text on request. SetUp
 * resets before it sets the paths, so that they apply to the fresh engine.
 */
#include "ShellFixture.h"

#include "support/EngineReset.h"

#include <fstream>
#include <sstream>

#include "engine/core/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/time/Director.h"

void ShellFixture::SetUp()
{
    testsupport::ResetEngine();
    engine::FileUtils::getInstance()->setWritablePath(WritablePath());
    // The project's resources, as the executable finds them, so the real scene can load what it names.
    engine::FileUtils::getInstance()->setResourceRoots({PONDLIGHT_SOURCE_DIR "/Resources", PONDLIGHT_RESOURCE_DIR});
}

void ShellFixture::TearDown()
{
    testsupport::ResetEngine();
}

void ShellFixture::SetScreen(float width, float height)
{
    engine::Director::getInstance()->setOpenGLView(
        engine::GLView::createWithRect("Pondlight", engine::Rect(0, 0, width, height)));
}

std::string ShellFixture::ReadSaveFile() const
{
    // A file that cannot be opened gives an empty string, not an error; binary mode keeps the
    // bytes as written.
    std::ifstream in(SaveFilePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
