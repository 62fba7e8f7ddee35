#include "GameLogic/SaveGameLogic/SavedAttributes.h"

#include <array>
#include <type_traits>
#include <utility>

#include <tinyxml2.h>

#include "GameLogic/CharacterLogic/FreeSpinDay.h"
#include "GameLogic/CharacterLogic/Profile.h"
#include "GameLogic/SaveGameLogic/AttributeReader.h"

namespace Bramblewick {

namespace {

/// One attribute of the file and the profile field it keeps.
struct SavedAttribute {
    const char* name;   ///< the file's name (the format: "followerNum" and "seceneIndex" are spelt so)
    SavedValue zero;    ///< the field's type at 0 (false): what a missing or unreadable attribute reads as
    bool zeroInNewFile; ///< a newly created file holds `zero` here instead of the profile's value
    SavedValue (*get)(const Profile&);
    void (*set)(Profile&, const SavedValue&);
    /// Whether a value read is one the game can use; a value that is not loads as a fresh profile's. Null: any.
    bool (*fits)(const SavedValue&) = nullptr;
};

enum class NewFile { ProfileValue, Zero };

/// An attribute that holds one field of the profile as it is; the field's type is the attribute's.
template <auto Field>
constexpr SavedAttribute Holding(const char* name, NewFile newFile = NewFile::ProfileValue)
{
    using Type = std::remove_cvref_t<decltype(std::declval<const Profile&>().*Field)>;
    return {name, SavedValue(Type{}), newFile == NewFile::Zero,
            [](const Profile& profile) { return SavedValue(profile.*Field); },
            [](Profile& profile, const SavedValue& value) { profile.*Field = std::get<Type>(value); }};
}

/// An int attribute whose field only means something from `Lowest` to `Highest`.
template <auto Field, int Lowest, int Highest>
constexpr SavedAttribute Between(const char* name)
{
    SavedAttribute attribute = Holding<Field>(name);
    attribute.fits = [](const SavedValue& value) {
        const int number = std::get<int>(value);
        return number >= Lowest && number <= Highest;
    };
    return attribute;
}

using P = Profile;

/// The file's attributes in their order. The love interests come as Corvane, Halvery, Rennick, which is not the
/// profile's order. "loginDate" holds the year of "loginYearDay" as an ordinal date, so it is stored after it.
const auto kSavedAttributes = std::to_array<SavedAttribute>({
    Holding<&P::bestScore>("bestScore", NewFile::Zero),
    Holding<&P::flowerNum>("followerNum", NewFile::Zero),
    // A costume without pictures would leave its character invisible; a missing number reads 0, which is none.
    Between<&P::mhShowIndex, 1, kCompanionCostumes>("mhShowIndex"),
    Between<&P::skShowIndex, 1, kHeroineCostumes>("skShowIndex"),
    Holding<&P::clothesUnlockedIndex>("clothesUnlockedIndex"),
    Holding<&P::isDisableAds>("isDisableAds", NewFile::Zero),
    Holding<&P::isNeedTutorial>("isNeedTutorial"),
    Holding<&P::isAppRated>("isAppRated"),
    Holding<&P::luckCircleCount>("luckCircleCount"),
    Holding<&P::loginYearDay>("loginYearDay"),
    Holding<&P::loveStatusCorvane>("loveStatusCorvane"),
    Holding<&P::loveStatusHalvery>("loveStatusHalvery"),
    Holding<&P::loveStatusRennick>("loveStatusRennick"),
    Holding<&P::sceneIndex>("seceneIndex"),
    {"loginDate", SavedValue(0), false, [](const Profile& profile) { return SavedValue(FreeSpinSavedDate(profile)); },
     [](Profile& profile, const SavedValue& value) {
         profile.loginYear = FreeSpinYearFromSavedDate(std::get<int>(value), profile.loginYearDay);
     }},
});
static_assert(std::tuple_size_v<decltype(kSavedAttributes)> == kSavedAttributeCount, "one row per attribute");

/// Booleans are "1"/"0" in this file; written as text so no global tinyxml2 setting is involved.
const char* BoolText(bool value)
{
    return value ? "1" : "0";
}

} // namespace

SavedValues ZeroSavedValues()
{
    SavedValues saved;
    for (std::size_t i = 0; i < kSavedAttributeCount; ++i)
        saved[i] = kSavedAttributes[i].zero;
    return saved;
}

SavedValues FromProfile(const Profile& profile)
{
    SavedValues saved;
    for (std::size_t i = 0; i < kSavedAttributeCount; ++i)
        saved[i] = kSavedAttributes[i].get(profile);
    return saved;
}

SavedValues ForNewFile(const Profile& profile)
{
    SavedValues saved = FromProfile(profile);
    for (std::size_t i = 0; i < kSavedAttributeCount; ++i) {
        if (kSavedAttributes[i].zeroInNewFile)
            saved[i] = kSavedAttributes[i].zero;
    }
    return saved;
}

Profile ToProfile(const SavedValues& saved)
{
    const Profile fresh;
    Profile profile;
    for (std::size_t i = 0; i < kSavedAttributeCount; ++i) {
        const SavedAttribute& attribute = kSavedAttributes[i];
        attribute.set(profile, !attribute.fits || attribute.fits(saved[i]) ? saved[i] : attribute.get(fresh));
    }
    return profile;
}

void WriteAttributes(const SavedValues& saved, tinyxml2::XMLElement& element)
{
    for (std::size_t i = 0; i < kSavedAttributeCount; ++i) {
        const char* name = kSavedAttributes[i].name;
        std::visit(
            [&](auto value) {
                if constexpr (std::is_same_v<decltype(value), bool>)
                    element.SetAttribute(name, BoolText(value));
                else
                    element.SetAttribute(name, value);
            },
            saved[i]);
    }
}

SavedValues ReadAttributes(const tinyxml2::XMLElement& element)
{
    SavedValues saved = ZeroSavedValues();
    for (std::size_t i = 0; i < kSavedAttributeCount; ++i) {
        const char* name = kSavedAttributes[i].name;
        std::visit(
            [&](auto& value) {
                using Type = std::remove_reference_t<decltype(value)>;
                if constexpr (std::is_same_v<Type, bool>)
                    ReadBoolAttribute(element, name, value);
                else if constexpr (std::is_same_v<Type, unsigned int>)
                    ReadUnsignedAttribute(element, name, value);
                else
                    ReadIntAttribute(element, name, value);
            },
            saved[i]);
    }
    return saved;
}

const std::vector<const char*>& SavedAttributeNames()
{
    static const std::vector<const char*> names = [] {
        std::vector<const char*> list;
        for (const SavedAttribute& attribute : kSavedAttributes)
            list.push_back(attribute.name);
        return list;
    }();
    return names;
}

} // namespace Bramblewick
