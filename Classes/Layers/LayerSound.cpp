/*
 * Plays one-shot sounds for the layers, reading the player's effects switch afresh on each call.
 */
#include "Layers/LayerSound.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "engine/audio/SimpleAudioEngine.h"

namespace Bramblewick {

void PlayLayerEffect(const std::string& fileName)
{
    if (MainCharacter::Singleton()->getIsDisableEffectMusic()) {
        return;
    }
    engine::SimpleAudioEngine::getInstance()->playEffect(fileName.c_str(), false, 1.0f, 0.0f, 1.0f);
}

} // namespace Bramblewick
