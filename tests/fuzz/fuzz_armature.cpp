// Armature descriptions (".ExportJson") as the armature data manager registers them: any bytes as the
// description, then every animation it holds played through on an armature.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/effects/Armature.h"
#include "engine/effects/ArmatureAnimation.h"
#include "engine/effects/ArmatureData.h"
#include "engine/effects/ArmatureDataManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::ReadResourcesFromScratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The text is parsed directly first, so that its verdict and the parsed name can be checked
    // against what the manager registers from the same bytes.
    engine::ArmatureData parsed;
    std::string error;
    const bool valid = engine::ArmatureData::parse(text, parsed, error);
    if (!valid && error.empty())
        std::abort(); // a refusal must say why

    Fuzz::WriteScratchFile("fuzz.ExportJson", data, size);
    engine::ArmatureDataManager* manager = engine::ArmatureDataManager::getInstance();
    manager->addArmatureFileInfo("", "", "fuzz.ExportJson");
    if (valid && manager->getArmatureData(parsed.name) == nullptr)
        std::abort(); // parsed, yet not registered
    if (valid) {
        if (engine::Armature* armature = engine::Armature::create(parsed.name)) {
            engine::ArmatureAnimation* animation = armature->getAnimation();
            // Runs one index past each end: with two movements it plays -1, 0, 1 and 2, so both
            // out-of-range sides are tried. The last argument alternates with the index's lowest
            // bit.
            for (int index = -1; index <= animation->getMovementCount(); ++index) {
                animation->playWithIndex(index, -1, index & 1);
                for (int frame = 0; frame < 8; ++frame)
                    armature->update(0.05f);
            }
            // Switches movements by name with no update between them, then takes one enormous time
            // step on the last.
            for (const engine::ArmatureMovementData& movement : parsed.movements)
                animation->play(movement.name);
            armature->update(1.0e9f);
        }
    }
    // The manager outlives this call, so the file is unregistered to let the next input, written
    // under the same name, start afresh.
    manager->removeArmatureFileInfo("fuzz.ExportJson");
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
