/*
 * Searches one small table in both directions and combines named layers into a bit mask.
 */
#include "engine/core/Layers.h"

#include <array>
#include <utility>

namespace Engine {
namespace {

constexpr std::array<std::pair<int, std::string_view>, 6> Named{{
    {LayerMask::Default, "Default"},
    {1, "TransparentFX"},
    {LayerMask::IgnoreRaycast, "Ignore Raycast"},
    {LayerMask::Water, "Water"},
    {LayerMask::UI, "UI"},
    {LayerMask::Box, "Box"},
}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [layer, named] : Named) {
        // The match is exact, including case and spaces.
        if (named == name) return layer;
    }
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    for (const auto& [number, named] : Named) {
        if (number == layer) return named;
    }
    return {};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Unknown names give -1, which must not reach the shift. "Water" and "UI" give 16 | 32 =
        // 48.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace Engine
