// Sound out through SDL_mixer: each asset name plays its synthesised tone
// (made once, then kept). When no audio device opens, nothing plays and
// one line says so.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Backend.h"

struct Mix_Chunk;

namespace Engine::Sdl {

class MixerAudioDevice final : public AudioDevice {
public:
    MixerAudioDevice();
    ~MixerAudioDevice() override;

    int Play(const std::string& assetName, float volume, bool loop) override;
    void Stop(int handle) override;
    void SetVolume(int handle, float volume) override;
    bool IsPlaying(int handle) const override;
    bool IsOpen() const { return open; }

private:
    struct Sound {
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    int Channel(int handle) const;

    bool open = false;
    std::map<std::string, std::unique_ptr<Sound>> sounds;
    std::map<int, int> handleChannel;
    std::map<int, int> channelHandle;
    int lastHandle = 0;
};

}  // namespace Engine::Sdl
