/*
 * Plays tones through SDL_mixer and hands out handles instead of mixer channels. Channels are
 * reused, so two maps tie each channel to the handle that used it last, and an outdated handle
 * finds no channel. If the device does not open, Play returns 0 and the other calls do nothing.
 */
#include "engine/sdl/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/ToneSynth.h"

namespace Engine::Sdl {

MixerAudioDevice::MixerAudioDevice() {
    // One channel of signed 16-bit samples matches Sound::samples, which reach the mixer without
    // conversion.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
        Log::Warning(std::string("no sound: ") + Mix_GetError());
        return;
    }
    Mix_AllocateChannels(24);
    open = true;
}

MixerAudioDevice::~MixerAudioDevice() {
    if (!open) return;
    // Playback stops before the chunks it reads from are freed.
    Mix_HaltChannel(-1);
    for (auto& [name, sound] : sounds) {
        if (sound->chunk) Mix_FreeChunk(sound->chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioDevice::Play(const std::string& assetName, float volume, bool loop) {
    if (!open) return 0;
    auto& sound = sounds[assetName];
    if (!sound) {
        sound = std::make_unique<Sound>();
        sound->samples = ToneSynth::Render(assetName, loop);
        // The chunk points into samples instead of copying them, so the vector must stay alive and
        // unchanged as long as the chunk.
        sound->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()),
                                         static_cast<Uint32>(sound->samples.size() * sizeof(std::int16_t)));
    }
    if (!sound->chunk) return 0;
    const int channel = Mix_PlayChannel(-1, sound->chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    const int handle = ++lastHandle;
    // The channel's former sound is over; dropping its handle keeps a late Stop or SetVolume from
    // hitting the new one.
    if (auto old = channelHandle.find(channel); old != channelHandle.end()) handleChannel.erase(old->second);
    channelHandle[channel] = handle;
    handleChannel[handle] = channel;
    return handle;
}

int MixerAudioDevice::Channel(int handle) const {
    auto it = handleChannel.find(handle);
    return it == handleChannel.end() ? -1 : it->second;
}

void MixerAudioDevice::Stop(int handle) {
    if (const int channel = Channel(handle); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioDevice::SetVolume(int handle, float volume) {
    if (const int channel = Channel(handle); channel >= 0) {
        Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }
}

bool MixerAudioDevice::IsPlaying(int handle) const {
    const int channel = Channel(handle);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace Engine::Sdl
