// The world sounds the wallet plays, by sound id. The base plays them through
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
};

}  // namespace Mossvale
