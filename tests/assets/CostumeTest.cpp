// The costumes: each has a name in every language of the game, the shop, the wheel and a run show the same
// costume for the same number, and no picture carries a code instead of a name.
#include "AssetFiles.h"

#include "CaptionLayout.h"
#include "Catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace assettest {
namespace {

// Compares what the catalogue declares about costumes, then measures the pixels of the generated
// pictures. The declarations are read through the generator's own parsed types, loaded once here
// and shared by the tests; the search for codes reads the raw JSON as well. EntryNamed finds a
// picture's entry, and CostumeOf and WearerOf turn it into text the tests can compare from picture
// to picture. The last test takes the boxes of the names from the generator's layout and measures
// their contrast in the loaded images.
const assetgen::Catalogue& Catalogue()
{
    static const assetgen::Catalogue catalogue = assetgen::loadCatalogue(cataloguePath());
    return catalogue;
}

// Scans in catalogue order, so the first of two equal names wins. The pointer refers into the
// static catalogue and stays valid between tests; an unknown name gives null.
const assetgen::Entry* EntryNamed(const std::string& name)
{
    for (const assetgen::Entry& e : Catalogue().entries)
        if (e.name == name)
            return &e;
    return nullptr;
}

// A missing entry gives a text naming it rather than an empty string, because empty means an entry
// without a costume. Two different missing pictures therefore never compare equal, and the failure
// message says which one is absent.
std::string CostumeOf(const std::string& entry)
{
    const assetgen::Entry* e = EntryNamed(entry);
    return e ? e->look.costume.id : "(no entry " + entry + ")";
}

std::string WearerOf(const std::string& entry)
{
    const assetgen::Entry* e = EntryNamed(entry);
    return e ? e->look.costume.wornBy : "(no entry " + entry + ")";
}

// The bytes are read as unsigned: with a signed char, the bytes of a multi-byte UTF-8 character
// would be negative and pass as ASCII.
bool PlainAscii(const std::string& text)
{
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

// A short run of letters and a number, such as "SK1" or "MH 3": what a picture shows before it has a name.
bool LooksLikeACode(const std::string& words)
{
    static const std::regex code("^[A-Za-z]{1,3} ?[0-9]+$");
    // The whole text has to match, so a caption that merely contains a code, or starts with a sign
    // as "+10" does, is not one.
    return std::regex_match(words, code);
}

TEST(Costume, NoPictureCarriesACodeForAName)
{
    // The pattern is tried on known texts first, since one that matched nothing would let the rest
    // of the test pass.
    EXPECT_TRUE(LooksLikeACode("SK1"));
    EXPECT_TRUE(LooksLikeACode("MH 3"));
    EXPECT_FALSE(LooksLikeACode("Sunflower"));
    EXPECT_FALSE(LooksLikeACode("+10"));
    const nlohmann::ordered_json catalogue = loadCatalogue();
    for (const auto& entry : catalogue.at("entries")) {
        const auto look = entry.value("look", nlohmann::ordered_json::object());
        const std::string name = entry.at("name").get<std::string>();
        EXPECT_FALSE(LooksLikeACode(look.value("caption", ""))) << name << ": " << look.value("caption", "");
        for (const auto& segment : look.value("segments", nlohmann::ordered_json::array()))
            EXPECT_FALSE(LooksLikeACode(segment.get<std::string>())) << name << ": " << segment;
    }
    for (const assetgen::Costume& costume : Catalogue().costumes)
        for (const auto& [lang, text] : costume.names)
            EXPECT_FALSE(LooksLikeACode(text)) << costume.id << " in " << lang << ": " << text;
}

TEST(Costume, EveryCostumeHasANameInEveryLanguageOfTheGame)
{
    ASSERT_EQ(Catalogue().costumes.size(), 11u); // five of the heroine's, six of the companion's
    std::map<std::string, std::set<std::string>> namesInUse;
    for (const assetgen::Costume& costume : Catalogue().costumes) {
        for (const char* lang : assetgen::kLanguages) {
            auto it = costume.names.find(lang);
            ASSERT_NE(it, costume.names.end()) << costume.id << " has no name in " << lang;
            EXPECT_FALSE(it->second.empty()) << costume.id << " in " << lang;
            // English in Latin letters, Japanese and Chinese in their own scripts
            EXPECT_EQ(PlainAscii(it->second), std::string(lang) == "EN") << costume.id << " in " << lang;
            // The insert reports false when the set already holds the text. There is one set per
            // language, so the same name in two languages is not a clash here.
            EXPECT_TRUE(namesInUse[lang].insert(it->second).second)
                << costume.id << " shares its " << lang << " name \"" << it->second << "\" with another costume";
        }
        // The loop has found each of the game's languages, so an equal count leaves no room for an
        // additional one.
        EXPECT_EQ(costume.names.size(), std::size(assetgen::kLanguages))
            << costume.id << " names a language the game lacks";
    }
}

TEST(Costume, TheShopTheWheelAndARunShowTheSameCostumeForTheSameNumber)
{
    std::set<std::string> worn;
    for (int n = 1; n <= 5; ++n) {
        const std::string number = std::to_string(n);
        // The idle picture sets the costume for this number, and the other pictures are compared
        // with it. If its entry is missing, the text from CostumeOf is not empty, and the check of
        // the wearer is what fails.
        const std::string costume = CostumeOf("C_sunKite_Idle_" + number + ".png");
        EXPECT_FALSE(costume.empty()) << "heroine costume " << n;
        EXPECT_EQ(WearerOf("C_sunKite_Idle_" + number + ".png"), "heroine") << costume;
        for (const std::string& picture :
             {"Sk_happy" + number + ".png", "Sk" + number, "SkActive" + number, "SkCry" + number})
            EXPECT_EQ(CostumeOf(picture), costume) << picture;
        worn.insert(costume);
    }
    for (int m = 1; m <= 6; ++m) {
        const std::string costume = CostumeOf("C_MoonHeron_" + std::to_string(m) + ".png");
        EXPECT_FALSE(costume.empty()) << "companion costume " << m;
        EXPECT_EQ(WearerOf("C_MoonHeron_" + std::to_string(m) + ".png"), "companion") << costume;
        EXPECT_EQ(CostumeOf("Mh" + std::to_string(m)), costume) << "Mh" << m;
        worn.insert(costume);
    }
    // Five and six ids go into the set; a repeated id shrinks it below the eleven catalogued
    // costumes.
    EXPECT_EQ(worn.size(), Catalogue().costumes.size()) << "a costume is worn twice or not at all";
    // the wheel's prize table: segment 1 wins the companion's costume 5, segment 6 its costume 6
    const assetgen::Entry* wheel = EntryNamed("Sprite_big_circle_outside.png");
    ASSERT_NE(wheel, nullptr);
    // Fatal, because the loop below indexes segments 0 to 7.
    ASSERT_EQ(wheel->look.costumeSegments.size(), 8u);
    for (int s = 0; s < 8; ++s) {
        // The other six segments must carry an empty id, so a costume on a wrong segment fails
        // too.
        const std::string expected = s == 1   ? CostumeOf("C_MoonHeron_5.png")
                                     : s == 6 ? CostumeOf("C_MoonHeron_6.png")
                                              : std::string();
        EXPECT_EQ(wheel->look.costumeSegments[s].id, expected) << "segment " << s;
    }
}

// Relative luminance of an sRGB pixel, from 0 for black to 1 for white: each channel is made
// linear before weighting. Alpha is ignored, which is why the caller counts transparent pixels
// separately.
double Luminance(const unsigned char* p)
{
    double total = 0;
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double c = p[i] / 255.0;
        total += weights[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return total;
}

// In every name's box of the shop's pictures, at every density: the words stand on an opaque plate, and the
// darkest letter pixel against the plate's colour (the box's commonest) reaches the 4.5:1 of small words.
TEST(Costume, TheShopsNamesReadAgainstTheirPlate)
{
    int boxes = 0;
    for (const assetgen::Entry& e : Catalogue().entries) {
        const std::vector<assetgen::NameLine> lines = assetgen::nameLines(e.look, e.size.width, e.size.height);
        if (lines.empty())
            continue;
        for (const double scale : kDensities) {
            const auto image = loadImage(densityPath(scale, e.folder, e.name));
            ASSERT_TRUE(image) << e.name;
            for (const assetgen::NameLine& line : lines) {
                std::map<unsigned, int> colours;
                double darkest = 1, transparent = 0;
                // Boxes are in points, and both edges are scaled and then cut to whole pixels. At
                // 1.5x a box with y 5 and height 3 covers rows 7 to 11, from int(7.5) up to but
                // not including int(12.0).
                for (int y = int(line.box.y * scale); y < int((line.box.y + line.box.h) * scale); ++y) {
                    for (int x = int(line.box.x * scale); x < int((line.box.x + line.box.w) * scale); ++x) {
                        const unsigned char* p = &image->rgba[(size_t(y) * image->width + x) * 4];
                        transparent += p[3] < 255;
                        darkest = std::min(darkest, Luminance(p));
                        colours[unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2]] += 1;
                    }
                }
                // The strict comparison keeps the lowest packed colour when two are equally
                // common, so the result does not depend on pixel order.
                auto plate = colours.begin();
                for (auto it = colours.begin(); it != colours.end(); ++it)
                    plate = it->second > plate->second ? it : plate;
                const unsigned char rgb[] = {static_cast<unsigned char>(plate->first >> 16),
                                             static_cast<unsigned char>(plate->first >> 8),
                                             static_cast<unsigned char>(plate->first)};
                // The plate has to be the lighter side: a white plate with black letters gives
                // 1.05 / 0.05 = 21, while a plate that is itself the darkest colour gives 1 and
                // fails.
                const double ratio = (Luminance(rgb) + 0.05) / (darkest + 0.05);
                EXPECT_EQ(transparent, 0) << e.name << " " << line.text;
                EXPECT_GE(ratio, 4.5) << e.name << " " << line.text << " at " << densityName(scale);
                ++boxes;
            }
        }
    }
    EXPECT_GE(boxes, 3 * 11 * 3); // eleven costumes at three densities, three lines or four each
}

} // namespace
} // namespace assettest
