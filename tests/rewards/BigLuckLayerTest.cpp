// The luck wheel driven through its buttons with the clock injected: availability, the draws, the costume rule,
// the rewards, the ad-granted spin and closing.
#include "support/RewardsTestBed.h"

#include <cstdlib>

#include "Common/GameEvents.h"
#include "GameLogic/AdsLogic/AdsLogic.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "Layers/BigLuckLayer.h"
#include "engine/device/Device.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/time/Director.h"
#include "engine/ui/Button.h"

namespace {

using Bramblewick::BigLuckLayer;
using rewardstest::DrawsForSeed;
using rewardstest::FindSeed;
using rewardstest::kMidJune;
using rewardstest::kNewYear;
using rewardstest::SpinDraws;
namespace Notification = Bramblewick::Notification;

// Bit 0x400 marks costume 5 as owned and 0x800 costume 6. All four values share 0x300, which is
// what a fresh profile holds: 0x300 | 0x400 = 0x700, 0x300 | 0x800 = 0xB00.
constexpr int kNeitherCostume = 0x300;
constexpr int kCostume5Owned = 0x700;
constexpr int kCostume6Owned = 0xB00;
constexpr int kBothCostumes = 0xF00;

/// The wheel's prize table by roll.
int RolledSegment(int roll)
{
    // Rolls run from 0 to 99, so the widths of the ranges are percentages: 30, 15, 20, 20 and 15.
    // Segments 1 and 6 are missing because they belong to the costumes, which are decided before
    // this table counts.
    if (roll < 30)
        return 0;
    if (roll < 45)
        return 2;
    if (roll < 65)
        return 3;
    if (roll < 85)
        return 5;
    return 7;
}

class BigLuckLayerTest : public rewardstest::RewardsTest {
protected:
    // The page flag is set before the wheel joins the scene. m_wheel is a plain pointer that does
    // not keep the layer alive, so after the return button it must not be used until this is
    // called again.
    BigLuckLayer* OpenWheel(bool dailySignPage = false)
    {
        m_wheel = BigLuckLayer::create();
        m_wheel->setIsDailySignPage(dailySignPage);
        scene()->addChild(m_wheel, 1000);
        Step(0.6f); // popped in
        return m_wheel;
    }

    /// Presses the spin button at that microsecond of the day.
    void SpinAt(long microseconds, long day = kMidJune)
    {
        // The clock is set before the tap because the microseconds become the generator's seed.
        // That is why tests pass the result of FindSeed as the time.
        SetTime(day, microseconds);
        TapNode(m_wheel->getSpinButton());
    }

    /// Sprites below the root showing that picture file.
    static int CountShowing(const engine::Node* root, const std::string& picture)
    {
        // Searches the whole tree below root, without counting root itself. Nodes that are not
        // sprites are passed over, but their children are still searched.
        int found = 0;
        for (const engine::Node* child : root->getChildren()) {
            if (auto* sprite = dynamic_cast<const engine::Sprite*>(child);
                sprite != nullptr && ShowsFile(sprite, picture))
                ++found;
            found += CountShowing(child, picture);
        }
        return found;
    }

    std::string SpinButtonPicture() const { return m_wheel->getSpinButton()->getNormalFile(); }

    BigLuckLayer* m_wheel = nullptr;
};

// Draws from the library here do not disturb the game: the wheel seeds the generator anew before every spin.
TEST_F(BigLuckLayerTest, TheModelOfTheGeneratorMatchesTheLibrary)
{
    // FindSeed and DrawsForSeed are useful only if the model repeats the library's sequence, so it
    // is checked draw by draw, with the smallest and largest microsecond values among the seeds.
    for (long seed : {0L, 1L, 123456L, 999999L}) {
        rewardstest::Rand48Model model(seed);
        srand48(seed);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(model.Next(), lrand48()) << seed << " draw " << i;
    }
}

TEST_F(BigLuckLayerTest, TheFirstSpinOfAFreshProfile)
{
    OpenWheel();
    EXPECT_EQ(SpinButtonPicture(), "Btn_big_circle_words_En.png");
    // Rolls 45 to 64 land on segment 3, which pays 20 flowers.
    const long seed = FindSeed([](const SpinDraws& d) { return d.roll >= 45 && d.roll <= 64; });
    // Taken before the press, so that posts made by the spin itself are counted.
    int* costumeChanges = CountPosts(Notification::ChangeMh);
    int* updates = CountPosts(Notification::NeedUpdateNum);
    ClearAudio();

    SpinAt(seed);
    EXPECT_EQ(profile()->getLuckCircleChance(), 0u);
    // Days of the year count from 0: 151 days from January to May plus 14 make 15 June day 165.
    EXPECT_EQ(profile()->getLoginYearDay(), 165);
    EXPECT_EQ(profile()->getLuckCircleCount(), 1u);
    EXPECT_TRUE(m_wheel->getIsSpinning());
    EXPECT_EQ(m_wheel->getResultSegment(), 3);
    EXPECT_EQ(profile()->getclothesUnlockedIndex(), kNeitherCostume) << "count 1 cannot win a costume";
    EXPECT_EQ(*costumeChanges, 0);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"btn.mp3", "circleRun.mp3"}));

    // The two steps bracket the stop: nothing is paid after 2.9 seconds, and the flowers are there
    // after 3.1.
    Step(2.9f);
    EXPECT_EQ(profile()->getFlowerNum(), 0) << "paid when the wheel stops";
    Step(0.2f);
    EXPECT_FALSE(m_wheel->getIsSpinning());
    EXPECT_EQ(profile()->getFlowerNum(), 20);
    EXPECT_EQ(*updates, 1);
    // Pointer and inner wheel turn in opposite directions but end at the same angle. For segment 3
    // they reach 3757.5 and -3442.5, both 157.5 degrees once full turns are removed, the middle of
    // the 45 degree segment that starts at 135.
    EXPECT_NEAR(m_wheel->getPointer()->getRotation(), 45.0f * 3 + 3622.5f, 0.01f);
    EXPECT_NEAR(m_wheel->getInnerWheel()->getRotation(), 45.0f * 3 - 3577.5f, 0.01f);
    EXPECT_EQ(SpinButtonPicture(), "Btn_luckcircle_adsTip_En.png");
    EXPECT_EQ(PlayCount("flowerPrice.mp3"), 1);
}

// What one roll must lead to; chanceAfter is the number of spins left once the wheel has stopped.
struct BoundaryCase {
    int roll;
    int segment;
    int flowers;
    unsigned chanceAfter;
};

class WheelSegments : public BigLuckLayerTest, public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(WheelSegments, RollsOnTheBoundariesLandOnTheirSegments)
{
    const BoundaryCase& c = GetParam();
    OpenWheel();
    // The profile is fresh, so this is spin 1, too early for a costume, and the roll alone decides
    // the segment.
    SpinAt(FindSeed([&](const SpinDraws& d) { return d.roll == c.roll; }));
    EXPECT_EQ(m_wheel->getResultSegment(), c.segment);
    Step(3.1f);
    EXPECT_EQ(profile()->getFlowerNum(), c.flowers);
    EXPECT_EQ(profile()->getLuckCircleChance(), c.chanceAfter);
    // Segment 2 pays with another spin instead of flowers: the chance spent by the press comes
    // back and the stored day is cleared, otherwise the day would still count as used.
    if (c.segment == 2) {
        EXPECT_EQ(profile()->getLoginYearDay(), 0);
        EXPECT_EQ(SpinButtonPicture(), "Btn_big_circle_words_En.png");
        EXPECT_TRUE(BigLuckLayer::IsSpinAvailable());
    } else {
        EXPECT_EQ(profile()->getLoginYearDay(), 165);
        EXPECT_EQ(SpinButtonPicture(), "Btn_luckcircle_adsTip_En.png");
    }
}

// The first and last roll of each range, so that a limit shifted by one fails: 29 still pays 10
// flowers and 30 already grants a spin.
INSTANTIATE_TEST_SUITE_P(Boundaries, WheelSegments,
                         ::testing::Values(BoundaryCase{0, 0, 10, 0}, BoundaryCase{29, 0, 10, 0},
                                           BoundaryCase{30, 2, 0, 1}, BoundaryCase{44, 2, 0, 1},
                                           BoundaryCase{45, 3, 20, 0}, BoundaryCase{64, 3, 20, 0},
                                           BoundaryCase{65, 5, 30, 0}, BoundaryCase{84, 5, 30, 0},
                                           BoundaryCase{85, 7, 0, 0}, BoundaryCase{99, 7, 0, 0}),
                         [](const ::testing::TestParamInfo<BoundaryCase>& info) {
                             return "Roll" + std::to_string(info.param.roll);
                         });

struct CostumeCase {
    const char* name;
    unsigned spinNumber; // the count after this spin
    int owned;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    bool (*draws)(const SpinDraws&);
    int expectedCostume; // 0: none; -1: by the roll's parity (odd 6, even 5)
};

class CostumeRule : public BigLuckLayerTest, public ::testing::WithParamInterface<CostumeCase> {};

TEST_P(CostumeRule, DecidesByTheSpinCount)
{
    const CostumeCase& c = GetParam();
    // The press raises the count before the rule looks at it: for a case about spin 4 the profile
    // starts at 3.
    profile()->setLuckCircleCount(c.spinNumber - 1);
    profile()->setclothesUnlockedIndex(c.owned);
    // Neither 5 nor 6, so a costume put on by the spin shows as a change.
    profile()->setMhShowIndex(4);
    OpenWheel();
    const long seed = FindSeed(c.draws);
    // The same seed gives the test the roll the wheel will draw, which it needs for the parity
    // cases and for the expected segment.
    const SpinDraws draws = DrawsForSeed(seed);
    int* costumeChanges = CountPosts(Notification::ChangeMh);
    SpinAt(seed);

    int costume = c.expectedCostume;
    // For example, roll 37 is odd and gives costume 6, roll 42 is even and gives costume 5.
    if (costume < 0)
        costume = draws.roll % 2 == 1 ? 6 : 5;
    if (costume == 0) {
        EXPECT_EQ(m_wheel->getResultSegment(), RolledSegment(draws.roll));
        EXPECT_EQ(profile()->getclothesUnlockedIndex(), c.owned);
        EXPECT_EQ(profile()->getMhShowIndex(), 4);
        EXPECT_EQ(*costumeChanges, 0);
    } else {
        EXPECT_EQ(m_wheel->getResultSegment(), costume == 5 ? 1 : 6);
        // The new costume's bit is added and the others stay: 0x700 with costume 6 won becomes
        // 0xF00.
        EXPECT_EQ(profile()->getclothesUnlockedIndex(), c.owned | (costume == 5 ? 0x400 : 0x800));
        EXPECT_EQ(profile()->getMhShowIndex(), costume);
        EXPECT_EQ(*costumeChanges, 1);
        // Read while the wheel still turns, since flowers would be paid at the stop.
        const int flowers = profile()->getFlowerNum();
        Step(3.1f);
        EXPECT_EQ(profile()->getFlowerNum(), flowers) << "a costume pays no flowers";
    }
}

// A costume falls when the spin count is greater than the drawn threshold: spin 4 beats 3 but not
// 4, spin 16 beats 15 but not 16, spin 19 beats 18 but not 19. With neither owned the roll's
// parity picks the costume; with one owned the other is won whatever the parity.
INSTANTIATE_TEST_SUITE_P(
    SpinCounts, CostumeRule,
    ::testing::Values(
        CostumeCase{"Spin4WinsWhenTheFirstThresholdIs3EvenRoll", 4, kNeitherCostume,
                    [](const SpinDraws& d) { return d.a == 3 && d.roll % 2 == 0; }, 5},
        CostumeCase{"Spin4WinsWhenTheFirstThresholdIs3OddRoll", 4, kNeitherCostume,
                    [](const SpinDraws& d) { return d.a == 3 && d.roll % 2 == 1; }, 6},
        CostumeCase{"Spin4LosesWhenTheFirstThresholdIs4", 4, kNeitherCostume,
                    [](const SpinDraws& d) { return d.a == 4; }, 0},
        CostumeCase{"Spin5AlwaysWins", 5, kNeitherCostume, [](const SpinDraws& d) { return d.a == 4; }, -1},
        CostumeCase{"Spin3NeverWins", 3, kNeitherCostume, [](const SpinDraws& d) { return d.a == 3; }, 0},
        CostumeCase{"Spin15NeverWinsTheSecond", 15, kCostume5Owned, [](const SpinDraws& d) { return d.b == 15; }, 0},
        CostumeCase{"Spin16WinsTheSecondAtThreshold15", 16, kCostume5Owned,
                    [](const SpinDraws& d) { return d.b == 15; }, 6},
        CostumeCase{"Spin16MissesAtThreshold16", 16, kCostume5Owned, [](const SpinDraws& d) { return d.b == 16; }, 0},
        CostumeCase{"Spin19WinsAtThreshold18", 19, kCostume6Owned, [](const SpinDraws& d) { return d.b == 18; }, 5},
        CostumeCase{"Spin19MissesAtThreshold19", 19, kCostume6Owned, [](const SpinDraws& d) { return d.b == 19; }, 0},
        CostumeCase{"Spin20AlwaysWinsTheSecond", 20, kCostume5Owned, [](const SpinDraws& d) { return d.b == 19; }, 6},
        CostumeCase{"LateSpinsWithNeitherOwnedGoByParity", 30, kNeitherCostume,
                    [](const SpinDraws& d) { return d.roll % 2 == 1; }, 6},
        CostumeCase{"WithBothOwnedNothingIsWon", 40, kBothCostumes, [](const SpinDraws&) { return true; }, 0}),
    [](const ::testing::TestParamInfo<CostumeCase>& info) { return std::string(info.param.name); });

TEST_F(BigLuckLayerTest, WithBothCostumesOwnedTheirSegmentsNeverComeUp)
{
    profile()->setclothesUnlockedIndex(kBothCostumes);
    // Past spin 20, where a missing costume would be certain, so owning both is what prevents the
    // win.
    profile()->setLuckCircleCount(25);
    OpenWheel();
    // Twenty spread-out seeds, from 1000 to 78881, all valid as microseconds.
    for (long seed = 1000; seed < 1000 + 20 * 4099; seed += 4099) {
        // The spin before used up the chance and the day; without both resets the press would ask
        // for an ad.
        profile()->setLuckCircleChance(1);
        profile()->setLoginYearDay(0);
        SpinAt(seed);
        ASSERT_TRUE(m_wheel->getIsSpinning());
        EXPECT_NE(m_wheel->getResultSegment(), 1);
        EXPECT_NE(m_wheel->getResultSegment(), 6);
        EXPECT_EQ(m_wheel->getResultSegment(), RolledSegment(DrawsForSeed(seed).roll));
        // Lets the wheel stop, as a press during the turn would be ignored.
        Step(3.1f);
    }
}

TEST_F(BigLuckLayerTest, ThePressIsIgnoredWhileTheWheelTurns)
{
    // Spare chances make sure that the second press is refused because of the turning wheel and
    // not for lack of a spin.
    profile()->setLuckCircleChance(3);
    OpenWheel();
    SpinAt(1);
    Step(1.0f);
    SpinAt(2);
    EXPECT_EQ(profile()->getLuckCircleCount(), 1u);
    EXPECT_EQ(profile()->getLuckCircleChance(), 2u);
}

TEST_F(BigLuckLayerTest, ClosingMidSpinKeepsTheCostumeButNotTheFlowers)
{
    profile()->setLuckCircleCount(4); // the 5th spin wins a costume
    OpenWheel();
    int* finished = CountPosts(Notification::LuckCircleFinish);
    SpinAt(FindSeed([](const SpinDraws& d) { return d.roll < 30; }));
    // 0xC00 covers both costume bits. The roll's parity is left open, so either costume may have
    // been won.
    const int costumeBits = profile()->getclothesUnlockedIndex() & 0xC00;
    EXPECT_NE(costumeBits, 0);
    Step(1.0f);
    TapNode(m_wheel->getReturnButton());
    EXPECT_EQ(*finished, 1);
    EXPECT_TRUE(ChildrenOf<BigLuckLayer>(scene()).empty());
    // Runs past the moment the closed wheel would have stopped, so a late change to the profile
    // would show.
    Step(3.0f);
    EXPECT_EQ(profile()->getclothesUnlockedIndex() & 0xC00, costumeBits);

    // A flower spin closed before the wheel stops pays nothing.
    profile()->setLuckCircleChance(1);
    profile()->setLoginYearDay(0);
    // Owning both rules out a costume, so this roll lands on segment 5 and 30 flowers would be due
    // at the stop.
    profile()->setclothesUnlockedIndex(kBothCostumes);
    OpenWheel();
    SpinAt(FindSeed([](const SpinDraws& d) { return d.roll >= 65 && d.roll < 85; }));
    Step(2.5f);
    TapNode(m_wheel->getReturnButton());
    Step(1.0f);
    EXPECT_EQ(profile()->getFlowerNum(), 0);
    // The spin stays spent although nothing was paid.
    EXPECT_EQ(profile()->getLuckCircleChance(), 0u);
}

TEST_F(BigLuckLayerTest, WithNoSpinLeftTheButtonAsksForTheAdAndItsCloseSpinsAtOnce)
{
    profile()->setLuckCircleChance(0);
    LoadAd();
    OpenWheel();
    EXPECT_EQ(SpinButtonPicture(), "Btn_luckcircle_adsTip_En.png");
    // With no chance left the press opens the ad and starts no spin, so the count stays at 0.
    SpinAt(10);
    EXPECT_TRUE(ads()->isShowing());
    EXPECT_FALSE(m_wheel->getIsSpinning());
    EXPECT_EQ(profile()->getLuckCircleCount(), 0u);

    // The granted spin starts inside CloseAd and reads the clock there, so the time is set first.
    SetTime(kMidJune, 777);
    CloseAd();
    EXPECT_TRUE(m_wheel->getIsSpinning()) << "the granted spin starts at once";
    EXPECT_EQ(profile()->getLuckCircleCount(), 1u);
    // The ad's chance is granted and spent in the same moment.
    EXPECT_EQ(profile()->getLuckCircleChance(), 0u);
    EXPECT_EQ(profile()->getLoginYearDay(), 165);
}

TEST_F(BigLuckLayerTest, APressWithNoAdLoadedWaitsForTheNextClosedPopUp)
{
    profile()->setLuckCircleChance(0);
    OpenWheel();
    SpinAt(10); // the pop-up is still loading
    Frame();
    EXPECT_FALSE(ads()->isShowing());
    EXPECT_EQ(profile()->getLuckCircleCount(), 0u);
    LoadAd();
    // This pop-up is not opened by the wheel's button, yet its close grants the spin that the
    // earlier press is still waiting for.
    Bramblewick::AdsLogic::Singleton()->PopUpPopUpAdds();
    CloseAd();
    EXPECT_TRUE(m_wheel->getIsSpinning());
    EXPECT_EQ(profile()->getLuckCircleCount(), 1u);
}

TEST_F(BigLuckLayerTest, OnNewYearsDayAGrantedSpinCanBeUsed)
{
    SetTime(kNewYear, 0);
    profile()->setLuckCircleChance(1);
    // An old day, so the free spin of 1 January is open.
    profile()->setLoginYearDay(5);
    LoadAd();
    OpenWheel();
    SpinAt(FindSeed([](const SpinDraws& d) { return d.roll >= 30 && d.roll < 45; }), kNewYear);
    // 1 January is day 0, the same number that stands for no day stored. The year tells them
    // apart: a used day keeps its year, while a grant sets both to 0.
    EXPECT_EQ(profile()->getLoginYearDay(), 0) << "the free spin of 1 January is used";
    Step(3.1f);
    EXPECT_EQ(profile()->getLuckCircleChance(), 1u);
    EXPECT_TRUE(BigLuckLayer::IsSpinAvailable()) << "one more spin on 1 January too";
    EXPECT_EQ(profile()->getLoginYearDay(), 0) << "no day stored, within the file's 0 to 365";
    EXPECT_EQ(profile()->getLoginYear(), 0);
    // What the grant stored survives the save file.
    Bramblewick::SaveGameLogic::Singleton()->SaveData();
    // Wrong values on purpose: the zeros checked below can then come from nowhere but the save
    // file.
    profile()->setLoginYearDay(7);
    profile()->setLoginYear(2025);
    Bramblewick::SaveGameLogic::Singleton()->InitData();
    EXPECT_EQ(profile()->getLoginYearDay(), 0);
    EXPECT_EQ(profile()->getLoginYear(), 0);
    EXPECT_TRUE(BigLuckLayer::IsSpinAvailable());

    // The second spin uses the granted chance and pays flowers, so the next press finds no spin
    // left.
    SpinAt(FindSeed([](const SpinDraws& d) { return d.roll < 30; }), kNewYear);
    EXPECT_TRUE(m_wheel->getIsSpinning());
    EXPECT_EQ(profile()->getLuckCircleCount(), 2u);
    Step(3.1f);

    // A watched ad on 1 January spins too, instead of asking for another ad.
    SpinAt(3, kNewYear);
    ASSERT_TRUE(ads()->isShowing());
    CloseAd();
    EXPECT_TRUE(m_wheel->getIsSpinning());
    EXPECT_EQ(profile()->getLuckCircleCount(), 3u);
    // One ad was enough: its close led to a spin and not to a second ad.
    EXPECT_EQ(ads()->getShowCount(), 1);
}

/// 2025-01-01 and 2025-06-15 00:00:00 UTC, a year before the test bed's dates.
constexpr long kNewYearBefore = kNewYear - 365L * 24 * 60 * 60;
// 365 days are exactly a year here, as no 29 February lies between the dates.
constexpr long kMidJuneBefore = kMidJune - 365L * 24 * 60 * 60;

struct NewYearCase {
    const char* name;
    long earlierDay; ///< when the profile last used the wheel, or 0 for a fresh profile
    int earlierRoll; ///< the roll of that spin: 30 to 44 grant one more spin, the others use the day up
    bool spinsOnNewYearsDay;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const NewYearCase& c, std::ostream* os)
{
    *os << c.name;
}

class NewYearsDay : public BigLuckLayerTest, public ::testing::WithParamInterface<NewYearCase> {};

// 1 January is a day like any other: its free spin comes once, whatever the profile stored before.
TEST_P(NewYearsDay, TheFreeSpinComesOnceOnNewYearsDay)
{
    const NewYearCase& c = GetParam();
    // Plays the earlier visit in full. The spin must stop before the wheel is closed, since a
    // grant is stored at the stop, and closing writes the file that the next launch reads.
    if (c.earlierDay != 0) {
        OpenWheel();
        SpinAt(FindSeed([&](const SpinDraws& d) { return d.roll == c.earlierRoll; }), c.earlierDay);
        ASSERT_TRUE(m_wheel->getIsSpinning());
        Step(3.1f);
        TapNode(m_wheel->getReturnButton()); // saves
        Step(0.1f);
    }
    // The next launch, on 1 January 2026.
    profile()->setLuckCircleChance(1);
    // Stale values in memory, which InitData has to replace with the stored ones or the defaults.
    profile()->setLoginYearDay(300);
    profile()->setLoginYear(1999);
    Bramblewick::SaveGameLogic::Singleton()->InitData();
    SetTime(kNewYear, 0);
    EXPECT_EQ(BigLuckLayer::IsSpinAvailable(), c.spinsOnNewYearsDay);

    OpenWheel(true);
    // With an ad ready, a press that finds no free spin visibly opens it, so both outcomes can be
    // checked.
    LoadAd();
    SpinAt(FindSeed([](const SpinDraws& d) { return d.roll < 30; }), kNewYear);
    EXPECT_EQ(m_wheel->getIsSpinning(), c.spinsOnNewYearsDay);
    EXPECT_EQ(ads()->isShowing(), !c.spinsOnNewYearsDay) << "no free spin: the button asks for an ad";
    if (!c.spinsOnNewYearsDay)
        return;
    Step(3.1f);
    TapNode(m_wheel->getReturnButton());
    Step(0.1f);
    // Day 0 alone would read as no day stored; the year 2026 beside it marks the spin as used.
    EXPECT_EQ(profile()->getLoginYearDay(), 0);
    EXPECT_EQ(profile()->getLoginYear(), 2026);

    // Launched again later that day: the day's spin is used.
    profile()->setLuckCircleChance(1);
    Bramblewick::SaveGameLogic::Singleton()->InitData();
    // Ten hours on it is still 1 January. The chance of 1 set above is not enough, because the
    // stored day is today.
    SetTime(kNewYear + 10 * 60 * 60, 0);
    EXPECT_FALSE(BigLuckLayer::IsSpinAvailable());
    // And the next day it comes again.
    SetTime(kNewYear + 24 * 60 * 60, 0);
    EXPECT_TRUE(BigLuckLayer::IsSpinAvailable());
}

// Rolls 30 and 40 grant a spin and so clear day and year, while roll 10 stores them. A spin a year
// before leaves day 0 with 2025, which does not match 2026; the last case leaves day 0 with 2026
// and is the one that blocks.
INSTANTIATE_TEST_SUITE_P(OneJanuary, NewYearsDay,
                         ::testing::Values(NewYearCase{"FreshProfile", 0, 0, true},
                                           NewYearCase{"GrantStoredOnAnotherDay", kMidJuneBefore, 30, true},
                                           NewYearCase{"SpinOnNewYearsDayAYearBefore", kNewYearBefore, 10, true},
                                           NewYearCase{"GrantOnNewYearsDayAYearBefore", kNewYearBefore, 40, true},
                                           NewYearCase{"SpinEarlierThatDay", kNewYear, 10, false}),
                         [](const ::testing::TestParamInfo<NewYearCase>& info) {
                             return std::string(info.param.name);
                         });

// With the year, any day is told from the same day a year before; a day from an older file (no year) counts as
// it always did.
TEST_F(BigLuckLayerTest, ADayOfTheYearCountsOnlyInItsYearUnlessTheYearIsUnknown)
{
    OpenWheel();
    SpinAt(FindSeed([](const SpinDraws& d) { return d.roll < 30; }), kMidJuneBefore);
    Step(3.1f);
    EXPECT_EQ(profile()->getLoginYearDay(), 165);
    EXPECT_EQ(profile()->getLoginYear(), 2025);
    // Gives the chance back, so that the date alone decides the checks below.
    profile()->setLuckCircleChance(1);
    SetTime(kMidJuneBefore + 60, 0);
    EXPECT_FALSE(BigLuckLayer::IsSpinAvailable());
    SetTime(kMidJune, 0);
    EXPECT_TRUE(BigLuckLayer::IsSpinAvailable()) << "15 June a year later";

    // With year 0 the days alone are compared: 165 against 165 blocks the spin, and a day later
    // 166 against 165 opens it.
    profile()->setLoginYear(0); // as read from a file that keeps no year
    EXPECT_FALSE(BigLuckLayer::IsSpinAvailable());
    SetTime(kMidJune + 24 * 60 * 60, 0);
    EXPECT_TRUE(BigLuckLayer::IsSpinAvailable());
}

TEST_F(BigLuckLayerTest, TheDailySignPageSitsLowerAndCarriesTheBanner)
{
    OpenWheel(true);
    // The pointer's anchor point in screen coordinates, taken as the centre of the wheel.
    const engine::Vec2 centre = m_wheel->getPointer()->convertToWorldSpaceAR(engine::Vec2(0.0f, 0.0f));
    // 0.9 of the lower half up, placed in the container before it scales to 1.1 about the screen centre.
    EXPECT_FLOAT_EQ(centre.x, 360.0f);
    // 0.9 * 640 = 576 lies 64 below the centre; scaled by 1.1 that becomes 70.4, which puts the
    // wheel at 569.6.
    EXPECT_FLOAT_EQ(centre.y, 640.0f - 64.0f * 1.1f);
    ASSERT_NE(m_wheel->getSignBanner(), nullptr);
    EXPECT_TRUE(ShowsFile(m_wheel->getSignBanner(), "Sprite_bigCircle_sign_En.png"));
    // 720 wide over a 600 wide wheel, settled 0.1 below the fit.
    EXPECT_FLOAT_EQ(m_wheel->getWheelContainer()->getScale(), 1.1f);
}

TEST_F(BigLuckLayerTest, OnAWideScreenTheWheelIsSmaller)
{
    profile()->setIsWideScreen(true);
    OpenWheel();
    // The fit of 720 / 600 = 1.2 is cut to nine tenths before the 0.1 is taken off: 1.08 - 0.1 =
    // 0.98.
    EXPECT_FLOAT_EQ(m_wheel->getWheelContainer()->getScale(), 1.2f * 0.9f - 0.1f);
    EXPECT_EQ(m_wheel->getWheelContainer()->getOpacity(), 255);
}

TEST_F(BigLuckLayerTest, FromTheShopTheWheelIsCentredWithoutBanner)
{
    OpenWheel(false);
    const engine::Vec2 centre = m_wheel->getPointer()->convertToWorldSpaceAR(engine::Vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(centre.x, 360.0f);
    EXPECT_FLOAT_EQ(centre.y, 640.0f);
    EXPECT_EQ(m_wheel->getSignBanner(), nullptr);
}

TEST_F(BigLuckLayerTest, EnglishCaptionsOnlyWhereTheDeviceIsNotChinese)
{
    OpenWheel();
    EXPECT_EQ(CountShowing(m_wheel, "empty_En.png"), 1);
    EXPECT_EQ(CountShowing(m_wheel, "Sprite_big_circle_again_En.png"), 1);
    // The first wheel leaves the scene, and the language changes before the next one is built.
    m_wheel->removeFromParent();

    engine::Device::getInstance()->setLanguageText("zh-CN");
    OpenWheel();
    EXPECT_EQ(CountShowing(m_wheel, "empty_En.png"), 0);
    EXPECT_EQ(CountShowing(m_wheel, "Sprite_big_circle_again_En.png"), 0);
}

TEST_F(BigLuckLayerTest, NothingBeneathTheWheelCanBeTouched)
{
    int claimed = 0;
    engine::Node* beneath = engine::Node::create();
    scene()->addChild(beneath, 0);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++claimed;
        // Returning true claims the touch, so a tap that gets through to this node is counted.
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, beneath);
    OpenWheel();
    Tap(engine::Vec2(600.0f, 100.0f));
    EXPECT_EQ(claimed, 0);
    TapNode(m_wheel->getReturnButton());
    // The same tap now arrives, which shows that the listener works and that it was the wheel that
    // held the first one back.
    Tap(engine::Vec2(600.0f, 100.0f));
    EXPECT_EQ(claimed, 1);
}

TEST_F(BigLuckLayerTest, ReturningSavesPostsAndLeaves)
{
    OpenWheel();
    int* finished = CountPosts(Notification::LuckCircleFinish);
    SpinAt(5);
    Step(3.1f);
    // Drops the sounds of the spin, so that the click of the return button is the one effect left
    // to compare.
    ClearAudio();
    TapNode(m_wheel->getReturnButton());
    EXPECT_EQ(*finished, 1);
    EXPECT_TRUE(ChildrenOf<BigLuckLayer>(scene()).empty());
    EXPECT_EQ(Effects(), std::vector<std::string>{"btn.mp3"});

    // What the spin stored reached the file.
    profile()->setLuckCircleCount(0);
    // The count was set to 0 in memory, so the 1 read back must have been saved when the wheel
    // closed.
    Bramblewick::SaveGameLogic::Singleton()->InitData();
    EXPECT_EQ(profile()->getLuckCircleCount(), 1u);
}

} // namespace
