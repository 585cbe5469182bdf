// What the two level lists share: the season banner, one row per level of
// the list's range over the save slot of those levels, the rows' states
// from the slot's record, the claim of a finished map's rewards into the
// island's reward bundle, and the close. The lists differ in how a go tap
// enters a level.
#pragma once
#include <vector>

#include "explore/forms/ExploreItem.h"
#include "frame/kits/UGuiForm.h"

namespace Engine { class Image; }

namespace Mossvale {

class ExploreManager;
class IExploreHelper;
class IShopManager;
class ISoundExtension;
class IUIExtension;
struct MapData;

class ExploreLevelList : public UGuiForm {
public:
    bool ClickBgClose() const override { return true; }
    void Configure(const nlohmann::json& fields) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    virtual void GoClick(ExploreItem& row) = 0;
    // Claims the finished map's rewards: only once, and only for the map of the slot.
    void RewardClick(ExploreItem& row);
    void CloseBtnClick();

    const std::vector<ExploreItem*>& LevelItems() const { return levelItems; }
    int MaxLevel() const { return maxLevel; }

protected:
    ExploreLevelList(int firstLevel, int maxLevel) : firstLevel(firstLevel), maxLevel(maxLevel) {}

    IExploreHelper& Slot() const;
    MapData& Record() const;
    // Makes the level current and asks the island to change to it; false
    // (and nothing asked) when the level is refused.
    bool EnterLevel(int level);
    IUIExtension& UI() const;
    ISoundExtension& Sound() const;
    IShopManager& Shop() const;

    int curId = 0;
    int doneId = 0;

private:
    // The row state and reward state of the level `id` for a slot whose map
    // is of level `curId`, the last finished map `doneId`; `first` is the
    // list's first row.
    static ExploreItem::State RowState(int id, bool first, int curId, int gotReward);
    static ExploreItem::RewardState RowRewardState(int id, bool first, int curId, int doneId, int gotReward);
    void ShowRows();

    int firstLevel;
    int maxLevel;
    Engine::Image* headImage = nullptr;
    std::vector<ExploreItem*> levelItems;
};

}  // namespace Mossvale
