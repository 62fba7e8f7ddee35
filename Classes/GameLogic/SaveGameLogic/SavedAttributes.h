#pragma once

#include <array>
#include <cstddef>
#include <variant>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace Bramblewick {

struct Profile;

/// One saved value, of its profile field's type. The type is also how the file holds it: an int is written
/// with "%d", an unsigned with "%u", a boolean as "1" or "0"; each is read back with the reader of its type.
using SavedValue = std::variant<int, unsigned int, bool>;

/// The number of attributes the game writes into its "MainCharacter" element.
inline constexpr std::size_t kSavedAttributeCount = 15;

/// The values of the file's attributes, in its order: a profile as the file holds it.
using SavedValues = std::array<SavedValue, kSavedAttributeCount>;

/// Every value at 0 (false), as an element without the attributes reads.
SavedValues ZeroSavedValues();
/// The profile as the file holds it.
SavedValues FromProfile(const Profile& profile);
/// What a newly created file holds: the profile's values, except the best score, the flowers and the ads switch,
/// which start at 0 (false) whatever the profile holds.
SavedValues ForNewFile(const Profile& profile);
/// The profile the values describe; a costume number the game has no costume for is the fresh profile's.
Profile ToProfile(const SavedValues& saved);

/// Sets the attributes in the file's order; an existing one keeps its place, a missing one goes last.
void WriteAttributes(const SavedValues& saved, tinyxml2::XMLElement& element);
/// Missing or unreadable attributes read as 0 (false).
SavedValues ReadAttributes(const tinyxml2::XMLElement& element);
/// The attribute names in the file's order.
const std::vector<const char*>& SavedAttributeNames();

} // namespace Bramblewick
