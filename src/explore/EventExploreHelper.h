// The save slot of the event explore levels ("UserInfo.EventMapKey").
#pragma once
#include "explore/IExploreHelper.h"

namespace Mossvale {

class EventExploreHelper final : public IExploreHelper {
public:
    MapData& GetData() override;
    void SaveData(bool save) override;
};

}  // namespace Mossvale
