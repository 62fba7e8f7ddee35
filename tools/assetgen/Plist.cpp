/*
 * Writes two kinds of Apple property list, sprite sheets and particle settings, through tinyxml2's
 * streaming printer. The calls are the document's order: beginPlist opens the outer dictionary,
 * each key is followed directly by its value, and endPlist closes what beginPlist opened. The text
 * is built in memory, and save puts it on disk only once it is complete.
 */
#include "Plist.h"

#include <tinyxml2.h>

#include <cstdio>
#include <stdexcept>

namespace assetgen {
namespace {

using tinyxml2::XMLPrinter;

void beginPlist(XMLPrinter& out)
{
    // The printer adds the surrounding marks itself, question marks for a declaration and an
    // exclamation mark for an unknown, so the strings leave them out.
    out.PushDeclaration("xml version=\"1.0\" encoding=\"UTF-8\"");
    out.PushUnknown("DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    out.OpenElement("plist");
    out.PushAttribute("version", "1.0");
    out.OpenElement("dict");
}

void endPlist(XMLPrinter& out)
{
    out.CloseElement(); // dict
    out.CloseElement(); // plist
}

void element(XMLPrinter& out, const char* tag, const std::string& text)
{
    out.OpenElement(tag);
    // PushText escapes characters such as the ampersand, so names can be passed as they are.
    out.PushText(text.c_str());
    out.CloseElement();
}

// With nothing pushed in between, the printer writes a self-closing tag, which is how a property
// list spells a boolean.
void empty(XMLPrinter& out, const char* tag)
{
    out.OpenElement(tag);
    out.CloseElement();
}

/// A whole number as such, a half as "x.5".
std::string number(double value)
{
    char text[32];
    // Six significant digits at most: 40.5 stays 40.5, but 1234567 would come out as 1.23457e+06.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string pair(double a, double b)
{
    return "{" + number(a) + "," + number(b) + "}";
}

void save(const std::string& path, const XMLPrinter& out)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot write " + path);
    std::fputs(out.CStr(), file);
    // Closing flushes what is still buffered, so a full disk may show itself only here.
    if (std::fclose(file) != 0)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

void writeSheetPlist(const std::string& path, const std::string& textureName, Size texture,
                     const std::vector<SheetFrame>& frames)
{
    XMLPrinter out;
    beginPlist(out);
    element(out, "key", "frames");
    out.OpenElement("dict");
    for (const SheetFrame& f : frames) {
        element(out, "key", f.name);
        out.OpenElement("dict");
        element(out, "key", "frame");
        // Position, then size, in nested braces: a 64 by 32 frame at 2, 40 becomes
        // {{2,40},{64,32}}.
        element(out, "string", "{" + pair(f.position.x, f.position.y) + "," + pair(f.width, f.height) + "}");
        element(out, "key", "offset");
        // Each frame is stated as untrimmed and upright: no offset, no rotation, and a source size
        // equal to its size in the sheet.
        element(out, "string", "{0,0}");
        element(out, "key", "rotated");
        empty(out, "false");
        element(out, "key", "sourceSize");
        element(out, "string", pair(f.width, f.height));
        out.CloseElement();
    }
    out.CloseElement();
    element(out, "key", "metadata");
    out.OpenElement("dict");
    element(out, "key", "format");
    element(out, "integer", "2");
    element(out, "key", "textureFileName");
    element(out, "string", textureName);
    element(out, "key", "size");
    element(out, "string", pair(texture.width, texture.height));
    out.CloseElement();
    endPlist(out);
    save(path, out);
}

// The parameters go straight into the outer dictionary in the order given, with the texture's name
// after them.
void writeParticlePlist(const std::string& path, const std::vector<ParticleParam>& params, const std::string& texture)
{
    XMLPrinter out;
    beginPlist(out);
    for (const ParticleParam& param : params) {
        element(out, "key", param.key);
        char text[32];
        if (param.integer) {
            // The cast drops any fraction, so 3.9 marked as an integer is written as 3.
            std::snprintf(text, sizeof text, "%lld", static_cast<long long>(param.value));
            element(out, "integer", text);
        } else {
            // Nine significant digits are enough for a 32-bit float to be read back exactly.
            std::snprintf(text, sizeof text, "%.9g", param.value);
            element(out, "real", text);
        }
    }
    element(out, "key", "textureFileName");
    element(out, "string", texture);
    endPlist(out);
    save(path, out);
}

} // namespace assetgen
