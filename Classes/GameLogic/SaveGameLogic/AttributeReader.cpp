/*
 * Reads numbers and booleans from XML attributes. ParseInteger turns the text into a 64-bit
 * integer, and Saturate clamps it to the property's type; ReadBoolAttribute needs no clamp and
 * tries fixed words when no number is found. The output is written only after a successful parse,
 * so a caller can preload a default.
 */
#include "GameLogic/SaveGameLogic/AttributeReader.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include <tinyxml2.h>

namespace Bramblewick {

namespace {

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Larger than either base, so one comparison with the base ends a number at a letter, a space
    // or the terminating null.
    return 99;
}

/// The number at the start of `text`, saturated to the range of int64_t; nothing when no digit is there.
std::optional<std::int64_t> ParseInteger(const char* text)
{
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    int base = 10;
    bool negative = false;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text += 2;
        if (DigitValue(*text) >= base)
            return 0; // "0x" alone: the leading zero is the number
    } else if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    if (DigitValue(*text) >= base)
        return std::nullopt;

    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max();
    std::int64_t magnitude = 0;
    for (; DigitValue(*text) < base; ++text) {
        const int digit = DigitValue(*text);
        // Tests before multiplying, so nothing overflows: at 922337203685477580 a further 7 gives
        // exactly the limit, while an 8 is clamped to it. Once there the value stays there, and
        // its negation still fits.
        magnitude = magnitude > (limit - digit) / base ? limit : magnitude * base + digit;
    }
    return negative ? -magnitude : magnitude;
}

// The limits of T must fit in int64_t for these comparisons to hold. 4294967296 read into a 32-bit
// unsigned gives 4294967295.
template <typename T>
T Saturate(std::int64_t number)
{
    if (number < static_cast<std::int64_t>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (number > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(number);
}

template <typename T>
bool ReadNumber(const tinyxml2::XMLElement& element, const char* name, T& value)
{
    const char* text = element.Attribute(name);
    if (!text)
        return false;
    const std::optional<std::int64_t> number = ParseInteger(text);
    if (!number)
        return false;
    value = Saturate<T>(*number);
    return true;
}

} // namespace

bool ReadIntAttribute(const tinyxml2::XMLElement& element, const char* name, int& value)
{
    return ReadNumber(element, name, value);
}

bool ReadUnsignedAttribute(const tinyxml2::XMLElement& element, const char* name, unsigned int& value)
{
    return ReadNumber(element, name, value);
}

bool ReadBoolAttribute(const tinyxml2::XMLElement& element, const char* name, bool& value)
{
    const char* text = element.Attribute(name);
    if (!text)
        return false;
    if (const std::optional<std::int64_t> number = ParseInteger(text)) {
        value = *number != 0;
        return true;
    }
    // Words must match whole, so "true" with a space before it leaves the value alone.
    for (const char* word : {"true", "True", "TRUE", "false", "False", "FALSE"}) {
        if (std::strcmp(text, word) == 0) {
            value = word[0] == 't' || word[0] == 'T';
            return true;
        }
    }
    return false;
}

} // namespace Bramblewick
