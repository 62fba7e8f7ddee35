// Every falling-item kind names a picture and a throw sound that the catalogue makes.
#include "AssetFiles.h"

#include "GameObject/PhysicsObject/PhysicsObjSub/DropItemKinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace assettest {
namespace {

// Gathers the catalogue's names into sounds and everything else, then looks up both names of each
// falling-item kind in the matching set. It also requires the kinds' own names to be distinct.
TEST(DropItemKinds, EveryKindsPictureAndThrowSoundAreInTheCatalogue)
{
    std::set<std::string> frames;
    std::set<std::string> sounds;
    const nlohmann::ordered_json catalogue = loadCatalogue();
    for (const auto& entry : catalogue.at("entries")) {
        // Strips, particles and armatures land among the frames too, so the picture check proves
        // that the name exists, not that it is a picture.
        const std::string kind = entry.at("kind");
        (kind == "sound" ? sounds : frames).insert(entry.at("name").get<std::string>());
    }
    std::set<std::string> names;
    for (const Bramblewick::DropItemKind& kind : Bramblewick::kDropItemKinds) {
        EXPECT_TRUE(frames.count(kind.picture)) << kind.name << ": " << kind.picture;
        EXPECT_TRUE(sounds.count(kind.throwSound)) << kind.name << ": " << kind.throwSound;
        EXPECT_TRUE(names.insert(kind.name).second) << kind.name << " is the name of two kinds";
    }
}

} // namespace
} // namespace assettest
