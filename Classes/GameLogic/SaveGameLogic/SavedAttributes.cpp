#include "GameLogic/SaveGameLogic/SavedAttributes.h"

#include <type_traits>

#include <tinyxml2.h>

#include "GameLogic/CharacterLogic/FreeSpinDay.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/AttributeReader.h"

namespace Bramblewick {

namespace {

/// One attribute of the file and the profile property it keeps.
struct SavedAttribute {
    const char* name;   ///< the file's name (the format: "followerNum" and "seceneIndex" are spelt so)
    SavedValue zero;    ///< the property's type at 0 (false): what a missing or unreadable attribute reads as
    bool zeroInNewFile; ///< a newly created file holds `zero` here instead of the profile's value
    SavedValue (*get)(const MainCharacter&);
    void (*set)(MainCharacter&, const SavedValue&);
};

enum class NewFile { ProfileValue, Zero };

/// An attribute that holds one profile property as it is.
template <auto Get, auto Set>
constexpr SavedAttribute Property(const char* name, NewFile newFile = NewFile::ProfileValue)
{
    using Type = std::remove_cvref_t<std::invoke_result_t<decltype(Get), const MainCharacter&>>;
    return {name, SavedValue(Type{}), newFile == NewFile::Zero,
            [](const MainCharacter& profile) { return SavedValue((profile.*Get)()); },
            [](MainCharacter& profile, const SavedValue& value) { (profile.*Set)(std::get<Type>(value)); }};
}

using P = MainCharacter;

/// The file's attributes in their order. The love interests come as Corvane, Halvery, Rennick, which is not the
/// profile's order. "loginDate" is the year of "loginYearDay", so it is stored after it.
const std::array<SavedAttribute, kSavedAttributeCount> kSavedAttributes{{
    Property<&P::getBestScore, &P::setBestScore>("bestScore", NewFile::Zero),
    Property<&P::getFlowerNum, &P::setFlowerNum>("followerNum", NewFile::Zero),
    Property<&P::getMhShowIndex, &P::setMhShowIndex>("mhShowIndex"),
    Property<&P::getSkShowIndex, &P::setSkShowIndex>("skShowIndex"),
    Property<&P::getclothesUnlockedIndex, &P::setclothesUnlockedIndex>("clothesUnlockedIndex"),
    Property<&P::getIsDisableAds, &P::setIsDisableAds>("isDisableAds", NewFile::Zero),
    Property<&P::getIsNeedTutorial, &P::setIsNeedTutorial>("isNeedTutorial"),
    Property<&P::getIsAppRated, &P::setIsAppRated>("isAppRated"),
    Property<&P::getLuckCircleCount, &P::setLuckCircleCount>("luckCircleCount"),
    Property<&P::getLoginYearDay, &P::setLoginYearDay>("loginYearDay"),
    Property<&P::getLoveStatusCorvane, &P::setLoveStatusCorvane>("loveStatusCorvane"),
    Property<&P::getLoveStatusHalvery, &P::setLoveStatusHalvery>("loveStatusHalvery"),
    Property<&P::getLoveStatusRennick, &P::setLoveStatusRennick>("loveStatusRennick"),
    Property<&P::getSceneIndex, &P::setSceneIndex>("seceneIndex"),
    {"loginDate", SavedValue(0), false,
     [](const MainCharacter& profile) { return SavedValue(FreeSpinSavedDate(profile)); },
     [](MainCharacter& profile, const SavedValue& value) {
         profile.setLoginYear(FreeSpinYearFromSavedDate(std::get<int>(value), profile.getLoginYearDay()));
     }},
}};

/// Booleans are "1"/"0" in this file; written as text so no global tinyxml2 setting is involved.
const char* BoolText(bool value)
{
    return value ? "1" : "0";
}

} // namespace

SavedProfile ZeroSavedProfile()
{
    SavedProfile saved;
    for (std::size_t i = 0; i < kSavedAttributeCount; ++i)
        saved[i] = kSavedAttributes[i].zero;
    return saved;
}

SavedProfile FromProfile(const MainCharacter& profile)
{
    SavedProfile saved;
    for (std::size_t i = 0; i < kSavedAttributeCount; ++i)
        saved[i] = kSavedAttributes[i].get(profile);
    return saved;
}

SavedProfile ForNewFile(const MainCharacter& profile)
{
    SavedProfile saved = FromProfile(profile);
    for (std::size_t i = 0; i < kSavedAttributeCount; ++i) {
        if (kSavedAttributes[i].zeroInNewFile)
            saved[i] = kSavedAttributes[i].zero;
    }
    return saved;
}

void ToProfile(const SavedProfile& saved, MainCharacter& profile)
{
    for (std::size_t i = 0; i < kSavedAttributeCount; ++i)
        kSavedAttributes[i].set(profile, saved[i]);
}

void WriteAttributes(const SavedProfile& saved, tinyxml2::XMLElement& element)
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

SavedProfile ReadAttributes(const tinyxml2::XMLElement& element)
{
    SavedProfile saved = ZeroSavedProfile();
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
