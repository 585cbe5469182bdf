// The named layers a scene object can lie on, and the layer masks built from
// them (bit n stands for layer n). Templates may name a layer instead of
// giving its number; ray casts and cameras take the masks.
#pragma once
#include <initializer_list>
#include <string_view>

namespace Engine {

struct LayerMask {
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Box = 8;

    // The layer of that name: "Default", "TransparentFX", "Ignore Raycast",
    // "Water", "UI" or "Box"; -1 for any other name.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty for a layer without one.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers; an unknown name adds nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace Engine
