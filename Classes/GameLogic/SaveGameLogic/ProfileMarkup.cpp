/*
 * Takes the attributes of elements with more than kFewAttributes of them out of the XML text
 * before tinyxml2 parses it, and puts them back when the document is printed. The constructor's
 * scan builds m_parserText and files each removed list under its element's position in the text.
 * Once that text is parsed, attach ties the lists to the elements by counting in the same order.
 * keptAttributes and print rely on that mapping, so attach must come first and the document must
 * stay alive. Values stay spelt as in the file until DecodeKeptAttributes has tinyxml2 decode the
 * wanted ones.
 */
#include "GameLogic/SaveGameLogic/ProfileMarkup.h"

#include <cstring>
#include <string_view>
#include <unordered_set>

#include <tinyxml2.h>

namespace Bramblewick {

namespace {

// The character classes as tinyxml2 reads them.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsNameStart(char c)
{
    // Bytes from 128 up belong to UTF-8 characters; where char is signed they would be negative
    // without the cast.
    const auto u = static_cast<unsigned char>(c);
    return u >= 128 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':';
}

bool IsNameChar(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool StartsWith(const std::string& text, std::size_t at, const char* prefix)
{
    return text.compare(at, std::strlen(prefix), prefix) == 0;
}

/// Where the document type declaration that starts at `at` ends (one past its '>'), or npos. Its internal
/// subset may hold quoted text, comments and markup, each of which may contain '>' and brackets.
std::size_t EndOfDocumentType(const std::string& text, std::size_t at)
{
    // Counts open brackets, so that a '>' inside the internal subset does not end the declaration.
    // In the tail [ "]>" > ]> the quoted pair is skipped, the next '>' is met at depth 1, and the
    // last one, at depth 0, is the end.
    int depth = 0;
    for (std::size_t i = at + 2; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            i = text.find(c, i + 1);
            if (i == std::string::npos)
                return std::string::npos;
        } else if (StartsWith(text, i, "<!--")) {
            i = text.find("-->", i + 4);
            if (i == std::string::npos)
                return std::string::npos;
            i += 2;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            --depth;
        } else if (c == '>' && depth <= 0) {
            return i + 1;
        }
    }
    return std::string::npos;
}

// Prints to memory, writing kept attributes back into their elements. It holds only a reference to
// the map, which must outlive it.
class KeepingPrinter : public tinyxml2::XMLPrinter {
public:
    explicit KeepingPrinter(const std::unordered_map<const tinyxml2::XMLElement*, std::vector<RawAttribute>*>& kept)
        : tinyxml2::XMLPrinter(nullptr, false), m_kept(kept)
    {}

    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* first) override
    {
        const auto found = m_kept.find(&element);
        if (found == m_kept.end())
            return tinyxml2::XMLPrinter::VisitEnter(element, first);
        const tinyxml2::XMLElement* parent = element.Parent() ? element.Parent()->ToElement() : nullptr;
        // Opens the tag as the base class would, with the parent's compact mode. OpenElement does
        // not write the closing '>', so what the loop writes next still falls inside the tag.
        OpenElement(element.Name(), parent ? CompactMode(*parent) : false);
        for (const RawAttribute& attribute : *found->second) {
            // Written raw: PushAttribute would escape the ampersand of an entity a second time.
            Write(" ");
            Write(attribute.name.data(), attribute.name.size());
            Putc('=');
            Putc(attribute.quote);
            Write(attribute.value.data(), attribute.value.size());
            Putc(attribute.quote);
        }
        return true;
    }

private:
    const std::unordered_map<const tinyxml2::XMLElement*, std::vector<RawAttribute>*>& m_kept;
};

// Lists a parent before its children, which is the order of the start tags in the text; attach
// depends on this to match scan's count.
void IndexElements(const tinyxml2::XMLNode& node, std::vector<const tinyxml2::XMLElement*>& elements)
{
    for (const tinyxml2::XMLNode* child = node.FirstChild(); child; child = child->NextSibling()) {
        if (const tinyxml2::XMLElement* element = child->ToElement()) {
            elements.push_back(element);
            IndexElements(*element, elements);
        }
    }
}

} // namespace

ProfileMarkup::ProfileMarkup(const std::string& text)
{
    scan(text);
}

void ProfileMarkup::scan(const std::string& text)
{
    m_parserText.reserve(text.size());
    std::size_t at = 0;
    // Anything the scan does not understand goes to tinyxml2 unchanged, which then decides.
    auto giveUp = [&] { m_parserText.append(text, at, std::string::npos); };
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        if (open == std::string::npos) {
            m_parserText.append(text, at, std::string::npos);
            return;
        }
        m_parserText.append(text, at, open - at);
        // From here at stays on the '<' until the construct is copied or dropped whole, so giveUp
        // appends the rest without loss or repetition.
        at = open;
        const char* end = nullptr;
        std::size_t skip = 0;
        // Comments and CDATA are tested before the general "<!" case, since they may hold a '>'
        // that does not end them. The search starts skip characters on, so that a comment's
        // opening dashes cannot serve as its end.
        if (StartsWith(text, at, "<!--")) {
            end = "-->";
            skip = 4;
        } else if (StartsWith(text, at, "<![CDATA[")) {
            end = "]]>";
            skip = 9;
        } else if (StartsWith(text, at, "<?")) {
            end = "?>";
            skip = 2;
        } else if (StartsWith(text, at, "<!DOCTYPE") && m_elementCount == 0) {
            const std::size_t after = EndOfDocumentType(text, at);
            if (after == std::string::npos)
                return giveUp();
            m_droppedDocumentType = true;
            at = after;
            continue;
        } else if (StartsWith(text, at, "<!") || StartsWith(text, at, "</")) {
            end = ">";
            skip = 2;
        }
        if (end) {
            const std::size_t close = text.find(end, at + skip);
            if (close == std::string::npos)
                return giveUp();
            const std::size_t after = close + std::strlen(end);
            m_parserText.append(text, at, after - at);
            at = after;
            continue;
        }

        // A start tag: its name, then name="value" pairs, then '>' or "/>".
        std::size_t i = at + 1;
        if (i >= text.size() || !IsNameStart(text[i]))
            return giveUp();
        while (i < text.size() && IsNameChar(text[i]))
            ++i;
        const std::size_t nameEnd = i;
        std::vector<RawAttribute> attributes;
        bool closed = false;
        bool empty = false;
        while (i < text.size()) {
            while (i < text.size() && IsSpace(text[i]))
                ++i;
            if (i < text.size() && text[i] == '>') {
                closed = true;
                break;
            }
            if (StartsWith(text, i, "/>")) {
                closed = empty = true;
                break;
            }
            if (i >= text.size() || !IsNameStart(text[i]))
                break;
            RawAttribute attribute;
            const std::size_t nameStart = i;
            while (i < text.size() && IsNameChar(text[i]))
                ++i;
            attribute.name.assign(text, nameStart, i - nameStart);
            while (i < text.size() && IsSpace(text[i]))
                ++i;
            if (i >= text.size() || text[i] != '=')
                break;
            ++i;
            while (i < text.size() && IsSpace(text[i]))
                ++i;
            if (i >= text.size() || (text[i] != '"' && text[i] != '\''))
                break;
            attribute.quote = text[i];
            const std::size_t valueEnd = text.find(attribute.quote, i + 1);
            if (valueEnd == std::string::npos)
                break;
            attribute.value.assign(text, i + 1, valueEnd - i - 1);
            attributes.push_back(std::move(attribute));
            i = valueEnd + 1;
        }
        if (!closed)
            return giveUp();
        const std::size_t after = i + (empty ? 2 : 1);
        // Elements with few attributes are counted too, or the indices would not match the list in
        // attach.
        const std::size_t index = m_elementCount++;
        if (attributes.size() <= kFewAttributes) {
            m_parserText.append(text, at, after - at);
        } else {
            // The views point into the names held by attributes, which must not change while the
            // set is in use.
            std::unordered_set<std::string_view> names;
            names.reserve(attributes.size());
            for (const RawAttribute& attribute : attributes) {
                if (!names.insert(attribute.name).second) {
                    m_error = "has the attribute \"" + attribute.name + "\" twice in one element";
                    return;
                }
            }
            m_parserText.append(text, at, nameEnd - at);
            m_parserText += empty ? "/>" : ">";
            m_keptByIndex.emplace(index, std::move(attributes));
        }
        at = after;
    }
}

bool ProfileMarkup::attach(const tinyxml2::XMLDocument& document)
{
    m_keptByElement.clear();
    if (m_keptByIndex.empty())
        return true;
    std::vector<const tinyxml2::XMLElement*> elements;
    elements.reserve(m_elementCount);
    IndexElements(document, elements);
    // A different count means that the scan and tinyxml2 disagree about the elements, so the
    // indices cannot be relied on.
    if (elements.size() != m_elementCount)
        return false;
    for (auto& [index, kept] : m_keptByIndex) {
        // Kept elements reached the parser bare, so an attribute here shows that the index points
        // at another element.
        if (elements[index]->FirstAttribute())
            return false;
        // The pointer leads into m_keptByIndex, so a change made through keptAttributes appears in
        // what print writes.
        m_keptByElement.emplace(elements[index], &kept);
    }
    return true;
}

// After attach, null means that the element's attributes, if it has any, are in the tinyxml2
// element itself.
std::vector<RawAttribute>* ProfileMarkup::keptAttributes(const tinyxml2::XMLElement& element)
{
    const auto found = m_keptByElement.find(&element);
    return found == m_keptByElement.end() ? nullptr : found->second;
}

std::string ProfileMarkup::print(const tinyxml2::XMLDocument& document) const
{
    KeepingPrinter printer(m_keptByElement);
    document.Print(&printer);
    // CStrSize counts the terminating null, which the string must not include.
    return std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1));
}

// The resulting element belongs to document and lasts no longer than its content. Names absent
// from kept are left out, so a later read of one finds no attribute.
void DecodeKeptAttributes(const std::vector<RawAttribute>& kept, const std::vector<const char*>& names,
                          tinyxml2::XMLDocument& document, tinyxml2::XMLElement*& element)
{
    // A small element of only the wanted attributes, spelt as in the file, so that tinyxml2 decodes them.
    std::string text = "<e";
    for (const char* name : names) {
        for (const RawAttribute& attribute : kept) {
            if (attribute.name == name) {
                text += ' ' + attribute.name + '=' + attribute.quote + attribute.value + attribute.quote;
                break;
            }
        }
    }
    text += "/>";
    document.Parse(text.c_str(), text.size());
    element = document.FirstChildElement();
}

// The value is stored as given and print does not escape it, so it must already be escaped for use
// in double quotes. A new name goes to the end, leaving the order of the others as it was.
void SetKeptAttribute(std::vector<RawAttribute>& kept, const char* name, const char* value)
{
    for (RawAttribute& attribute : kept) {
        if (attribute.name == name) {
            attribute.value = value;
            // The old quote may have been a single one, which the new value could contain.
            attribute.quote = '"';
            return;
        }
    }
    kept.push_back({name, value, '"'});
}

} // namespace Bramblewick
