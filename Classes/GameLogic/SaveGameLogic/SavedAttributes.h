#pragma once

#include <array>
#include <cstddef>
#include <variant>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace Bramblewick {

class MainCharacter;

/// One saved value, of its profile property's type. The type is also how the file holds it: an int is written
/// with "%d", an unsigned with "%u", a boolean as "1" or "0"; each is read back with the reader of its type.
using SavedValue = std::variant<int, unsigned int, bool>;

/// The number of attributes the game writes into its "MainCharacter" element.
inline constexpr std::size_t kSavedAttributeCount = 15;

/// The saved values in the file's attribute order.
using SavedProfile = std::array<SavedValue, kSavedAttributeCount>;

/// Every value at 0 (false), as an element without the attributes reads.
SavedProfile ZeroSavedProfile();
/// The saved properties of the profile.
SavedProfile FromProfile(const MainCharacter& profile);
/// What a newly created file holds: the profile's values, except the best score, the flowers and the ads switch,
/// which start at 0 (false) whatever the profile holds.
SavedProfile ForNewFile(const MainCharacter& profile);
/// Stores the values into the profile with its setters, in the file's order.
void ToProfile(const SavedProfile& saved, MainCharacter& profile);

/// Sets the attributes in the file's order; an existing one keeps its place, a missing one goes last.
void WriteAttributes(const SavedProfile& saved, tinyxml2::XMLElement& element);
/// Missing or unreadable attributes read as 0 (false).
SavedProfile ReadAttributes(const tinyxml2::XMLElement& element);
/// The attribute names in the file's order.
const std::vector<const char*>& SavedAttributeNames();

} // namespace Bramblewick
