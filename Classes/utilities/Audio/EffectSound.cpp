/*
 * Asks the player's profile on every call, so a changed effects setting applies from the next
 * sound on.
 */
#include "utilities/Audio/EffectSound.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "engine/audio/SimpleAudioEngine.h"

namespace Bramblewick {

void PlayEffect(std::string_view fileName)
{
    if (MainCharacter::Singleton()->getIsDisableEffectMusic())
        return;
    engine::SimpleAudioEngine::getInstance()->playEffect(fileName);
}

} // namespace Bramblewick
