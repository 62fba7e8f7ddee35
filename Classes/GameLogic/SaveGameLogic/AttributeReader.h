#pragma once

namespace tinyxml2 {
class XMLElement;
}

namespace Bramblewick {

// Typed reads of a save-file attribute with tinyxml2's query rules — optional leading white space, an optional
// sign, decimal or "0x" hexadecimal digits, trailing text ignored; a missing attribute or text that does not
// parse leaves the value untouched — except that a number that does not fit the property saturates to the
// property's range instead of wrapping ("-5" read into an unsigned gives 0, "99999999999" into an int gives
// INT_MAX).

/// Returns whether the attribute was read.
bool ReadIntAttribute(const tinyxml2::XMLElement& element, const char* name, int& value);
bool ReadUnsignedAttribute(const tinyxml2::XMLElement& element, const char* name, unsigned int& value);

/// A number (non-zero is true) or "true"/"True"/"TRUE"/"false"/"False"/"FALSE".
bool ReadBoolAttribute(const tinyxml2::XMLElement& element, const char* name, bool& value);

} // namespace Bramblewick
