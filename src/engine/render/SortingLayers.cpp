/*
 * Turns layer names into draw positions by their place in one list, which IndexOf extends when it
 * meets a new name.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

SortingLayers::SortingLayers() { Set({"Background", "Default", "Tile", "Box", "Effect", "Foreground", "UI"}); }

void SortingLayers::Set(std::vector<std::string> list) {
    names = std::move(list);
    // Only Set can move existing entries; IndexOf appends, so it leaves the version alone and
    // earlier indexes stay valid.
    ++version;
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
}

int SortingLayers::IndexOf(const std::string& name) {
    if (name.empty()) return IndexOf("Default");
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<int>(it - names.begin());
    Log::Warning("sorting layer '" + name + "' is not known; drawn above the known layers");
    names.push_back(name);
    return static_cast<int>(names.size()) - 1;
}

}  // namespace Engine
