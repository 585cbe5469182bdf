// The one random source of a run. Seeded explicitly so scripted runs repeat.
#pragma once
#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : engine(seed) {}
    void Seed(std::uint32_t seed) { engine.seed(seed); }
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 engine;
};

}  // namespace Engine
