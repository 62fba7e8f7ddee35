/*
 * Maps the companion's costume to a love interest, and a love interest to its name and its own
 * status field in the profile. Nothing is stored here: the current love interest is worked out
 * from the costume at each call, so a costume change takes effect at the next one.
 */
#include "GameLogic/CharacterLogic/LoveInterest.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"

namespace Bramblewick {

namespace {
constexpr int kRennickCostume = 5;
constexpr int kHalveryCostume = 6;
} // namespace

LoveInterest LoveInterestOfCostume(int costume)
{
    switch (costume) {
    case kRennickCostume:
        return LoveInterest::Rennick;
    case kHalveryCostume:
        return LoveInterest::Halvery;
    // Costumes 1 to 4 land here, and so does a number outside the costume range, since the setters
    // store values unchecked.
    default:
        return LoveInterest::Corvane;
    }
}

LoveInterest CurrentLoveInterest(const MainCharacter& profile)
{
    return LoveInterestOfCostume(profile.getMhShowIndex());
}

const char* LoveInterestName(LoveInterest who)
{
    switch (who) {
    case LoveInterest::Rennick:
        return "Rennick";
    case LoveInterest::Halvery:
        return "Halvery";
    case LoveInterest::Corvane:
        break;
    }
    return "Corvane";
}

unsigned GetLoveStatus(const MainCharacter& profile, LoveInterest who)
{
    switch (who) {
    case LoveInterest::Rennick:
        return profile.getLoveStatusRennick();
    case LoveInterest::Halvery:
        return profile.getLoveStatusHalvery();
    case LoveInterest::Corvane:
        break;
    }
    return profile.getLoveStatusCorvane();
}

// Must pair each love interest with the same field as GetLoveStatus, or points would be written to
// one and read from another.
void SetLoveStatus(MainCharacter& profile, LoveInterest who, unsigned status)
{
    switch (who) {
    case LoveInterest::Rennick:
        profile.setLoveStatusRennick(status);
        return;
    case LoveInterest::Halvery:
        profile.setLoveStatusHalvery(status);
        return;
    case LoveInterest::Corvane:
        break;
    }
    profile.setLoveStatusCorvane(status);
}

} // namespace Bramblewick
