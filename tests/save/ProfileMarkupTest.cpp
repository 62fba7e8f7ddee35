// Profiles with more markup than the game writes: a document type declaration, and elements with very many
// attributes. The first is dropped once with a log line instead of being mangled at every save; the second are
// kept byte for byte, in their places, at a cost that grows with their length only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/ProfileMarkup.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "SaveFolder.h"
#include "engine/core/Log.h"

using namespace Bramblewick;

namespace {

struct DoctypeCase {
    const char* description;
    const char* doctype;
};

// The third case hides "]>" inside a comment and inside a quoted value, so a scan that stops at
// the first "]>" would cut the declaration short and leave its tail in the document.
const DoctypeCase kDoctypes[] = {
    {"an internal subset declaring an entity", "<!DOCTYPE MainCharacter [<!ENTITY e \"5\">]>"},
    {"two declarations", "<!DOCTYPE MainCharacter [<!ENTITY a \"1\"><!ENTITY b '2'>]>"},
    {"a comment and brackets in quotes inside the subset", "<!DOCTYPE MainCharacter [<!-- ]> --><!ENTITY c \"]>\">]>"},
    {"an external identifier only", "<!DOCTYPE MainCharacter SYSTEM \"profile.dtd\">"},
};

void PrintTo(const DoctypeCase& c, std::ostream* out)
{
    *out << c.description;
}

class DocumentType : public testing::TestWithParam<DoctypeCase> {};

} // namespace

TEST_P(DocumentType, IsDroppedOnceWithALogLineAndTheFileNeverGrows)
{
    SaveFolder folder;
    // Attributes missing from a file are appended by a save, so nearly all of the game's own are
    // spelt out here; otherwise that growth could outweigh the dropped declaration in the size
    // comparison below.
    const std::string original =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + GetParam().doctype +
        "\n<MainCharacter bestScore=\"3\" note=\"&e;\" followerNum=\"12\" mhShowIndex=\"4\" skShowIndex=\"5\" "
        "clothesUnlockedIndex=\"768\" isDisableAds=\"0\" isNeedTutorial=\"1\" isAppRated=\"0\" luckCircleCount=\"0\" "
        "loginYearDay=\"0\" loveStatusCorvane=\"0\" loveStatusHalvery=\"0\" loveStatusRennick=\"0\" "
        "seceneIndex=\"0\"/>\n";
    folder.writeFile(original);
    engine::LogCapture log;
    SaveGameLogic::Singleton()->InitData();
    EXPECT_EQ(log.count("document type declaration"), 1);
    EXPECT_EQ(MainCharacter::Singleton()->getBestScore(), 3);
    EXPECT_EQ(MainCharacter::Singleton()->getFlowerNum(), 12);

    SaveGameLogic::Singleton()->SaveData();
    const std::string first = folder.readFile();
    EXPECT_EQ(first.find("DOCTYPE"), std::string::npos) << first;
    // An escaped ">" would mean that a remnant of the declaration was taken for text and printed
    // back.
    EXPECT_EQ(first.find("&gt;"), std::string::npos) << first;
    EXPECT_LE(first.size(), original.size());
    // Repeated saves must give identical bytes; a remnant escaped anew each time would make the
    // file longer with every round.
    for (int save = 0; save < 3; ++save) {
        SaveGameLogic::Singleton()->SaveData();
        EXPECT_EQ(folder.readFile(), first) << "save " << save;
    }
    // The capture has been running since before the launch, so this total covers the launch and
    // all four saves.
    EXPECT_EQ(log.count("document type declaration"), 1);

    folder.relaunch();
    EXPECT_EQ(MainCharacter::Singleton()->getBestScore(), 3);
}

INSTANTIATE_TEST_SUITE_P(Declarations, DocumentType, testing::ValuesIn(kDoctypes),
                         [](const testing::TestParamInfo<DoctypeCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

namespace {

/// `count` unknown attributes "aN" spelt in a few ways, with some of the game's own among them.
std::string ManyAttributes(int count, const std::vector<std::pair<int, std::string>>& insertAt)
{
    // Every third attribute uses single quotes and character references, the others plain double
    // quotes: the text starts with a0='&lt;0&amp;' a1="1" a2="2". Printing the parsed values again
    // could change that spelling, which a comparison of bytes would reveal.
    std::string text;
    // The insertions are consumed in one pass, so they must be sorted by position. Several may
    // share a position, and one at `count` or beyond is never reached.
    std::size_t next = 0;
    for (int i = 0; i < count; ++i) {
        while (next < insertAt.size() && insertAt[next].first == i)
            text += " " + insertAt[next++].second;
        text += i % 3 == 0 ? " a" + std::to_string(i) + "='&lt;" + std::to_string(i) + "&amp;'"
                           : " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    }
    return text;
}

} // namespace

TEST(ManyAttributes, AreKeptByteForByteInTheirPlacesAndTheGamesOwnAreReadAndWrittenAmongThem)
{
    constexpr int kCount = 50000; // about 800 KB, within the largest profile read
    SaveFolder folder;
    // The game's own attributes sit at the start, in the middle and just before the last filler,
    // and are spelt awkwardly: spaces around the equals sign, single quotes, and "&#49;2", which
    // decodes to "12".
    const auto before = ManyAttributes(
        kCount, {{0, "seceneIndex=\"1\""}, {25000, "bestScore = '41'"}, {49999, "followerNum=\"&#49;2\""}});
    folder.writeFile("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MainCharacter" + before +
                     ">\n    <Note>hello</Note>\n</MainCharacter>\n");
    SaveGameLogic::Singleton()->InitData();
    MainCharacter& profile = *MainCharacter::Singleton();
    EXPECT_EQ(profile.getBestScore(), 41);
    EXPECT_EQ(profile.getFlowerNum(), 12) << "character references decoded as tinyxml2 does";
    EXPECT_EQ(profile.getSceneIndex(), 1u);
    EXPECT_EQ(profile.getclothesUnlockedIndex(), 0) << "a missing attribute reads as 0";
    EXPECT_EQ(profile.getMhShowIndex(), 4) << "a missing costume number as the fresh profile's";

    profile.setBestScore(77);
    SaveGameLogic::Singleton()->SaveData();
    // The game's attributes keep their places but come back in the plain name="value" spelling,
    // even followerNum, whose value did not change. The fillers around them must match the input
    // exactly.
    const auto after =
        ManyAttributes(kCount, {{0, "seceneIndex=\"1\""}, {25000, "bestScore=\"77\""}, {49999, "followerNum=\"12\""}});
    // Attributes the file lacked are appended after the last existing one. Comparing the whole
    // text also pins their order, the untouched child element and the line breaks.
    EXPECT_EQ(folder.readFile(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MainCharacter" + after +
                  " mhShowIndex=\"4\" skShowIndex=\"5\" clothesUnlockedIndex=\"0\" isDisableAds=\"0\" "
                  "isNeedTutorial=\"0\" isAppRated=\"0\" luckCircleCount=\"0\" loginYearDay=\"0\" "
                  "loveStatusCorvane=\"0\" loveStatusHalvery=\"0\" loveStatusRennick=\"0\" loginDate=\"0\">\n"
                  "    <Note>hello</Note>\n</MainCharacter>\n");

    folder.relaunch();
    EXPECT_EQ(MainCharacter::Singleton()->getBestScore(), 77);
}

TEST(ManyAttributes, ATwiceNamedOneAmongThemMakesADamagedFileAsTinyxml2WouldOfAFewOnes)
{
    SaveFolder folder;
    // The filler at index 7 is a7="7", and a second a7 is inserted before a500, so the two are
    // hundreds of attributes apart and comparing neighbours would not find them.
    const std::string contents =
        "<MainCharacter bestScore=\"5\"" + ManyAttributes(1000, {{500, "a7=\"again\""}}) + "/>";
    folder.writeFile(contents);
    engine::LogCapture log;
    SaveGameLogic::Singleton()->InitData();
    // The file says 5, so 0 shows that nothing was taken from the damaged file.
    EXPECT_EQ(MainCharacter::Singleton()->getBestScore(), 0);
    EXPECT_EQ(log.count("has the attribute \"a7\" twice in one element: kept aside as"), 1);
    const std::vector<std::string> aside = folder.damagedFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The copy set aside must equal the input byte for byte, so that the player's data can still
    // be recovered from it.
    EXPECT_EQ(folder.read(aside[0]), contents);
}

TEST(ManyAttributes, OnOtherElementsAreKeptToo)
{
    SaveFolder folder;
    const std::string child = "<Extra" + ManyAttributes(2000, {}) + "/>";
    // The CDATA section holds text that looks like an element with an attribute; it must be passed
    // over as plain characters and survive the save unchanged.
    folder.writeFile("<MainCharacter bestScore=\"5\">" + child + "<![CDATA[ <Fake a=\"1\"> ]]></MainCharacter>");
    SaveGameLogic::Singleton()->InitData();
    EXPECT_EQ(MainCharacter::Singleton()->getBestScore(), 5);
    SaveGameLogic::Singleton()->SaveData();
    EXPECT_NE(folder.readFile().find(child), std::string::npos);
    EXPECT_NE(folder.readFile().find("<![CDATA[ <Fake a=\"1\"> ]]>"), std::string::npos);
}

TEST(ProfileMarkupScan, HandsTinyxml2WhatItDoesNotUnderstandUnchanged)
{
    // These are unfinished tags, comments, instructions and declarations, names that are not
    // valid, text without an element, and attributes without a value or quotes.
    for (const char* text : {"<a", "<a b=\"1", "<!-- open", "<?pi", "<1a/>", "< a/>", "text only", "<a b c/>",
                             "<!DOCTYPE a [", "<a b=1/>"}) {
        const ProfileMarkup markup(text);
        // The scan must neither alter such text nor report an error of its own, so that the
        // verdict on it remains tinyxml2's.
        EXPECT_EQ(markup.parserText(), text);
        EXPECT_TRUE(markup.error().empty());
    }
}
