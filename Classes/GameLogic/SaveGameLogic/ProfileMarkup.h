#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

namespace Bramblewick {

/// An attribute as the file spells it: the value undecoded, between its own quotes.
struct RawAttribute {
    std::string name;
    std::string value;
    char quote = '"';
};

/// What the profile's text needs before and after tinyxml2 sees it, in one pass over the text:
/// - a document type declaration is cut out (the game keeps no DTD; tinyxml2 would mangle its internal subset
///   a little more at every save);
/// - an element with many attributes keeps them here, in order and byte for byte, and tinyxml2 sees the element
///   without them: tinyxml2 checks each new attribute against all before it, so that a file with tens of
///   thousands of attributes would take minutes to load, while here keeping them costs their length.
class ProfileMarkup {
public:
    /// Elements with more attributes than this keep them here.
    static constexpr std::size_t kFewAttributes = 64;

    /// Scans `text`; when error() is not empty the text must be refused as it is.
    explicit ProfileMarkup(const std::string& text);

    /// The text to give tinyxml2.
    const std::string& parserText() const { return m_parserText; }
    bool droppedDocumentType() const { return m_droppedDocumentType; }
    const std::string& error() const { return m_error; }

    /// Pairs the elements of the document parsed from parserText() with the attributes kept here; false when
    /// its elements are not the ones the scan found.
    bool attach(const tinyxml2::XMLDocument& document);

    /// The attributes kept for that element, or null when tinyxml2 holds them itself.
    std::vector<RawAttribute>* keptAttributes(const tinyxml2::XMLElement& element);

    /// The document as tinyxml2 prints it (non-compact), each kept attribute written back in its place.
    std::string print(const tinyxml2::XMLDocument& document) const;

private:
    void scan(const std::string& text);

    std::string m_parserText;
    bool m_droppedDocumentType = false;
    std::string m_error;
    /// Attributes kept, by the element's place among all elements in document order.
    std::unordered_map<std::size_t, std::vector<RawAttribute>> m_keptByIndex;
    std::size_t m_elementCount = 0;
    std::unordered_map<const tinyxml2::XMLElement*, std::vector<RawAttribute>*> m_keptByElement;
};

/// Reads a kept attribute list as tinyxml2 would read those attributes: `names` are looked up (first match)
/// and decoded into `element`'s own attributes, which the caller's document owns.
void DecodeKeptAttributes(const std::vector<RawAttribute>& kept, const std::vector<const char*>& names,
                          tinyxml2::XMLDocument& document, tinyxml2::XMLElement*& element);

/// Sets `name` to `value` (plain text needing no escapes) in a kept list: in its place, or appended.
void SetKeptAttribute(std::vector<RawAttribute>& kept, const char* name, const char* value);

} // namespace Bramblewick
