/*
 * Turns property-list XML into a tree of PlistValue using tinyxml2. readFile and readText differ
 * only in where the XML comes from; both reset the result and pass the document to readDocument,
 * which starts the recursion. readValue chooses by element name, and containers call it again for
 * their children, one level deeper. The first failure sets error and stops the whole read, and the
 * caller gets a default value instead of a partial tree. On success error is left as it was.
 */
#include "engine/core/PlistReader.h"

#include <tinyxml2.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// Nesting guard so that a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// Declared ahead because readDict and readValue call each other.
bool readValue(const tinyxml2::XMLElement* element, PlistValue& out, std::string& error, int depth);

bool readNumber(const tinyxml2::XMLElement* element, PlistValue& out, std::string& error)
{
    const char* text = element->GetText();
    if (text == nullptr) {
        error = std::string("empty <") + element->Name() + ">";
        return false;
    }
    char* end = nullptr;
    out.number = std::strtod(text, &end);
    // White space after the number is accepted, anything else is not: "12 " reads as 12, while
    // "12px" stops at the "p" and fails.
    while (end != nullptr && *end != '\0' && std::isspace(static_cast<unsigned char>(*end))) {
        ++end;
    }
    if (end == text || (end != nullptr && *end != '\0')) {
        error = std::string("not a number: \"") + text + "\"";
        return false;
    }
    return true;
}

bool readDict(const tinyxml2::XMLElement* element, PlistValue& out, std::string& error, int depth)
{
    out.type = PlistValue::Type::Dict;
    const tinyxml2::XMLElement* child = element->FirstChildElement();
    // Each round takes two siblings, a key and its value: <key>w</key><integer>3</integer> becomes
    // the pair "w" and 3. Of two keys in a row, the second is taken as a value and refused by
    // readValue as an unknown element.
    while (child != nullptr) {
        if (std::strcmp(child->Name(), "key") != 0) {
            error = std::string("<") + child->Name() + "> where a <key> was expected";
            return false;
        }
        const char* key = child->GetText();
        const tinyxml2::XMLElement* valueElement = child->NextSiblingElement();
        if (valueElement == nullptr) {
            error = std::string("key \"") + (key ? key : "") + "\" has no value";
            return false;
        }
        PlistValue value;
        if (!readValue(valueElement, value, error, depth + 1)) {
            return false;
        }
        // A repeated key is kept as a second entry, not merged; PlistValue::find relies on file
        // order to choose between them. An empty <key> becomes "".
        out.dict.emplace_back(key ? key : "", std::move(value));
        child = valueElement->NextSiblingElement();
    }
    return true;
}

bool readValue(const tinyxml2::XMLElement* element, PlistValue& out, std::string& error, int depth)
{
    // The top value has depth 0, so values down to depth 64 are read and one at depth 65 fails the
    // document.
    if (depth > kMaxDepth) {
        error = "nested too deeply";
        return false;
    }
    const char* name = element->Name();
    if (std::strcmp(name, "dict") == 0) {
        return readDict(element, out, error, depth);
    }
    if (std::strcmp(name, "array") == 0) {
        out.type = PlistValue::Type::Array;
        for (const auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
            PlistValue value;
            if (!readValue(child, value, error, depth + 1)) {
                return false;
            }
            out.array.push_back(std::move(value));
        }
        return true;
    }
    if (std::strcmp(name, "string") == 0) {
        out.type = PlistValue::Type::String;
        const char* text = element->GetText();
        out.string = text ? text : "";
        return true;
    }
    if (std::strcmp(name, "real") == 0) {
        out.type = PlistValue::Type::Real;
        return readNumber(element, out, error);
    }
    if (std::strcmp(name, "integer") == 0) {
        out.type = PlistValue::Type::Integer;
        // Integers are held as double too, so they are exact only up to 2^53.
        return readNumber(element, out, error);
    }
    if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        out.type = PlistValue::Type::Boolean;
        out.boolean = name[0] == 't';
        return true;
    }
    if (std::strcmp(name, "data") == 0 || std::strcmp(name, "date") == 0) {
        // Kept as text; nothing here decodes them.
        out.type = PlistValue::Type::String;
        const char* text = element->GetText();
        out.string = text ? text : "";
        return true;
    }
    error = std::string("unknown element <") + name + ">";
    return false;
}

bool readDocument(tinyxml2::XMLDocument& document, PlistValue& out, std::string& error)
{
    const tinyxml2::XMLElement* root = document.RootElement();
    // The <plist> wrapper is optional: a bare <dict> as root is read as well. Inside the wrapper
    // only the first element counts.
    if (root != nullptr && std::strcmp(root->Name(), "plist") == 0) {
        root = root->FirstChildElement();
    }
    if (root == nullptr) {
        error = "no property list in it";
        return false;
    }
    if (!readValue(root, out, error, 0)) {
        out = PlistValue{}; // nothing half-read is handed out
        return false;
    }
    return true;
}

} // namespace

bool PlistReader::readFile(const std::string& fullPath, PlistValue& out, std::string& error)
{
    // Reset before loading, so that a failed load does not leave the caller's earlier contents in
    // place.
    out = PlistValue{};
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLError status = document.LoadFile(fullPath.c_str());
    // Kept apart from the XML errors below, so the reason tells an unopenable file from a
    // malformed one.
    if (status == tinyxml2::XML_ERROR_FILE_NOT_FOUND || status == tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED) {
        error = "cannot be opened";
        return false;
    }
    if (status != tinyxml2::XML_SUCCESS) {
        error = std::string("not valid XML (") + document.ErrorStr() + ")";
        return false;
    }
    return readDocument(document, out, error);
}

bool PlistReader::readText(const std::string& text, PlistValue& out, std::string& error)
{
    out = PlistValue{};
    tinyxml2::XMLDocument document;
    // Empty text fails here as well, since tinyxml2 reports an empty document as an error.
    if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("not valid XML (") + document.ErrorStr() + ")";
        return false;
    }
    return readDocument(document, out, error);
}

bool PlistReader::parseNumbers(const std::string& text, std::vector<float>& numbers)
{
    numbers.clear();
    const char* cursor = text.c_str();
    while (*cursor != '\0') {
        const char c = *cursor;
        // Braces and commas merely separate; their nesting is not checked. "{{1,2},{3,4}}" gives
        // 1, 2, 3, 4, and so does "1 2 3 4", so a caller that needs a certain shape has to check
        // the count.
        if (c == '{' || c == '}' || c == ',' || std::isspace(static_cast<unsigned char>(c))) {
            ++cursor;
            continue;
        }
        char* end = nullptr;
        const float value = std::strtof(cursor, &end);
        // Nothing could be read at this spot, as at the "x" of "{1,x}"; the 1 already collected is
        // thrown away.
        if (end == cursor) {
            numbers.clear();
            return false;
        }
        numbers.push_back(value);
        cursor = end;
    }
    // Text with separators only, such as "{}", counts as a failure.
    return !numbers.empty();
}

} // namespace engine
