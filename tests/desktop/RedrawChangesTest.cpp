// Frames that draw only what changed against the same frames drawn whole: every pixel must be the same.

#include "DesktopGame.h"
#include "drawing/GamePainter.h"
#include "drawing/QuadBatch.h"
#include "drawing/SurfaceCanvas.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace platform::desktop {

namespace {

constexpr int kWidth = 240, kHeight = 320;

/// A picture's pixels, ARGB, and where they show through.
struct Picture {
    int width = 0, height = 0;
    std::vector<Uint32> pixels;
    std::vector<std::uint64_t> seeThrough;
    bool opaque = true;

    SeeThroughMask Mask() const
    {
        if (opaque)
            return {};
        return SeeThroughMask{seeThrough.data(), (width + 63) / 64, width, height};
    }
};

/// `holes`: how the alpha goes, 0 opaque, 1 a soft edge round an opaque middle, 2 noise.
Picture MakePicture(int width, int height, int holes, unsigned seed)
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.opaque = holes == 0;
    picture.seeThrough.assign(static_cast<std::size_t>((width + 63) / 64) * height, 0);
    std::mt19937 noise(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Uint32 alpha = 255;
            if (holes == 1) {
                const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
                alpha = edge >= 8 ? 255 : static_cast<Uint32>(edge * 32);
            } else if (holes == 2) {
                alpha = noise() % 3 == 0 ? 255 : noise() % 256;
            }
            const Uint32 colour = noise() & 0xFFFFFF;
            picture.pixels.push_back(alpha << 24 | colour);
            if (alpha != 255)
                picture.seeThrough[static_cast<std::size_t>(y) * ((width + 63) / 64) + x / 64] |= std::uint64_t{1}
                                                                                                  << (x % 64);
        }
    return picture;
}

std::vector<Uint32> PixelsOf(const SurfaceCanvas& canvas)
{
    SDL_RenderFlush(canvas.Renderer());
    const SDL_Surface* surface = canvas.Pixels();
    std::vector<Uint32> pixels(static_cast<std::size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(y) * surface->w],
                    static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    static_cast<std::size_t>(surface->w) * 4);
    return pixels;
}

/// The first pixel that differs, or -1.
long FirstDifference(const std::vector<Uint32>& expected, const std::vector<Uint32>& actual)
{
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (expected[i] != actual[i])
            return static_cast<long>(i);
    return -1;
}

/// One output drawn through its own batch.
struct Output {
    SurfaceCanvas canvas{kWidth, kHeight};
    std::unique_ptr<QuadBatch> batch;
    std::vector<SDL_Texture*> textures;

    Output(const std::vector<Picture>& pictures, bool changesOnly)
    {
        batch = std::make_unique<QuadBatch>(canvas.Renderer(), true, &canvas);
        batch->SetRedrawChangesOnly(changesOnly);
        for (const Picture& picture : pictures) {
            SDL_Texture* texture = SDL_CreateTexture(canvas.Renderer(), SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
            SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.width * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            textures.push_back(texture);
        }
    }
    ~Output()
    {
        batch.reset();
        for (SDL_Texture* texture : textures)
            SDL_DestroyTexture(texture);
    }
    std::vector<Uint32> Pixels() const { return PixelsOf(canvas); }
};

/// A quad of one frame: a picture (or plain colour when `picture` < 0) placed, turned and scaled.
struct Placed {
    int picture;
    SDL_Rect source;      // of the picture
    float x, y;           // centre
    float width, height;  // on the output
    float degrees = 0.0f; // turn
    bool mirrored = false;
    float shear = 0.0f; // the top edge pushed sideways: drawn as triangles
    SDL_Color colour{255, 255, 255, 255};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

void AddTo(Output& output, const std::vector<Picture>& pictures, const Placed& placed)
{
    const float radians = placed.degrees * 3.14159265f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const float halfW = placed.width / 2, halfH = placed.height / 2;
    // bottom-left, bottom-right, top-right, top-left; y grows downwards on the output
    const float local[4][2] = {
        {-halfW, halfH}, {halfW, halfH}, {halfW + placed.shear, -halfH}, {-halfW + placed.shear, -halfH}};
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    SeeThroughMask mask;
    if (placed.picture >= 0) {
        const Picture& picture = pictures[static_cast<std::size_t>(placed.picture)];
        texture = output.textures[static_cast<std::size_t>(placed.picture)];
        u0 = static_cast<float>(placed.source.x) / picture.width;
        u1 = static_cast<float>(placed.source.x + placed.source.w) / picture.width;
        v0 = static_cast<float>(placed.source.y) / picture.height;
        v1 = static_cast<float>(placed.source.y + placed.source.h) / picture.height;
        opaque = picture.opaque;
        mask = picture.Mask();
    }
    if (placed.mirrored)
        std::swap(u0, u1);
    const float uv[4][2] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    QuadBatch::Corner corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = QuadBatch::Corner{placed.x + local[i][0] * c - local[i][1] * s,
                                       placed.y + local[i][0] * s + local[i][1] * c, uv[i][0], uv[i][1]};
    output.batch->Add(texture, placed.blend, corners, placed.colour, opaque, mask);
}

/// A scene with a bit of everything that moves, comes and goes from frame to frame.
std::vector<Placed> SceneAt(int frame, std::mt19937& random)
{
    std::vector<Placed> scene;
    const auto t = static_cast<float>(frame);
    auto between = [&](float low, float high) {
        return low + (high - low) * static_cast<float>(random() % 1000) / 1000.0f;
    };
    // Backgrounds: opaque, see-through, and one scaled to a size it keeps.
    scene.push_back({0, {0, 0, 120, 160}, 120, 160, 240, 320});
    scene.push_back({1, {0, 0, 90, 90}, 60, 220, 90, 90});
    scene.push_back({1, {0, 0, 90, 90}, 180, 100, 130, 70});
    // A cloud drifting by fractions of a pixel.
    scene.push_back({1, {0, 0, 90, 90}, 20 + t * 0.4f, 60, 90, 90});
    // A sprite from a sheet, walking and turning round at the edges, mirrored.
    const float walk = std::fmod(t * 2.0f, 300.0f);
    scene.push_back(
        {2, {32 * (frame / 5 % 4), 0, 32, 48}, walk < 150 ? 40 + walk : 340 - walk, 30, 48, 72, 0.0f, walk >= 150});
    // A spinning ring falling, tinted.
    scene.push_back({3,
                     {0, 0, 16, 16},
                     120 + 40 * std::sin(t / 9),
                     std::fmod(t * 3.0f, 360.0f) - 20,
                     30,
                     30,
                     t * 7.0f,
                     false,
                     0.0f,
                     SDL_Color{255, 200, 150, 230}});
    // A picture growing and shrinking (a new size most frames), and one sheared.
    const float pulse = 60 + 20 * std::sin(t / 6);
    scene.push_back({1, {0, 0, 90, 90}, 170, 250, pulse, pulse});
    if (frame % 40 < 25)
        scene.push_back({2, {0, 48, 64, 16}, 70, 290, 64, 16, 0.0f, false, 6 * std::sin(t / 4)});
    // Particles: a varying number in the middle of the list, added light.
    const int particles = 3 + frame % 7;
    for (int i = 0; i < particles; ++i)
        scene.push_back({3,
                         {0, 0, 16, 16},
                         between(80, 200),
                         between(120, 260),
                         8 + static_cast<float>(i % 3) * 4,
                         8 + static_cast<float>(i % 3) * 4,
                         0.0f,
                         false,
                         0.0f,
                         SDL_Color{255, 160, 60, static_cast<Uint8>(between(60, 250))},
                         SDL_BLENDMODE_ADD});
    // A small translucent box and a counter that changes now and then.
    scene.push_back({-1, {}, 40, 40, 30, 20, 0.0f, false, 0.0f, SDL_Color{20, 90, 200, 120}});
    scene.push_back({2, {64 + 8 * (frame / 13 % 4), 48, 8, 16}, 220, 20, 8, 16});
    // A dimmer over it all for a while, fading in, with a page on top.
    if (frame >= 50 && frame < 90) {
        const auto alpha = static_cast<Uint8>(std::min(179, (frame - 50) * 30));
        scene.push_back({-1, {}, 120, 160, 240, 320, 0.0f, false, 0.0f, SDL_Color{0, 0, 0, alpha}});
        scene.push_back({1, {0, 0, 90, 90}, 120, 160, 90, 90});
    }
    return scene;
}

} // namespace

TEST(RedrawChanges, EveryFrameHasThePixelsOfTheFrameDrawnWhole)
{
    const std::vector<Picture> pictures = {MakePicture(120, 160, 0, 1), MakePicture(90, 90, 1, 2),
                                           MakePicture(128, 64, 2, 3), MakePicture(16, 16, 1, 4)};
    Output whole(pictures, false), changes(pictures, true);
    ASSERT_TRUE(whole.canvas.Renderer() && changes.canvas.Renderer());
    std::mt19937 wholeRandom(5), changesRandom(5);
    int drawnInPart = 0;
    for (int frame = 0; frame < 120; ++frame) {
        SCOPED_TRACE(frame);
        for (auto [output, random] : {std::pair{&whole, &wholeRandom}, std::pair{&changes, &changesRandom}}) {
            output->batch->Clear(SDL_Color{0, 0, 0, 255});
            for (const Placed& placed : SceneAt(frame, *random))
                AddTo(*output, pictures, placed);
            output->batch->Flush(1);
        }
        const long first = FirstDifference(whole.Pixels(), changes.Pixels());
        ASSERT_EQ(first, -1) << "first at " << first % kWidth << "," << first / kWidth;
        if (changes.batch->RedrawnPixels() < static_cast<long long>(kWidth) * kHeight)
            ++drawnInPart;
    }
    EXPECT_GT(drawnInPart, 60) << "most frames draw only what changed";
}

TEST(RedrawChanges, AFrameWithoutAClearAndANewTextureGenerationAreDrawnWhole)
{
    const std::vector<Picture> pictures = {MakePicture(kWidth, kHeight, 0, 1), MakePicture(90, 90, 1, 2)};
    Output changes(pictures, true);
    const long long all = static_cast<long long>(kWidth) * kHeight;
    auto frame = [&](float x, bool clear, unsigned textures) {
        if (clear)
            changes.batch->Clear(SDL_Color{0, 0, 0, 255});
        AddTo(changes, pictures, Placed{0, {0, 0, kWidth, kHeight}, kWidth / 2, kHeight / 2, kWidth, kHeight});
        AddTo(changes, pictures, Placed{1, {0, 0, 90, 90}, x, 100, 90, 90});
        changes.batch->Flush(textures);
    };
    frame(60, true, 1);
    EXPECT_EQ(changes.batch->RedrawnPixels(), all);
    frame(61, true, 1);
    EXPECT_LT(changes.batch->RedrawnPixels(), all / 2);
    frame(62, true, 2); // a texture may have been made again at the same address
    EXPECT_EQ(changes.batch->RedrawnPixels(), all);
    frame(63, false, 2); // drawn over what is there
    EXPECT_EQ(changes.batch->RedrawnPixels(), all);
    // The output showed both drawings: the second one's background has gone, and its box is the whole output.
    frame(64, true, 2);
    EXPECT_EQ(changes.batch->RedrawnPixels(), all);
    frame(65, true, 2);
    EXPECT_LT(changes.batch->RedrawnPixels(), all / 2);
    changes.batch->RedrawAll();
    frame(66, true, 2);
    EXPECT_EQ(changes.batch->RedrawnPixels(), all);
}

class RedrawChangesInPlay : public DesktopGame {};

TEST_F(RedrawChangesInPlay, EveryFrameOfARunHasThePixelsOfTheFrameDrawnWhole)
{
    Launch();
    SurfaceCanvas wholeCanvas(Options().screenWidth, Options().screenHeight);
    ASSERT_TRUE(wholeCanvas.IsReady());
    GamePainter whole(wholeCanvas);
    whole.SetRedrawChangesOnly(false);
    UseScript("play,tutorial"); // the tutorial page comes and goes, then a run starts and ends on its own
    int frame = 0, drawnInPart = 0;
    const long long all = static_cast<long long>(Options().screenWidth) * Options().screenHeight;
    long long redrawn = 0;
    RunUntil(
        [&] {
            Paint();
            whole.Paint(whole.FitToCanvas());
            ++frame;
            const long first = FirstDifference(PixelsOf(wholeCanvas), PixelsOf(Canvas()));
            EXPECT_EQ(first, -1) << "frame " << frame << ", first at " << first % Options().screenWidth << ","
                                 << first / Options().screenWidth;
            const long long drawn = Painter().RedrawnPixels();
            redrawn += drawn;
            drawnInPart += drawn < all ? 1 : 0;
            return first != -1;
        },
        20.0f);
    EXPECT_GT(drawnInPart, frame / 2);
    EXPECT_LT(redrawn, all * frame / 2) << "on average less than half of the screen is drawn again";
}

} // namespace platform::desktop
