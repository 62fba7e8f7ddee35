/*
 * Gives the picture tests a freshly reset engine and the files they load. SetUp points the file
 * lookup at the test's own folder and installs a view; the write helpers then put PNG, plist and
 * text files under that root's "Image" folder, which is also a search path, so a test loads a file
 * by the same name it wrote. Time moves only through step, which runScene also uses to enter its
 * scene, so a test decides how many frames pass.
 */
#include "PictureTestSupport.h"

#include "support/EngineReset.h"

#include "engine/core/FileUtils.h"
#include "engine/effects/ArmatureDataManager.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/TextureCache.h"
#include "engine/time/FrameTime.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <fstream>
#include <vector>

namespace picture_test {

namespace {

void resetPictureCaches()
{
    // These caches are singletons that look things up by name. A picture left over from an earlier
    // test would answer for a new file of the same name, such as a "sheet.png" of another size.
    engine::ArmatureDataManager::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
}

} // namespace

void PictureTest::SetUp()
{
    testsupport::ResetEngine();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoots({m_root.string()});
    files->setSearchPaths({"Image", "Animation", "SFX", ""});
    // writeGradientPng creates no folders itself, so it relies on this one being there.
    std::filesystem::create_directories(m_root / "Image");

    engine::Director* director = engine::Director::getInstance();
    resetPictureCaches();
    m_view = engine::GLView::createWithRect("pictures", engine::Rect(0, 0, 720, 1280));
    director->setOpenGLView(m_view);
    // The design size equals the view's size, so one design unit is one view pixel and SHOW_ALL
    // leaves no borders.
    m_view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::SHOW_ALL);
}

void PictureTest::TearDown()
{
    testsupport::ResetEngine();
    resetPictureCaches();
}

void PictureTest::writePng(const std::string& name, int width, int height, Rgba colour)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = colour.r;
        pixels[i + 1] = colour.g;
        pixels[i + 2] = colour.b;
        pixels[i + 3] = colour.a;
    }
    const std::filesystem::path file = m_root / "Image" / name;
    std::filesystem::create_directories(file.parent_path());
    const std::string path = file.string();
    // The rows are packed, so the stride is width * 4 bytes. stb returns 0 on failure; the ASSERT
    // then leaves only this helper, and the calling test runs on.
    ASSERT_NE(stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4), 0) << path;
}

void PictureTest::writeGradientPng(const std::string& name, int width, int height)
{
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts keep the low 8 bits, so coordinates repeat from 256 on: x = 260 gives red
            // 4. Blue and alpha are the same everywhere.
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
        }
    }
    const std::string path = (m_root / "Image" / name).string();
    ASSERT_NE(stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4), 0) << path;
}

void PictureTest::writeText(const std::string& name, const std::string& text)
{
    const std::filesystem::path file = m_root / "Image" / name;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode writes the bytes unchanged, which matters when a test passes part of a PNG as
    // text.
    std::ofstream out(file, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << name;
}

void PictureTest::writeRowSheet(const std::string& plist, const std::string& texture,
                                const std::vector<std::string>& frames, int frameWidth, int frameHeight)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
                       "<key>frames</key><dict>\n";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Frame i starts at i * frameWidth in a single row: with frames 20 wide, the third starts
        // at x = 40.
        const std::string x = std::to_string(static_cast<int>(i) * frameWidth);
        const std::string w = std::to_string(frameWidth);
        const std::string h = std::to_string(frameHeight);
        text += "<key>" + frames[i] +
                "</key><dict>"
                "<key>frame</key><string>{{" +
                x + ",0},{" + w + "," + h +
                "}}</string>"
                "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                "<key>sourceSize</key><string>{" +
                w + "," + h + "}</string></dict>\n";
    }
    text += "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer>"
            "<key>textureFileName</key><string>" +
            texture +
            "</string>"
            "<key>size</key><string>{" +
            std::to_string(frameWidth * static_cast<int>(frames.size())) + "," + std::to_string(frameHeight) +
            "}</string></dict>\n</dict></plist>\n";
    writeText(plist, text);
    // The picture is exactly as wide as all frames together, so no frame reaches past its edge.
    writePng(texture, frameWidth * static_cast<int>(frames.size()), frameHeight);
}

engine::Scene* PictureTest::runScene()
{
    m_scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(m_scene);
    step(1, engine::kFrameTime);
    return m_scene;
}

void PictureTest::step(int frames, float dt)
{
    for (int i = 0; i < frames; ++i) {
        engine::Director::getInstance()->mainLoop(dt);
    }
}

} // namespace picture_test
