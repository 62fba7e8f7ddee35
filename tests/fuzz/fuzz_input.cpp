// Input fed into a running game: every input launches the whole game afresh (from one of a few stored
// profiles, with a clock chosen by the input), plays a stream of touches with any ids at any points, on
// screen and off it, back keys, background and foreground, and frames between them; then shuts it down and
// checks that the profile file is still whole.
//
// Input layout: byte 0 chooses the stored profile, bytes 1-2 the clock's microseconds (the game's seed);
// then events of one opcode byte and its arguments, until the bytes run out.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include <tinyxml2.h>

#include "FuzzFolder.h"
#include "engine/time/FrameTime.h"
#include "support/HeadlessGame.h"
#include "support/SaveFile.h"

namespace {

constexpr int kMaxFrames = 6000; // 100 s of play per input at most

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool done() const { return m_at >= m_size; }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::uint16_t word() { return static_cast<std::uint16_t>(byte() | byte() << 8); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

/// Mostly a quarter of the screen around it; the two extreme words are far away.
float Coordinate(std::uint16_t raw, float extent)
{
    if (raw == 0)
        return -1.0e9f;
    if (raw == 0xFFFF)
        return 1.0e9f;
    return (static_cast<float>(raw) / 65535.0f) * extent * 1.5f - extent * 0.25f;
}

const char* ProfileFile(std::uint8_t choice)
{
    switch (choice % 4) {
    case 1: // tutorial done, today's spin used
        return R"(<?xml version="1.0" encoding="UTF-8"?>
<MainCharacter bestScore="12" followerNum="40" mhShowIndex="4" skShowIndex="5" clothesUnlockedIndex="768" isDisableAds="0" isNeedTutorial="0" isAppRated="0" luckCircleCount="1" loginYearDay="0" loveStatusCorvane="3" loveStatusHalvery="0" loveStatusRennick="0" seceneIndex="0"/>
)";
    case 2: // rich: flowers for every costume, love points near the next page
        return R"(<?xml version="1.0" encoding="UTF-8"?>
<MainCharacter bestScore="400" followerNum="99999" mhShowIndex="2" skShowIndex="3" clothesUnlockedIndex="65535" isDisableAds="0" isNeedTutorial="0" isAppRated="1" luckCircleCount="0" loginYearDay="200" loveStatusCorvane="199" loveStatusHalvery="299" loveStatusRennick="99" seceneIndex="1"/>
)";
    case 3: // odd but readable values
        return R"(<?xml version="1.0" encoding="UTF-8"?>
<MainCharacter bestScore="-7" followerNum="-1" mhShowIndex="99" skShowIndex="-3" clothesUnlockedIndex="0" isDisableAds="1" isNeedTutorial="0" isAppRated="0" luckCircleCount="4294967295" loginYearDay="-1" loveStatusCorvane="4294967295" loveStatusHalvery="4000000000" loveStatusRennick="17" seceneIndex="4294967295"/>
)";
    default: // first launch
        return nullptr;
    }
}

void PrepareProfile(const std::string& folder, std::uint8_t choice)
{
    const std::filesystem::path path = testsupport::SaveFileIn(folder);
    std::filesystem::remove(path);
    if (const char* contents = ProfileFile(choice))
        Fuzz::WriteScratchFile(path.filename().string(), reinterpret_cast<const unsigned char*>(contents),
                               std::strlen(contents));
}

void Play(Reader& input, Reliability::HeadlessGame& game)
{
    int frames = 0;
    bool background = false;
    while (!input.done() && frames < kMaxFrames) {
        const std::uint8_t op = input.byte();
        switch (op % 8) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const int id = static_cast<std::int8_t>(input.byte());
            const engine::Vec2 point(Coordinate(input.word(), game.width()), Coordinate(input.word(), game.height()));
            if (op % 8 == 0)
                game.touchDown(id, point);
            else if (op % 8 == 1)
                game.touchMove(id, point);
            else if (op % 8 == 2)
                game.touchUp(id, point);
            else
                game.touchCancel(id, point);
            break;
        }
        case 4:
            game.backKey();
            break;
        case 5:
            game.enterBackground();
            background = true;
            break;
        case 6:
            game.enterForeground();
            background = false;
            break;
        case 7: {
            const int count = 1 + input.byte();
            // Odd frame times too: a long stall, or a frame of nothing.
            const float dt = op & 0x80 ? (op & 0x40 ? 2.0f : 0.0f) : engine::kFrameTime;
            game.frames(count, dt);
            frames += count;
            break;
        }
        }
    }
    if (background)
        game.enterForeground();
    game.frames(2);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Reader input(data, size);
    const std::string& folder = Fuzz::ScratchFolder();
    PrepareProfile(folder, input.byte());
    Reliability::HeadlessGame::Options options;
    options.writableFolder = folder;
    options.clockMicroseconds = input.word();
    {
        Reliability::HeadlessGame game(options);
        if (!game.launched())
            std::abort();
        Play(input, game);
    } // shut-down saves the profile

    tinyxml2::XMLDocument saved;
    if (saved.LoadFile(testsupport::SaveFileIn(folder).c_str()) != tinyxml2::XML_SUCCESS ||
        saved.FirstChildElement("MainCharacter") == nullptr)
        std::abort(); // the game lost its own profile file
    return 0;
}
