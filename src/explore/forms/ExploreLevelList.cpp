/*
 * Turns one save slot's record into a column of level rows and carries out the claim of a finished
 * map's rewards. OnInit collects and binds the rows, OnOpen copies the record's map ids, and
 * ShowRows derives each row's two states from those ids and the claimed mark. A claim changes the
 * record first, then hands the rewards to the shop and repaints the affected rows without
 * rebuilding the list. The services come through accessors that fall back to a base object when
 * their manager is absent, so callers need no null checks.
 */
#include "explore/forms/ExploreLevelList.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "explore/ExploreManager.h"
#include "explore/ExploreMapHelper.h"
#include "explore/IExploreHelper.h"
#include "explore/MapData.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/IUIExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/SaveBatch.h"
#include "frame/startup/ProcedureMain.h"
#include "store/IShopManager.h"
#include "store/ShopManager.h"
#include "tov/core/Game.h"
#include "tov/core/ProcedureManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

using State = ExploreItem::State;
using RewardState = ExploreItem::RewardState;

// With cur 5 and the reward claimed, level 4 is Done, 5 CanDone, 6 Unlock and 7 Lock. Before the
// claim 5 is Unlock and 6 stays locked, so claiming is what opens the next level. With cur 0 the
// first row is open whatever its id.
State ExploreLevelList::RowState(int id, bool first, int cur, int gotReward) {
    if (cur == 0 && first) return State::Unlock;
    if (id < cur) return State::Done;
    if (id == cur) return gotReward == 1 ? State::CanDone : State::Unlock;
    return gotReward == 1 && id == cur + 1 ? State::Unlock : State::Lock;
}

// With cur 5 and done 5, level 4 is Got and 5 is Can until claimed, then Got. With done still 4,
// level 5 is Lock because its map is not finished.
RewardState ExploreLevelList::RowRewardState(int id, bool first, int cur, int done, int gotReward) {
    if (cur == 0 && first) return RewardState::Lock;
    if (id < cur) return RewardState::Got;
    if (id == cur && id == done) return gotReward == 1 ? RewardState::Got : RewardState::Can;
    return RewardState::Lock;
}

void ExploreLevelList::Configure(const nlohmann::json& fields) {
    UGuiForm::Configure(fields);
    // The value given to the constructor is passed as the default for this field.
    maxLevel = Engine::JsonFields::ReadInt(fields, "maxLevel", maxLevel);
}

void ExploreLevelList::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    auto& form = GetGameObject();
    if (auto* head = form.Find("Panel/Bg/HeadImage")) headImage = head->GetComponent<Engine::Image>();
    if (headImage) {
        if (auto sprite = UIExtension::GetHeadSprite()) headImage->SetSprite(*sprite);
        headImage->SetNativeSize();
    }
    if (auto* rows = form.Find("Panel/Bg/Levels")) {
        for (const auto& child : rows->Children()) {
            if (auto* row = child->GetComponent<ExploreItem>()) {
                // Rows are kept in child order, which later decides the level each one shows, so
                // reordering the children renumbers them.
                row->Bind();
                levelItems.push_back(row);
            }
        }
    }
    if (auto* close = form.Find("Panel/Bg/CloseBtn")) {
        if (auto* button = close->GetComponent<Engine::Button>()) button->OnClick().AddListener([this] { CloseBtnClick(); });
    }
    if (levelItems.empty()) Engine::Log::Warning("Level list '" + UIFormAssetName() + "' has no rows.");
}

void ExploreLevelList::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    const MapData& record = Record();
    // Both ids are copies taken on opening, while GotReward is read from the record when needed;
    // RewardClick compares against these copies.
    curId = record.Id;
    doneId = record.DoneId;
    ShowRows();
}

void ExploreLevelList::ShowRows() {
    const int gotReward = Record().GotReward;
    for (size_t k = 0; k < levelItems.size(); ++k) {
        ExploreItem& row = *levelItems[k];
        // A list starting at level 101 shows 103 in its third row, where k is 2.
        const int id = firstLevel + static_cast<int>(k);
        // Only levels that exist are listed, and no more than the list shows.
        const bool listed = static_cast<int>(k) < maxLevel && ExploreMapHelper::FindLevel(id);
        row.GetGameObject().SetActive(listed);
        if (!listed) continue;
        row.Show(id, static_cast<int>(k), RowState(id, k == 0, curId, gotReward),
                 RowRewardState(id, k == 0, curId, doneId, gotReward), [this](ExploreItem& r) { GoClick(r); },
                 [this](ExploreItem& r) { RewardClick(r); });
    }
}

void ExploreLevelList::RewardClick(ExploreItem& row) {
    MapData& record = Record();
    // The tapped row must be the slot's current map, finished and unclaimed; the row's own state
    // is not relied on here.
    if (curId != doneId || record.GotReward != 0 || row.ID() != curId || !row.Info()) return;
    {
        // The claim reaches the settings file with the items it puts in the bundle.
        SaveBatch together;
        // Marked and saved before any reward moves, so another tap is turned away by the check
        // above.
        record.GotReward = 1;
        Slot().SaveData(false);
        const Engine::Image* icon = row.RewardImage();
        const std::string sprite = icon ? icon->Sprite() : std::string();
        const Engine::Vec3 from = icon ? icon->GetTransform().Position() : Engine::Vec3{};
        // All rewards start from the one icon's place and carry its sprite, even where a level
        // gives several.
        for (int id : row.Info()->Rewards) Shop().MoveToBox(id, sprite, from, ShopBoxType::DropAds);
    }
    // These are the states RowState and RowRewardState would give after the claim, so reopening
    // the list shows the same rows.
    row.SetState(State::CanDone);
    row.SetRewardState(RewardState::Got);
    const size_t next = static_cast<size_t>(row.Index()) + 1;
    // A hidden next row is one ShowRows did not list, and the last row has no successor; both are
    // left alone.
    if (next < levelItems.size() && levelItems[next]->GetGameObject().ActiveSelf()) {
        levelItems[next]->SetState(State::Unlock);
    }
    Sound().PlayUISound(SoundID::UI_Click);
}

void ExploreLevelList::CloseBtnClick() {
    Sound().PlayUISound(SoundID::UI_Close);
    Close();
}

void ExploreLevelList::OnClose(bool isShutdown, const std::any& userData) {
    // MoveBox runs once as the list closes rather than at each claim, and is left out at shutdown.
    if (!isShutdown) Shop().MoveBox();
    UGuiForm::OnClose(isShutdown, userData);
}

// The first level picks the slot, so every row of the list reads and writes the same record.
IExploreHelper& ExploreLevelList::Slot() const { return IExploreHelper::ForLevel(firstLevel); }
MapData& ExploreLevelList::Record() const { return Slot().GetData(); }

// SetCurLevel goes first because a refusal must leave the list open; only an accepted level closes
// it and reaches GoExplore.
bool ExploreLevelList::EnterLevel(int level) {
    ExploreManager* explore = Mossvale::Explore;
    if (!explore || !explore->SetCurLevel(level)) return false;
    Close();
    auto* procedures = TovFramework::Game::Procedure;
    if (auto* island = procedures ? procedures->GetProcedure<ProcedureMain>() : nullptr) island->GoExplore(level);
    return true;
}

// The fallback is a function static, so the returned reference stays valid after the call. Sound
// and Shop work the same way.
IUIExtension& ExploreLevelList::UI() const {
    static IUIExtension base;
    ExploreManager* explore = Mossvale::Explore;
    return explore ? explore->UI() : base;
}

ISoundExtension& ExploreLevelList::Sound() const {
    static ISoundExtension base;
    ExploreManager* explore = Mossvale::Explore;
    return explore ? explore->Sound() : base;
}

IShopManager& ExploreLevelList::Shop() const {
    static IShopManager base;
    ShopManager* shop = Mossvale::ShopManager;
    return shop ? static_cast<IShopManager&>(*shop) : base;
}

}  // namespace Mossvale
