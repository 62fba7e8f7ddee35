/*
 * Checks that the profile in memory and the attributes in the save file match field by field. A
 * test sets a profile, lets SaveGameLogic write it, compares the text of the file, then relaunches
 * through SaveFolder and compares the profile that was read back. The parameterized test changes
 * one field at a time, so two swapped attributes or a forgotten one fail under the field's own
 * name. Both singletons are shared by the tests, and each test creates its SaveFolder before
 * touching them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/CharacterLogic/Profile.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "GameLogic/SaveGameLogic/SavedAttributes.h"
#include "SaveFolder.h"

namespace Bramblewick {
/// A failing comparison shows the profile as the file would hold it.
static void PrintTo(const Profile& profile, std::ostream* out)
{
    // Lives in Profile's namespace because GoogleTest looks the function up there.
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("Profile");
    WriteAttributes(FromProfile(profile), *element);
    // NewElement only allocates the element inside the document; until it is inserted, printing
    // the document would leave it out.
    document.InsertEndChild(element);
    tinyxml2::XMLPrinter printer(nullptr, true);
    document.Print(&printer);
    *out << printer.CStr() << " (loginYear " << profile.loginYear << ")";
}
} // namespace Bramblewick

using namespace Bramblewick;

namespace {

// Maps each attribute of the root element to its decoded value. Text without a MainCharacter root,
// or that does not parse to one, gives an empty map.
std::map<std::string, std::string> Attributes(const std::string& file)
{
    tinyxml2::XMLDocument document;
    document.Parse(file.c_str());
    std::map<std::string, std::string> values;
    if (const tinyxml2::XMLElement* root = document.FirstChildElement("MainCharacter"))
        for (const tinyxml2::XMLAttribute* a = root->FirstAttribute(); a; a = a->Next())
            values[a->Name()] = a->Value();
    return values;
}

// Names the attributes that are new or have another value in `after`, in alphabetical order
// because they come from a map. One that has disappeared is not reported.
std::vector<std::string> ChangedAttributes(const std::string& before, const std::string& after)
{
    const std::map<std::string, std::string> old = Attributes(before);
    std::vector<std::string> changed;
    for (const auto& [name, value] : Attributes(after))
        if (!old.contains(name) || old.at(name) != value)
            changed.push_back(name);
    return changed;
}

} // namespace

TEST(ProfileInTheFile, TheFirstLaunchsFileReadsBackAsAFreshProfile)
{
    SaveFolder folder;
    // Taken before InitData, so it holds the defaults from the code and nothing that came from a
    // file.
    const Profile fresh = MainCharacter::Singleton()->GetProfile();
    EXPECT_EQ(fresh, Profile{});
    SaveGameLogic::Singleton()->InitData();
    folder.relaunch();
    EXPECT_EQ(MainCharacter::Singleton()->GetProfile(), fresh)
        << "a value the new file starts at 0 must also default to 0, or the second launch loses it";
}

namespace {

/// One field of the profile given a value other than its default, and the attribute that must carry it.
struct FieldCase {
    const char* attribute;
    void (*change)(Profile&);
};

// The numbers include the limits INT_MAX, INT_MIN and UINT_MAX, which a conversion through a
// narrower or differently signed type would damage. Attribute and field names differ in places:
// "followerNum" carries flowerNum, and "loginDate" carries loginYear.
const FieldCase kFieldCases[] = {
    {"bestScore", [](Profile& p) { p.bestScore = INT_MAX; }},
    {"followerNum", [](Profile& p) { p.flowerNum = INT_MIN; }},
    {"mhShowIndex", [](Profile& p) { p.mhShowIndex = 6; }},
    {"skShowIndex", [](Profile& p) { p.skShowIndex = 2; }},
    {"clothesUnlockedIndex", [](Profile& p) { p.clothesUnlockedIndex = -1; }},
    {"isDisableAds", [](Profile& p) { p.isDisableAds = true; }},
    {"isNeedTutorial", [](Profile& p) { p.isNeedTutorial = false; }},
    {"isAppRated", [](Profile& p) { p.isAppRated = true; }},
    {"luckCircleCount", [](Profile& p) { p.luckCircleCount = UINT_MAX; }},
    {"loginYearDay", [](Profile& p) { p.loginYearDay = 365; }},
    {"loginDate", [](Profile& p) { p.loginYear = 2026; }},
    {"loveStatusCorvane", [](Profile& p) { p.loveStatusCorvane = 1000; }},
    {"loveStatusRennick", [](Profile& p) { p.loveStatusRennick = 77; }},
    {"loveStatusHalvery", [](Profile& p) { p.loveStatusHalvery = 2500; }},
    {"seceneIndex", [](Profile& p) { p.sceneIndex = 1; }},
};

void PrintTo(const FieldCase& c, std::ostream* out)
{
    *out << c.attribute;
}

class ProfileField : public testing::TestWithParam<FieldCase> {};

} // namespace

TEST_P(ProfileField, ReachesItsOwnAttributeAndComesBackAtTheNextLaunch)
{
    SaveFolder folder;
    SaveGameLogic::Singleton()->InitData();
    const std::string firstFile = folder.readFile();

    Profile changed;
    GetParam().change(changed);
    // Guards the table: a case that sets a field to its default would change nothing and prove
    // nothing.
    ASSERT_NE(changed, Profile{});
    MainCharacter::Singleton()->SetProfile(changed);
    SaveGameLogic::Singleton()->SaveData();
    // Comparing with a list of one name also fails when a second attribute changes along with the
    // right one.
    EXPECT_EQ(ChangedAttributes(firstFile, folder.readFile()), std::vector<std::string>{GetParam().attribute});

    folder.relaunch();
    EXPECT_EQ(MainCharacter::Singleton()->GetProfile(), changed);
}

// The attribute names serve as test names, so they must stay unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(EveryField, ProfileField, testing::ValuesIn(kFieldCases),
                         [](const testing::TestParamInfo<FieldCase>& info) { return info.param.attribute; });
