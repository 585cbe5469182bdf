// Makes a short sound for an asset name, since the game ships no sound
// files: each name gets its own pitch, timbre and length, so sounds are told
// apart by ear. Music names (or looped sounds) get a longer gentle phrase.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class ToneSynth {
public:
    // Mono 16-bit samples at `sampleRate`.
    static std::vector<std::int16_t> Render(const std::string& assetName, bool music, int sampleRate = 44100);
    static bool LooksLikeMusic(const std::string& assetName);
};

}  // namespace Engine
