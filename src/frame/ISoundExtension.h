// The world sounds the wallet plays, by sound id. The base plays nothing.
#pragma once

namespace Mossvale {

class ISoundExtension {
public:
    virtual ~ISoundExtension() = default;

    virtual void PlaySound(int soundId) { (void)soundId; }
};

}  // namespace Mossvale
