// Speakers that keep the assets the game asked them to play, in order.
#pragma once
#include <string>
#include <vector>

#include "engine/platform/Backend.h"

class RecordingAudio final : public Engine::AudioDevice {
public:
    int Play(const std::string& asset, float, bool) override {
        played.push_back(asset);
        return static_cast<int>(played.size());
    }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int) const override { return false; }
    std::vector<std::string> played;
};
