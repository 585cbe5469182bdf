// The save slot of the normal explore levels ("UserInfo.ExploreMapKey").
#pragma once
#include "explore/IExploreHelper.h"

namespace Mossvale {

class LevelExploreHelper final : public IExploreHelper {
public:
    MapData& GetData() override;
    void SaveData(bool save) override;
};

}  // namespace Mossvale
