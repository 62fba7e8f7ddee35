// The asset catalogue (assets/catalogue.json): every data file the game names,
// with its kind, size and look.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

struct Size {
    int width = 0;
    int height = 0;
};

struct Point {
    int x = 0;
    int y = 0;
};

/// A rectangle of a picture in pixels, origin at the top left.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    bool intersects(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    Box intersection(const Box& o) const;
};

/// How a picture is drawn: a shape name, a main colour, an optional caption and
/// language tag, plus shape-specific extras (texts, numbers, wheel segment labels).
/// Kept free of the JSON library so that the many shape files compile quickly.
struct Look {
    std::string shape;
    std::string colour = "#808080";
    std::string caption;
    std::string lang;
    std::map<std::string, std::string> texts;
    std::map<std::string, double> numbers;
    std::vector<std::string> segments;
    std::vector<Box> keepFree; // where the game draws its own labels, numbers or pictures over this one
    Box captionBox;            // where the caption goes, when not where the shape puts it

    std::string text(const std::string& key, const std::string& otherwise) const;
    double number(const std::string& key, double otherwise) const;
};

struct Animation {
    std::string name;
    int frames = 1;
    double frameDuration = 0.1;
    bool loop = true;
    std::string pose;
};

struct ParticleParam {
    std::string key;
    double value = 0;
    bool integer = false; // written as <integer> rather than <real>
};

struct ParticleInfo {
    std::string texture;
    std::vector<ParticleParam> params; // in catalogue order
};

struct SoundInfo {
    double duration = 0.2;
    std::string wave = "sine";
    double freqStart = 440;
    double freqEnd = 440;
    std::vector<double> notes;
    double volume = 0.5;
    bool loop = false;
    std::string tune; ///< a composed tune (Tune.h) instead of the wave, for the music
    int kbps = 32;    ///< MP3 average bit rate
};

enum class Kind { Picture, SheetFrame, Strip, GlyphSheet, Armature, Particle, Sound };

struct Entry {
    std::string name;
    Kind kind = Kind::Picture;
    std::string folder;
    Size size;
    Look look;
    std::string sheet;                           // sheet-frame: its sheet; picture: the sheet that also holds it
    Size cell;                                   // strip frame size or glyph cell size
    std::vector<Point> framePositions;           // strip frames, top-left origin
    std::string chars;                           // glyph sheet characters
    std::string texture, sheetFile, description; // armature files
    std::vector<Animation> animations;
    ParticleInfo particle;
    SoundInfo sound;
};

struct SheetInfo {
    std::string name;
    std::string texture;
    std::string folder;
    int maxWidth = 2048;
};

struct Catalogue {
    Size screen;
    std::vector<SheetInfo> sheets;
    std::vector<Entry> entries;
};

/// Reads the catalogue; throws std::runtime_error naming the file or entry on a fault.
Catalogue loadCatalogue(const std::string& path);

const char* kindName(Kind kind);

} // namespace assetgen
