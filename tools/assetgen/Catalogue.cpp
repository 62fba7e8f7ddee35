/*
 * Turns the catalogue's JSON into plain structs, so that code using them does not need the JSON
 * library. loadCatalogue reads the screen size, then the sheets, then passes each entry to
 * parseEntry, which calls the smaller parsers for its kind, sizes and look. Required keys are read
 * with at(), which throws when they are missing; optional ones use value() with a default, which
 * still throws on a value of the wrong type. The rest are lookups on the finished structs, which
 * no longer touch the JSON.
 */
#include "Catalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace assetgen {
namespace {

using json = nlohmann::json;

Kind parseKind(const std::string& text, const std::string& name)
{
    // These labels must match the strings in kindName, which maps the other way; a new kind needs
    // a line in both.
    static const std::pair<const char*, Kind> kinds[] = {
        {"picture", Kind::Picture},   {"sheet-frame", Kind::SheetFrame},
        {"strip", Kind::Strip},       {"glyph-sheet", Kind::GlyphSheet},
        {"armature", Kind::Armature}, {"particle", Kind::Particle},
        {"sound", Kind::Sound},
    };
    for (const auto& [label, kind] : kinds) {
        if (text == label)
            return kind;
    }
    throw std::runtime_error("unknown kind \"" + text + "\" of " + name);
}

Size parseSize(const json& value)
{
    return Size{value.at(0).get<int>(), value.at(1).get<int>()};
}

Box parseBox(const json& value)
{
    return Box{value.at(0).get<double>(), value.at(1).get<double>(), value.at(2).get<double>(),
               value.at(3).get<double>()};
}

Look parseLook(const json& value)
{
    Look look;
    // A look that is not an object gives the default look instead of an error.
    if (!value.is_object())
        return look;
    look.shape = value.value("shape", "");
    look.colour = value.value("colour", "#808080");
    look.caption = value.value("caption", "");
    look.lang = value.value("lang", "");
    // Every string and number is also kept under its own key, so shape code can read extras
    // through text() and number() without a change here. This includes shape, colour, caption and
    // lang; booleans, arrays and objects are passed over.
    for (const auto& [key, item] : value.items()) {
        if (item.is_string())
            look.texts[key] = item.get<std::string>();
        else if (item.is_number())
            look.numbers[key] = item.get<double>();
    }
    // The contains() test must come first: operator[] on a const json needs the key to exist.
    if (value.contains("segments"))
        look.segments = value["segments"].get<std::vector<std::string>>();
    if (value.contains("keepFree")) {
        for (const auto& box : value["keepFree"])
            look.keepFree.push_back(parseBox(box));
    }
    if (value.contains("captionBox"))
        look.captionBox = parseBox(value["captionBox"]);
    return look;
}

Entry parseEntry(const json& value)
{
    Entry entry;
    entry.name = value.at("name").get<std::string>();
    entry.kind = parseKind(value.at("kind").get<std::string>(), entry.name);
    entry.folder = value.value("folder", "");
    if (value.contains("size"))
        entry.size = parseSize(value["size"]);
    if (value.contains("look"))
        entry.look = parseLook(value["look"]);
    // "sheet" wins over "alsoFrameIn", and with neither the name is empty.
    entry.sheet = value.value("sheet", value.value("alsoFrameIn", ""));
    if (entry.kind == Kind::Armature) {
        // For an armature "sheet" names a file of its own and is required, so the value read above
        // is moved out of the sheet field.
        entry.sheet.clear();
        entry.sheetFile = value.at("sheet").get<std::string>();
    }
    // "frame" and "cell" fill the same field; if an entry has both, "cell" wins because it is read
    // last.
    if (value.contains("frame"))
        entry.cell = parseSize(value["frame"]);
    if (value.contains("cell"))
        entry.cell = parseSize(value["cell"]);
    // Positions are read only from an array, so a "frames" of another type is ignored here.
    if (value.contains("frames") && value["frames"].is_array()) {
        for (const auto& p : value["frames"])
            entry.framePositions.push_back({p.at(0).get<int>(), p.at(1).get<int>()});
    }
    entry.chars = value.value("chars", "");
    entry.texture = value.value("texture", "");
    entry.description = value.value("description", "");
    if (value.contains("animations")) {
        for (const auto& a : value["animations"]) {
            // An animation without a pose uses its own name as the pose.
            entry.animations.push_back(Animation{a.at("name").get<std::string>(), a.value("frames", 1),
                                                 a.value("frameDuration", 0.1), a.value("loop", true),
                                                 a.value("pose", a.at("name").get<std::string>())});
        }
    }
    if (entry.kind == Kind::Particle) {
        // Relies on entry.texture having been read above.
        entry.particle.texture = entry.texture;
        for (const auto& [key, item] : value.at("params").items()) {
            // This is not a json::exception, so it passes through the catch in loadCatalogue
            // unchanged and has to name the entry itself.
            if (!item.is_number())
                throw std::runtime_error("particle setting " + key + " of " + entry.name + " is not a number");
            // The integer flag follows how the number is written: 3 is an integer, 3.0 is not,
            // though both are stored as a double.
            entry.particle.params.push_back(ParticleParam{key, item.get<double>(), item.is_number_integer()});
        }
    }
    if (entry.kind == Kind::Sound) {
        SoundInfo& s = entry.sound;
        s.duration = value.value("duration", 0.2);
        s.wave = value.value("wave", "sine");
        // Without "freq" both ends keep the struct's 440, which is a steady tone.
        if (value.contains("freq")) {
            s.freqStart = value["freq"].at(0).get<double>();
            s.freqEnd = value["freq"].at(1).get<double>();
        }
        if (value.contains("notes"))
            s.notes = value["notes"].get<std::vector<double>>();
        s.volume = value.value("volume", 0.5);
        s.loop = value.value("loop", false);
        s.tune = value.value("tune", "");
        // The default is the struct's own value, so it is set in one place only.
        s.kbps = value.value("kbps", s.kbps);
    }
    return entry;
}

} // namespace

Catalogue loadCatalogue(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    json doc = json::parse(in);
    Catalogue catalogue;
    catalogue.screen = parseSize(doc.at("screen"));
    for (const auto& s : doc.at("sheets")) {
        catalogue.sheets.push_back(SheetInfo{s.at("name").get<std::string>(), s.at("texture").get<std::string>(),
                                             s.value("folder", "Image"), s.value("maxWidth", 2048)});
    }
    for (const auto& e : doc.at("entries")) {
        // The library's errors do not say which entry they came from, so the path and the whole
        // entry are added. Loading stops at the first bad entry.
        try {
            catalogue.entries.push_back(parseEntry(e));
        } catch (const json::exception& error) {
            throw std::runtime_error(path + ": entry " + e.dump() + ": " + error.what());
        }
    }
    return catalogue;
}

Box Box::intersection(const Box& o) const
{
    const double left = std::max(x, o.x), top = std::max(y, o.y);
    const double right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
    // Boxes that do not meet get a width or height of 0, so empty() is true for them. (0, 0, 10,
    // 10) and (6, 4, 10, 10) give (6, 4, 4, 6).
    return Box{left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

std::string Look::text(const std::string& key, const std::string& otherwise) const
{
    auto it = texts.find(key);
    // Only a missing key gives the fallback; a stored empty string is returned as it is.
    return it == texts.end() ? otherwise : it->second;
}

double Look::number(const std::string& key, double otherwise) const
{
    auto it = numbers.find(key);
    // A key whose JSON value was a string is not in this map, so it gives the fallback too.
    return it == numbers.end() ? otherwise : it->second;
}

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Picture:
        return "picture";
    case Kind::SheetFrame:
        return "sheet-frame";
    case Kind::Strip:
        return "strip";
    case Kind::GlyphSheet:
        return "glyph-sheet";
    case Kind::Armature:
        return "armature";
    case Kind::Particle:
        return "particle";
    case Kind::Sound:
        return "sound";
    }
    // Reached only by a value outside the enum.
    return "?";
}

} // namespace assetgen
