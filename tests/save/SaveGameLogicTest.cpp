/*
 * Checks how the profile and its XML file follow each other through creation, loading, saving and
 * damage. A test first makes a SaveFolder, which creates the singletons that Character() and
 * Saver() reach, and may then put a file in place before InitData reads it. From there it changes
 * the profile, calls SaveData and looks at the file's text, or relaunches and looks at the
 * profile. Loading of odd values is driven by a table, one file per row.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "SaveFolder.h"
#include "engine/core/FileUtils.h"

using namespace Bramblewick;

namespace {

// Looks the singleton up on each call because relaunch() replaces the object: a reference kept
// from before it would dangle. Needs a living SaveFolder, as Saver() does.
MainCharacter& Character()
{
    return *MainCharacter::Singleton();
}

SaveGameLogic& Saver()
{
    return *SaveGameLogic::Singleton();
}

// The exact bytes of a new file, attribute order included. The keys are part of the format as
// spelled here: the flower number is stored under followerNum and the scene index under
// seceneIndex.
const char* const kFirstLaunchFile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<MainCharacter bestScore=\"0\" followerNum=\"0\" mhShowIndex=\"4\" skShowIndex=\"5\" "
    "clothesUnlockedIndex=\"768\" isDisableAds=\"0\" isNeedTutorial=\"1\" isAppRated=\"0\" luckCircleCount=\"0\" "
    "loginYearDay=\"0\" loveStatusCorvane=\"0\" loveStatusHalvery=\"0\" loveStatusRennick=\"0\" seceneIndex=\"0\" "
    "loginDate=\"0\"/>\n";

// Parses the text afresh and returns a copy, since the value belongs to the local document. A
// missing root and a missing attribute both give "<missing>", which keeps them apart from an
// attribute that is present but empty.
std::string Attribute(const std::string& file, const char* name)
{
    tinyxml2::XMLDocument document;
    document.Parse(file.c_str());
    const tinyxml2::XMLElement* root = document.FirstChildElement("MainCharacter");
    const char* value = root ? root->Attribute(name) : nullptr;
    return value ? value : "<missing>";
}

// Walks the attributes in document order, so a test can check their places as well as their
// presence. Without a MainCharacter root the list is empty.
std::vector<std::string> AttributeNames(const std::string& file)
{
    tinyxml2::XMLDocument document;
    document.Parse(file.c_str());
    std::vector<std::string> names;
    if (const tinyxml2::XMLElement* root = document.FirstChildElement("MainCharacter"))
        for (const tinyxml2::XMLAttribute* a = root->FirstAttribute(); a; a = a->Next())
            names.push_back(a->Name());
    return names;
}

// Gives each saved property a value that differs from the first-launch file, so one that is not
// saved or not loaded shows up after a relaunch. For example, mhShowIndex goes from 4 to 6 and
// isNeedTutorial from 1 to 0.
void SetEverySavedProperty()
{
    Character().setBestScore(37);
    Character().setFlowerNum(-12);
    Character().setMhShowIndex(6);
    Character().setSkShowIndex(2);
    Character().setclothesUnlockedIndex(0x3F06);
    Character().setIsDisableAds(true);
    Character().setIsNeedTutorial(false);
    Character().setIsAppRated(true);
    // Above INT_MAX (2147483647) but within 32 unsigned bits, so going through a signed int on the
    // way to the file or back would change it.
    Character().setLuckCircleCount(4000000000u);
    // The day counts from 0, so 365 is the 366th day, which only a leap year has. With the year
    // below, loginDate is saved as 2024 * 1000 + 366 = 2024366.
    Character().setLoginYearDay(365);
    Character().setLoginYear(2024); // 31 December of a leap year
    Character().setLoveStatusCorvane(1000);
    Character().setLoveStatusHalvery(2500);
    Character().setLoveStatusRennick(77);
    Character().setSceneIndex(1);
}

} // namespace

TEST(SaveGameLogic, FirstLaunchCreatesTheFileWithTheFirstValuesInOrder)
{
    SaveFolder folder;
    Character().setBestScore(9); // the first file always starts from 0 score and flowers
    Character().setFlowerNum(9);
    // The folder is still empty, so this call creates the file. The 9s set above must neither
    // reach it nor be reset by it.
    Saver().InitData();
    EXPECT_EQ(folder.readFile(), kFirstLaunchFile);
    EXPECT_EQ(Character().getBestScore(), 9) << "creating the file does not touch the profile";
}

TEST(SaveGameLogic, SavedPropertiesSurviveARelaunchAndRunStateDoesNot)
{
    SaveFolder folder;
    Saver().InitData();
    SetEverySavedProperty();
    // These four belong to the run and have no attribute in the file. Each is set away from its
    // fresh value, or the checks after the relaunch would pass even if it had been kept.
    Character().setScore(5);
    Character().setLuckCircleChance(0);
    Character().setEndPageShowTime(3);
    Character().setIsGameRetied(true);
    Saver().SaveData();

    folder.relaunch();
    EXPECT_EQ(Character().getBestScore(), 37);
    EXPECT_EQ(Character().getFlowerNum(), -12);
    EXPECT_EQ(Character().getMhShowIndex(), 6);
    EXPECT_EQ(Character().getSkShowIndex(), 2);
    EXPECT_EQ(Character().getclothesUnlockedIndex(), 0x3F06);
    EXPECT_TRUE(Character().getIsDisableAds());
    EXPECT_FALSE(Character().getIsNeedTutorial());
    EXPECT_TRUE(Character().getIsAppRated());
    EXPECT_EQ(Character().getLuckCircleCount(), 4000000000u);
    EXPECT_EQ(Character().getLoginYearDay(), 365);
    EXPECT_EQ(Character().getLoginYear(), 2024);
    EXPECT_EQ(Character().getLoveStatusCorvane(), 1000u);
    EXPECT_EQ(Character().getLoveStatusHalvery(), 2500u);
    EXPECT_EQ(Character().getLoveStatusRennick(), 77u);
    EXPECT_EQ(Character().getSceneIndex(), 1u);

    // relaunch() made a new profile object, so these are the values it starts with.
    EXPECT_EQ(Character().getScore(), 0);
    EXPECT_EQ(Character().getLuckCircleChance(), 1u);
    EXPECT_EQ(Character().getEndPageShowTime(), 0u);
    EXPECT_FALSE(Character().getIsGameRetied());
}

TEST(SaveGameLogic, SaveWritesTheFileFormatExactly)
{
    SaveFolder folder;
    Saver().InitData();
    SetEverySavedProperty();
    Saver().SaveData();
    EXPECT_EQ(folder.readFile(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<MainCharacter bestScore=\"37\" followerNum=\"-12\" mhShowIndex=\"6\" skShowIndex=\"2\" "
              "clothesUnlockedIndex=\"16134\" isDisableAds=\"1\" isNeedTutorial=\"0\" isAppRated=\"1\" "
              "luckCircleCount=\"4000000000\" loginYearDay=\"365\" loveStatusCorvane=\"1000\" "
              "loveStatusHalvery=\"2500\" loveStatusRennick=\"77\" seceneIndex=\"1\" loginDate=\"2024366\"/>\n");
    // Lists the whole folder, not just the expected name, so that a leftover under whatever name
    // fails the test.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"mainCharacter.xml"}) << "no temporary file stays behind";
}

namespace {

// One row of the loading table. The check is a plain function pointer, so its lambda cannot
// capture and sees only the loaded profile.
struct LoadCase {
    const char* description;
    const char* attributes; // inside <MainCharacter .../>
    void (*check)(const MainCharacter&);
};

// A row names just the attributes it is about, and the others are missing from its file. The date
// rows rest on loginDate being year * 1000 + day of the year counted from 1: 2026000 has day 0,
// and 10000001 is day 1 of the year 10000, so neither gives a year.
const LoadCase kLoadCases[] = {
    {"a missing attribute reads as 0 or false, not as the default; a costume number, which has no costume 0, as "
     "the fresh profile's",
     R"(bestScore="3")",
     [](const MainCharacter& p) {
         EXPECT_EQ(p.getBestScore(), 3);
         EXPECT_EQ(p.getMhShowIndex(), 4);
         EXPECT_EQ(p.getSkShowIndex(), 5);
         // A fresh profile has 768 here and needs the tutorial. The 0 and the false therefore show
         // that a missing attribute overwrites the default instead of leaving it alone.
         EXPECT_EQ(p.getclothesUnlockedIndex(), 0);
         EXPECT_FALSE(p.getIsNeedTutorial());
     }},
    {"booleans in all four spellings", R"(isDisableAds="true" isNeedTutorial="false" isAppRated="1")",
     [](const MainCharacter& p) {
         EXPECT_TRUE(p.getIsDisableAds());
         EXPECT_FALSE(p.getIsNeedTutorial());
         EXPECT_TRUE(p.getIsAppRated());
     }},
    {"boolean numbers: non-zero is true, even one too large for an int",
     R"(isDisableAds="2" isNeedTutorial="0" isAppRated="4294967296")",
     [](const MainCharacter& p) {
         EXPECT_TRUE(p.getIsDisableAds());
         EXPECT_FALSE(p.getIsNeedTutorial());
         // 4294967296 is 2 to the power of 32, so its low 32 bits are all 0. Cut down to an int it
         // would read as false.
         EXPECT_TRUE(p.getIsAppRated());
     }},
    {"boolean text that is no boolean stays false", R"(isDisableAds="yes" isAppRated=" true")",
     [](const MainCharacter& p) {
         EXPECT_FALSE(p.getIsDisableAds());
         // Leading spaces are accepted before a number, as the " 12" row shows, but not before a
         // boolean word.
         EXPECT_FALSE(p.getIsAppRated());
     }},
    {"negative numbers the game wrote itself come back into signed properties",
     R"(bestScore="-5" followerNum="-120" loginYearDay="-1")",
     [](const MainCharacter& p) {
         EXPECT_EQ(p.getBestScore(), -5);
         EXPECT_EQ(p.getFlowerNum(), -120);
         EXPECT_EQ(p.getLoginYearDay(), -1);
     }},
    {"a negative number in an unsigned property is 0, not a wrapped huge value",
     R"(luckCircleCount="-5" loveStatusCorvane="-1" seceneIndex="-4294967296")",
     [](const MainCharacter& p) {
         // Wrapped into 32 bits, -5 would become 4294967291, a huge count that looks valid.
         EXPECT_EQ(p.getLuckCircleCount(), 0u);
         EXPECT_EQ(p.getLoveStatusCorvane(), 0u);
         EXPECT_EQ(p.getSceneIndex(), 0u);
     }},
    {"numbers too large for their property saturate instead of wrapping",
     R"(followerNum="99999999999" loveStatusHalvery="4294967296" loveStatusRennick="123456789012345678901234567890" loginYearDay="-2147483649" bestScore="2147483648")",
     [](const MainCharacter& p) {
         // Wrapping would give 1215752191 here, which looks like a real flower count, and 0 for
         // the 4294967296 below. The number with 30 digits does not fit 64 bits either, so a wider
         // integer type alone would not be enough.
         EXPECT_EQ(p.getFlowerNum(), INT_MAX);
         EXPECT_EQ(p.getLoveStatusHalvery(), UINT_MAX);
         EXPECT_EQ(p.getLoveStatusRennick(), UINT_MAX);
         // One below INT_MIN, as the best score is one above INT_MAX: the nearest values that must
         // be clamped.
         EXPECT_EQ(p.getLoginYearDay(), INT_MIN);
         EXPECT_EQ(p.getBestScore(), INT_MAX);
     }},
    {"the year of the stored day comes from the ordinal date beside it", R"(loginYearDay="0" loginDate="2026001")",
     [](const MainCharacter& p) {
         EXPECT_EQ(p.getLoginYearDay(), 0);
         // 2026001 splits into the year 2026 and day 001. Day 1 of the date is day 0 of
         // loginYearDay, so the two agree and the year is taken.
         EXPECT_EQ(p.getLoginYear(), 2026);
     }},
    {"a file of a version that keeps no year: the day alone, as always", R"(loginYearDay="12")",
     [](const MainCharacter& p) {
         EXPECT_EQ(p.getLoginYearDay(), 12);
         EXPECT_EQ(p.getLoginYear(), 0);
     }},
    {"a date of another day (the day was stored since by a version that keeps no year) gives no year",
     R"(loginYearDay="40" loginDate="2026001")",
     [](const MainCharacter& p) {
         EXPECT_EQ(p.getLoginYearDay(), 40);
         // Day 40 would need 2026041 beside it. The stored date stands for day 0, so its year is
         // dropped while the day itself is kept.
         EXPECT_EQ(p.getLoginYear(), 0);
     }},
    {"a date that is no ordinal date gives no year", R"(loginYearDay="0" loginDate="2026000")",
     [](const MainCharacter& p) { EXPECT_EQ(p.getLoginYear(), 0); }},
    {"a negative date gives no year", R"(loginYearDay="0" loginDate="-2026001")",
     [](const MainCharacter& p) { EXPECT_EQ(p.getLoginYear(), 0); }},
    {"a date past year 9999 gives no year", R"(loginYearDay="0" loginDate="10000001")",
     [](const MainCharacter& p) { EXPECT_EQ(p.getLoginYear(), 0); }},
    {"text that does not parse leaves 0; leading spaces, a sign, hex and trailing text read as tinyxml2 does",
     R"(bestScore="abc" followerNum=" 12" mhShowIndex="+3" skShowIndex="0x2" loginYearDay="0x1F" clothesUnlockedIndex="768 owned" luckCircleCount="")",
     [](const MainCharacter& p) {
         EXPECT_EQ(p.getBestScore(), 0);
         EXPECT_EQ(p.getFlowerNum(), 12);
         EXPECT_EQ(p.getMhShowIndex(), 3);
         EXPECT_EQ(p.getSkShowIndex(), 2);
         // 0x1F is 16 + 15 = 31. The prefix has to be recognised: a decimal reading would stop at
         // the x and give 0.
         EXPECT_EQ(p.getLoginYearDay(), 31);
         EXPECT_EQ(p.getclothesUnlockedIndex(), 768);
         EXPECT_EQ(p.getLuckCircleCount(), 0u);
     }},
};

// Holds nothing, because the test body makes its own SaveFolder and each row thus gets a new
// folder and new singletons.
class SaveFileLoad : public testing::TestWithParam<LoadCase> {};

} // namespace

// Wraps the row's attributes in an otherwise empty root element and lets InitData load it. The
// file must be written first, or InitData would create a first-launch file instead.
TEST_P(SaveFileLoad, ReadsTheFileIntoTheProfile)
{
    SaveFolder folder;
    folder.writeFile(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MainCharacter ") +
                     GetParam().attributes + "/>\n");
    Saver().InitData();
    // The checks sit in the table's lambdas, so the trace is what ties a failure to its row.
    SCOPED_TRACE(GetParam().description);
    GetParam().check(Character());
}

// Tests are numbered by row, as in BadInput/SaveFileLoad.ReadsTheFileIntoTheProfile/0, so a row
// inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(BadInput, SaveFileLoad, testing::ValuesIn(kLoadCases));

TEST(SaveGameLogic, TrueIsReadAndWrittenBackAsOne)
{
    SaveFolder folder;
    folder.writeFile(R"(<MainCharacter isAppRated="true" isNeedTutorial="False"/>)");
    Saver().InitData();
    Saver().SaveData();
    EXPECT_EQ(Attribute(folder.readFile(), "isAppRated"), "1");
    // A fresh profile needs the tutorial, so the 0 comes from the loaded file and not from a
    // default.
    EXPECT_EQ(Attribute(folder.readFile(), "isNeedTutorial"), "0");
}

TEST(SaveGameLogic, ADamagedFileIsKeptAsItIsBesideAFreshProfileThatLaterSavesReach)
{
    // Each text fails in its own way: no XML at all, an empty file, an element cut off before its
    // end, sound XML under another root name, and a document without an element.
    const char* const damaged[] = {
        "this is not xml <<<",
        "",
        "<?xml version=\"1.0\"?>\n<MainCharacter bestScore=\"5\"",
        "<Profile bestScore=\"5\" mhShowIndex=\"1\"/>",
        "<!-- only a comment -->",
    };
    for (const char* contents : damaged) {
        SCOPED_TRACE(contents);
        // Made inside the loop so that each text meets an empty folder. With a shared one the
        // files set aside would add up and the count below would not stay at 1.
        SaveFolder folder;
        folder.writeFile(contents);
        Saver().InitData();
        // Two of the texts hold a best score of 5 and one an mhShowIndex of 1, so 0 and 4 show
        // that nothing was taken over from the damaged file.
        EXPECT_EQ(Character().getBestScore(), 0);
        EXPECT_EQ(Character().getMhShowIndex(), 4);
        EXPECT_TRUE(Character().getIsNeedTutorial());
        const std::vector<std::string> aside = folder.damagedFiles();
        // Asserted, not just expected, because the next line indexes the list.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(folder.read(aside[0]), contents) << "kept byte for byte";
        EXPECT_EQ(folder.readFile(), kFirstLaunchFile) << "a fresh profile in its place";

        Character().setBestScore(50);
        Saver().SaveData();
        folder.relaunch();
        EXPECT_EQ(Character().getBestScore(), 50) << "later saves reach the fresh file";
        // The same single name after another launch: the new file loads as sound and is not set
        // aside in its turn.
        EXPECT_EQ(folder.damagedFiles(), aside);
    }
}

TEST(SaveGameLogic, SaveKeepsOtherContentAndAttributePlaces)
{
    SaveFolder folder;
    folder.writeFile("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<!-- kept -->\n"
                     "<MainCharacter seceneIndex=\"1\" playerName=\"Ada\" bestScore=\"2\">\n"
                     "    <Note>hello</Note>\n"
                     "</MainCharacter>\n"
                     "<Extra value=\"7\"/>\n");
    Saver().InitData();
    Character().setBestScore(11);
    Saver().SaveData();

    const std::string saved = folder.readFile();
    EXPECT_NE(saved.find("<!-- kept -->"), std::string::npos);
    EXPECT_NE(saved.find("<Note>hello</Note>"), std::string::npos);
    EXPECT_NE(saved.find("<Extra value=\"7\"/>"), std::string::npos);
    // The three attributes already in the file keep their places, playerName included although a
    // first-launch file has no such attribute. The missing ones follow in first-launch order, and
    // seceneIndex is not added a second time.
    EXPECT_EQ(AttributeNames(saved),
              (std::vector<std::string>{"seceneIndex", "playerName", "bestScore", "followerNum", "mhShowIndex",
                                        "skShowIndex", "clothesUnlockedIndex", "isDisableAds", "isNeedTutorial",
                                        "isAppRated", "luckCircleCount", "loginYearDay", "loveStatusCorvane",
                                        "loveStatusHalvery", "loveStatusRennick", "loginDate"}));
    EXPECT_EQ(Attribute(saved, "bestScore"), "11");
    EXPECT_EQ(Attribute(saved, "playerName"), "Ada");
}

TEST(SaveGameLogic, AFileDeletedWhileTheGameRunsIsNotRecreatedUntilTheNextLaunch)
{
    SaveFolder folder;
    Saver().InitData();
    std::filesystem::remove(folder.filePath());
    Character().setBestScore(8);
    Saver().SaveData();
    EXPECT_FALSE(folder.fileExists());

    folder.relaunch();
    EXPECT_TRUE(folder.fileExists());
    // The 8 was set while no file existed, so it was not stored, and the relaunch starts over from
    // a first-launch file.
    EXPECT_EQ(Attribute(folder.readFile(), "bestScore"), "0");
}

TEST(SaveGameLogic, AFolderThatCannotBeWrittenBreaksNothing)
{
    SaveFolder folder;
    // A writable path under a regular file cannot hold anything, whoever runs the test.
    folder.writeFile("");
    // The path now runs through mainCharacter.xml as if it were a folder, so both creating and
    // saving the file must fail. filePath() is built from the SaveFolder's own path and does not
    // move with this setting.
    engine::FileUtils::getInstance()->setWritablePath(folder.filePath() + "/");
    Character().setFlowerNum(3);
    Saver().InitData();
    Saver().SaveData();
    // The 3 was set before InitData, so neither the failed creation nor the failed save may reset
    // the profile.
    EXPECT_EQ(Character().getFlowerNum(), 3);
    EXPECT_EQ(Character().getMhShowIndex(), 4);
    // FileUtils is shared by the whole process, so the path is put back before the test ends.
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
}

TEST(SaveGameLogic, AFolderPlantedAtTheOldTemporaryNameNeitherStopsTheSaveNorIsRemoved)
{
    SaveFolder folder;
    Saver().InitData();
    // The temporary name used to be predictable; a save that failed on a planted name could be blocked for good.
    const std::string planted = folder.filePath() + ".tmp" + std::to_string(::getpid());
    // With process id 1234 the name is mainCharacter.xml.tmp1234. A folder cannot be opened for
    // writing as a file, so a save that insisted on this name would fail.
    std::filesystem::create_directory(planted);
    Character().setBestScore(99);
    Saver().SaveData();
    EXPECT_EQ(Attribute(folder.readFile(), "bestScore"), "99");
    EXPECT_EQ(Character().getBestScore(), 99);
    EXPECT_TRUE(std::filesystem::is_directory(planted));
}
