#include "ShellFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "VisibleRect.h"
#include "engine/device/AdsPluginRegistry.h"
#include "engine/device/Device.h"
#include "engine/time/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/events/NotificationCenter.h"

void ShellFixture::ResetEngine()
{
    engine::Director::getInstance()->reset();
    engine::FileUtils::getInstance()->reset();
    engine::NotificationCenter::destroyInstance();
    engine::Device::getInstance()->reset();
    engine::AdsPluginRegistry::getInstance()->reset();
    Bramblewick::VisibleRect::ResetForTesting();
}

void ShellFixture::SetUp()
{
    ResetEngine();
    std::string pattern = (std::filesystem::temp_directory_path() / "pondlight-shell-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_writablePath = pattern + "/";
    engine::FileUtils::getInstance()->setWritablePath(m_writablePath);
    // The project's resources, as the executable finds them, so the real scene can load what it names.
    engine::FileUtils::getInstance()->setResourceRoots({PONDLIGHT_SOURCE_DIR "/Resources", PONDLIGHT_RESOURCE_DIR});
}

void ShellFixture::TearDown()
{
    ResetEngine();
    std::error_code ignored;
    std::filesystem::remove_all(m_writablePath, ignored);
}

void ShellFixture::SetScreen(float width, float height)
{
    engine::Director::getInstance()->setOpenGLView(
        engine::GLView::createWithRect("Pondlight", engine::Rect(0, 0, width, height)));
}

std::string ShellFixture::ReadSaveFile() const
{
    std::ifstream in(SaveFilePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
