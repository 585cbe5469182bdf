// The named sorting layers, back to front. Renderers and canvases name their
// layer; an unknown name is added after the known ones and logged once.
#pragma once
#include <string>
#include <vector>

namespace Engine {

class SortingLayers {
public:
    SortingLayers();
    // Replaces the list (back to front); "Default" is added first when missing.
    void Set(std::vector<std::string> names);
    int IndexOf(const std::string& name);
    const std::vector<std::string>& Names() const { return names; }
    // Changes when Set reorders the list; an index found earlier holds until then.
    int Version() const { return version; }

private:
    std::vector<std::string> names;
    int version = 0;
};

}  // namespace Engine
