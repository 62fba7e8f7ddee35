// The browser site's WebP copies (tools/webptwin, as scripts/web-site makes them) of every generated picture
// decode through the engine to exactly the PNG's pixels, and a damaged copy fails cleanly.
#include "WebpTwin.h"
#include "AssetFiles.h"
#include "support/TemporaryFolder.h"

#include "engine/nodes/Image.h"

#include <gtest/gtest.h>
#include <webp/encode.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace assettest {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, not an error, so callers have to check the
// size.
std::vector<unsigned char> readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> generatedPictures()
{
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::recursive_directory_iterator(resourceRoot()))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            pictures.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the reports, and the choice between
    // equally small files in SmallTwin, the same from run to run.
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

/// What went wrong with one picture's copy, or "" when it decodes to the PNG's pixels.
std::string checkTwin(const fs::path& png)
{
    engine::Image original;
    if (!original.initWithImageFile(png.string()))
        return "the PNG does not decode: " + original.getError();
    std::string error;
    const std::vector<std::uint8_t> webp = webptwin::encode(original, error);
    // An empty result is how encode reports failure, with the reason left in error.
    if (webp.empty())
        return "no WebP: " + error;
    engine::Image copy;
    if (!copy.initWithImageData(webp.data(), webp.size()))
        return "the WebP does not decode: " + copy.getError();
    // Compared before the bytes, because a 4x2 and a 2x4 picture of one colour hold identical
    // data.
    if (copy.getWidth() != original.getWidth() || copy.getHeight() != original.getHeight())
        return "another size";
    if (copy.getData() != original.getData())
        return "other pixels";
    return "";
}

TEST(WebpTwin, EveryGeneratedPictureComesBackPixelForPixel)
{
    const std::vector<fs::path> pictures = generatedPictures();
    ASSERT_FALSE(pictures.empty()) << "no pictures in " << resourceRoot();
    // The big sheets take a while at the site's effort: a few at a time.
    std::vector<std::string> problems(pictures.size());
    // next++ hands each index to exactly one worker. The results vector has its full size before
    // the threads start, so each worker writes its own element and no lock is needed.
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into one
    // worker, and 16 into four.
    for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, 4u); ++i) {
        workers.emplace_back([&] {
            for (std::size_t at = next++; at < pictures.size(); at = next++)
                problems[at] = checkTwin(pictures[at]);
        });
    }
    // All workers must finish before problems is read, and a thread still joinable when destroyed
    // would end the program.
    for (std::thread& worker : workers)
        worker.join();
    for (std::size_t i = 0; i < pictures.size(); ++i)
        EXPECT_EQ(problems[i], "") << pictures[i];
}

/// The copy of one small generated picture, written as the site writes it.
struct SmallTwin {
    testsupport::TemporaryFolder folder{"webp-twin"};
    fs::path png;
    fs::path webp;
    std::vector<unsigned char> bytes;

    SmallTwin()
    {
        const std::vector<fs::path> pictures = generatedPictures();
        // Smallest by bytes on disk, not by pixels.
        png = *std::min_element(pictures.begin(), pictures.end(), [](const fs::path& a, const fs::path& b) {
            return fs::file_size(a) < fs::file_size(b);
        });
        // Named as the PNG: the engine goes by the first bytes.
        webp = folder.path() / png.filename();
        std::string error;
        // ASSERT macros return from the function and cannot be used in a constructor, so a failure
        // here is recorded and the test body carries on.
        EXPECT_TRUE(webptwin::convertFile(png.string(), webp.string(), error)) << error;
        bytes = readAll(webp);
    }
};

TEST(WebpTwin, AFileNamedAsThePngIsReadAsWebpByItsFirstBytes)
{
    SmallTwin twin;
    // A WebP file opens with "RIFF", a four-byte length and then "WEBP" in bytes 8 to 11, so
    // twelve bytes must exist before they are sliced out.
    ASSERT_GE(twin.bytes.size(), 12u);
    EXPECT_EQ(std::string(twin.bytes.begin() + 8, twin.bytes.begin() + 12), "WEBP");
    engine::Image original;
    engine::Image copy;
    ASSERT_TRUE(original.initWithImageFile(twin.png.string())) << original.getError();
    ASSERT_TRUE(copy.initWithImageFile(twin.webp.string())) << copy.getError();
    EXPECT_EQ(copy.getData(), original.getData());
    int width = 0;
    int height = 0;
    std::string error;
    ASSERT_TRUE(engine::Image::readFileSize(twin.webp.string(), width, height, error)) << error;
    EXPECT_EQ(width, original.getWidth());
    EXPECT_EQ(height, original.getHeight());
}

TEST(WebpTwin, ATruncatedCopyFailsCleanly)
{
    SmallTwin twin;
    // The cuts fall after the 12-byte file header, after the first chunk's 8-byte header (20),
    // shortly into its data (30), halfway, and one byte before the end.
    for (const std::size_t length :
         {std::size_t{12}, std::size_t{20}, std::size_t{30}, twin.bytes.size() / 2, twin.bytes.size() - 1}) {
        engine::Image image;
        EXPECT_FALSE(image.initWithImageData(twin.bytes.data(), length)) << length << " bytes";
        EXPECT_TRUE(image.isEmpty()) << length << " bytes";
        EXPECT_NE(image.getError(), "") << length << " bytes";
    }
    const fs::path cut = twin.folder.path() / "cut.png";
    // The temporary stream closes at the end of this statement, so the 16 bytes are on disk before
    // they are read back.
    std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(twin.bytes.data()), 16);
    // Starting at 1 makes the zeros expected below prove that a failed read resets both values.
    int width = 1;
    int height = 1;
    std::string error;
    EXPECT_FALSE(engine::Image::readFileSize(cut.string(), width, height, error));
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_NE(error, "");
    engine::Image image;
    EXPECT_FALSE(image.initWithImageFile(cut.string()));
}

TEST(WebpTwin, ALossyWebpDecodesTooWithItsAlpha)
{
    constexpr int Size = 64;
    std::vector<std::uint8_t> rgba(Size * Size * 4);
    // Red rises by 4 per column and green by 4 per row, reaching 252 at index 63, so both fit a
    // byte. Rows 0 to 31 are opaque and rows 32 to 63 fully clear.
    for (int i = 0; i < Size * Size; ++i) {
        rgba[4 * i] = static_cast<std::uint8_t>(4 * (i % Size));
        rgba[4 * i + 1] = static_cast<std::uint8_t>(4 * (i / Size));
        rgba[4 * i + 2] = 90;
        rgba[4 * i + 3] = i / Size < Size / 2 ? 255 : 0;
    }
    std::uint8_t* encoded = nullptr;
    const std::size_t length = WebPEncodeRGBA(rgba.data(), Size, Size, Size * 4, 90.0f, &encoded);
    ASSERT_GT(length, 0u);
    engine::Image image;
    const bool decoded = image.initWithImageData(encoded, length);
    // The encoder allocated this buffer. It is released before the result is asserted, because a
    // failing ASSERT would return and leak it.
    WebPFree(encoded);
    ASSERT_TRUE(decoded) << image.getError();
    ASSERT_EQ(image.getWidth(), Size);
    ASSERT_EQ(image.getHeight(), Size);
    long difference = 0;
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        // i - i % 4 + 3 is the alpha byte of the same pixel: for i = 10 it is 11. Colours under
        // zero alpha are not compared, as lossy encoding need not keep them.
        if (i % 4 == 3) {
            ASSERT_EQ(image.getData()[i], rgba[i]) << "alpha of pixel " << i / 4; // kept losslessly
        } else if (rgba[i - i % 4 + 3] == 255) {
            difference += std::abs(int(image.getData()[i]) - int(rgba[i]));
        }
    }
    // The opaque half has 64 * 64 / 2 * 3 = 6144 colour values. The division is whole-number, so
    // the test passes while the summed difference stays below 24576.
    EXPECT_LT(difference / (Size * Size / 2 * 3), 4) << "mean colour difference of the opaque half";
}

} // namespace
} // namespace assettest
