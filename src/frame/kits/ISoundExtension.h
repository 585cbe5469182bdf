// The world and interface sounds the game's managers play, by sound id. The base plays them through
// the sound kit on the registry's sound manager, and nothing while there is none.
#pragma once

#include "frame/kits/SoundExtension.h"
#include "tov/core/Game.h"

namespace Mossvale {

class ISoundExtension {
public:
    virtual ~ISoundExtension() = default;

    virtual void PlaySound(int soundId) {
        if (TovFramework::Game::Sound) SoundExtension::PlaySound(*TovFramework::Game::Sound, soundId);
    }
    // A row of the "UISound" table.
    virtual void PlayUISound(int uiSoundId) {
        if (TovFramework::Game::Sound) SoundExtension::PlayUISound(*TovFramework::Game::Sound, uiSoundId);
    }
};

}  // namespace Mossvale
