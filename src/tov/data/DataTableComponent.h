// Puts the data-table manager in the frame loop: its loads are answered at
// this component's update.
#pragma once
#include "engine/core/Component.h"
#include "tov/data/DataTableManager.h"

namespace TovFramework {

class DataTableComponent : public Engine::Component {
public:
    explicit DataTableComponent(const Engine::AssetPaths& assets) : manager(assets) {}
    DataTableManager& Manager() { return manager; }
    void Update() override { manager.Update(); }

private:
    DataTableManager manager;
};

}  // namespace TovFramework
