#pragma once

namespace Bramblewick {

class MainCharacter;

/// The three love interests. The companion's costume chooses whom the heroine's catches court.
enum class LoveInterest { Corvane, Rennick, Halvery };

/// Costumes 5 and 6 court Rennick and Halvery; every other one courts Corvane.
LoveInterest LoveInterestOfCostume(int costume);
/// Whom the profile's current companion costume courts.
LoveInterest CurrentLoveInterest(const MainCharacter& profile);
/// "Corvane", "Rennick" or "Halvery", as the pictures are named.
const char* LoveInterestName(LoveInterest who);

unsigned GetLoveStatus(const MainCharacter& profile, LoveInterest who);
void SetLoveStatus(MainCharacter& profile, LoveInterest who, unsigned status);

} // namespace Bramblewick
