/*
 * Runs an explore obstacle from showing to hiding. OnShow binds the data, look and touch outline,
 * and OnHide gives up the panels and the mining effect. A paid mining goes through PayAndMine,
 * which settles and saves the result first, then through MineEffect and the MineDone routine,
 * which ends in the kind's MineShown. Panels arrive through callbacks that hold the entity weakly
 * and store a handle, which the matching hide method gives back. Two counters, showRound and
 * infoAsk, let a late routine or bubble notice that it no longer belongs to the current state.
 */
#include "explore/entities/ObsEntity.h"

#include <cmath>

#include "board/panels/IWuiManager.h"
#include "board/panels/InfoPanel.h"
#include "board/pieces/EffectData.h"
#include "board/pieces/EffectMineEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/ExploreManager.h"
#include "explore/ExploreMapHelper.h"
#include "explore/entities/LevelBoxEntity.h"
#include "explore/panels/WMinePanel.h"
#include "explore/panels/WRemovePanel.h"
#include "explore/panels/WTimePanel.h"
#include "frame/kits/EntityExtension.h"
#include "frame/tables/GameConstant.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/SaveBatch.h"
#include "frame/tables/DRExploreBox.h"

namespace Mossvale {

void ObsEntity::OnInit(const std::any& userData) {
    MapEntity::OnInit(userData);
    spriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
    pCollider2D = GetGameObject().GetComponent<Engine::PolygonCollider2D>();
}

void ObsEntity::OnShow(const std::any& userData) {
    MapEntity::OnShow(userData);
    // State left by an earlier showing is reset before the data is checked, so even an entity that
    // stays blank starts with no drops and no mining.
    ++showRound;
    data = dynamic_cast<ObsData*>(m_EntityData.get());
    dropIds.clear();
    isMining = false;
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    if (!data) {
        Engine::Log::Error("Obstacle entity " + std::to_string(Id()) + " shown without obstacle data; it stays blank.");
        return;
    }
    SetMat();
    SetLevelSprite(spriteRenderer, data->Image());
    // With no manager, or no points for the box, an empty list replaces the outline, so the shape
    // of an earlier showing does not stay on the collider.
    if (pCollider2D) {
        pCollider2D->SetEnabled(true);
        const auto* points = manager ? manager->GetPoints(data->BoxId()) : nullptr;
        pCollider2D->SetPoints(points ? *points : std::vector<Engine::Vec2>{});
    }
}

void ObsEntity::OnHide(bool isShutdown, const std::any& userData) {
    MapEntity::OnHide(isShutdown, userData);
    // Moves the round on, so a MineDone still waiting finds a different number and leaves without
    // showing a result on the hidden entity.
    ++showRound;
    isMining = false;
    mineEffect.Hide();
    HideInfoPanel();
    HideMineForm();
    HideRemoveForm();
    RemoveTimePanel();
}

void ObsEntity::OnAttached(TovFramework::EntityLogic& child, Engine::GameObject& parentTransform,
                           const std::any& userData) {
    MapEntity::OnAttached(child, parentTransform, userData);
    mineEffect.Attached(child);
}

void ObsEntity::OnDetached(TovFramework::EntityLogic& child, const std::any& userData) {
    MapEntity::OnDetached(child, userData);
    mineEffect.Detached(child);
}

void ObsEntity::SetMat() {
    // Missing data falls to the default look. Both setters leave the material alone without a
    // renderer or a manager.
    if (data && data->Attr()->Time == ObsData::GreyTime) SetGrayMat();
    else SetDefaultMat();
}

void ObsEntity::SetGrayMat() {
    if (spriteRenderer && manager) spriteRenderer->SetMaterial(manager->GetMat("BoxGray"));
}

void ObsEntity::SetDefaultMat() {
    if (spriteRenderer && manager) spriteRenderer->SetMaterial(manager->GetMat("Box"));
}

// Only judges the tap and changes nothing. Missing data refuses as well, so after a true answer a
// kind can use data without a null check.
bool ObsEntity::Click() { return data && !isMining && data->Attr()->Time != ObsData::GreyTime; }

Engine::Vec3 ObsEntity::Position() const { return GetTransform().Position(); }

void ObsEntity::SaveMap(bool save) {
    if (manager) manager->SaveMapData(save);
}

// ---- Panels ----

void ObsEntity::ShowMineForm() {
    // The handle stays empty until the callback delivers a panel of the right type to a living
    // entity. The weak reference lets a callback that comes after the obstacle is gone do nothing.
    mineForm = {};
    if (!manager) return;
    manager->Wui().ShowExplorePanel(MinePanelName, *this, Position(),
                                    [self = Engine::WeakRef<ObsEntity>(this)](BaseWuiPanel& panel, WuiHandle handle) {
                                        ObsEntity* obs = self.Get();
                                        auto* mine = dynamic_cast<WMinePanel*>(&panel);
                                        if (!obs || !mine) return;
                                        obs->mineForm = handle;
                                        mine->Show(*obs);
                                    });
}

void ObsEntity::HideMineForm() {
    if (mineForm.panel && manager) manager->Wui().HideExplorePanel(mineForm);
    mineForm = {};
}

void ObsEntity::ShowTimeForm(int time) {
    timeForm = {};
    if (!manager) return;
    manager->Wui().ShowExplorePanel(TimePanelName, *this, Position(),
                                    [self = Engine::WeakRef<ObsEntity>(this), time](BaseWuiPanel& panel, WuiHandle handle) {
                                        ObsEntity* obs = self.Get();
                                        auto* count = dynamic_cast<WTimePanel*>(&panel);
                                        if (!obs || !count) return;
                                        obs->timeForm = handle;
                                        // The panel's end action gets its own weak copy, since it
                                        // fires after this callback has returned. TimeEndAction is
                                        // virtual, so a kind's override is reached from here.
                                        count->Show(time, [self](int seconds) {
                                            if (ObsEntity* owner = self.Get()) owner->TimeEndAction(seconds);
                                        });
                                    });
}

void ObsEntity::RemoveTimePanel() {
    if (timeForm.panel && manager) manager->Wui().HideExplorePanel(timeForm);
    timeForm = {};
}

void ObsEntity::ShowRemoveForm() {
    removeForm = {};
    if (!manager) return;
    manager->Wui().ShowExplorePanel(RemovePanelName, *this, Position(),
                                    [self = Engine::WeakRef<ObsEntity>(this)](BaseWuiPanel& panel, WuiHandle handle) {
                                        ObsEntity* obs = self.Get();
                                        auto* remove = dynamic_cast<WRemovePanel*>(&panel);
                                        if (!obs || !remove) return;
                                        obs->removeForm = handle;
                                        remove->Init(*obs);
                                    });
}

void ObsEntity::HideRemoveForm() {
    if (removeForm.panel && manager) manager->Wui().HideExplorePanel(removeForm);
    removeForm = {};
}

// The stored pointer is cast only while its handle is current. Callers should ask again each time
// and expect null.
WMinePanel* ObsEntity::MineForm() const { return mineForm.Current() ? dynamic_cast<WMinePanel*>(mineForm.panel) : nullptr; }
WTimePanel* ObsEntity::TimeForm() const { return timeForm.Current() ? dynamic_cast<WTimePanel*>(timeForm.panel) : nullptr; }
WRemovePanel* ObsEntity::RemoveForm() const {
    return removeForm.Current() ? dynamic_cast<WRemovePanel*>(removeForm.panel) : nullptr;
}

void ObsEntity::ShowInfoPanel(int id, Engine::Vec3 offset, int animType) {
    // An obstacle holds one bubble at a time; a request made while infoPanel is set is ignored.
    if (!manager || infoPanel) return;
    const DRExploreBox* row = manager->GetBoxTable(id);
    if (!row) {
        Engine::Log::Warning("Obstacle " + std::to_string(BoxId()) + " drops box " + std::to_string(id) +
                             ", which the ExploreBox table lacks; no bubble is shown.");
        return;
    }
    // Each request takes a new number. If 4 and 5 are asked before a panel arrives, the answer to
    // 4 is refused with false and only 5 may fill infoPanel.
    const int ask = ++infoAsk;
    const std::string image = manager->PicSprite(GameConstant::PicName(row->Image()));
    auto self = Engine::WeakRef<ObsEntity>(this);
    manager->Wui().ShowExploreInfo(
        *this, image, Position() + offset, animType,
        [self] {
            if (ObsEntity* obs = self.Get()) obs->GetMineReward();
        },
        [self, ask](InfoPanel& panel) {
            ObsEntity* obs = self.Get();
            if (!obs || obs->infoAsk != ask || obs->infoPanel) return false;
            obs->infoPanel = &panel;
            return true;
        });
}

void ObsEntity::HideInfoPanel() {
    // The number moves on even when no bubble is held, which turns away one that is still on its
    // way.
    ++infoAsk;
    if (!infoPanel) return;
    // The field is cleared before the hide call, so code reached from that call no longer finds
    // the panel here. The owner check leaves alone a panel that has since gone to another owner.
    InfoPanel* panel = infoPanel;
    infoPanel = nullptr;
    if (manager && panel->ExploreOwner() == this) manager->Wui().HideInfoPanel(*panel);
}

// ---- Mining ----

void ObsEntity::PayAndMine(int energy) {
    // While one mining plays, isMining keeps a second payment from being taken.
    if (!data || isMining) return;
    {
        // Mine changes the model before SaveMap records it, and the energy is taken while the same
        // batch lives. The inner braces end the batch before MineEffect, so the settled result
        // does not depend on the 2 s playing to their end.
        SaveBatch together;
        Mine();
        SaveMap(true);
        if (GameManager* wallet = manager ? manager->Wallet() : nullptr) wallet->ChangeEnergy(-energy, true);
    }
    MineEffect();
}

void ObsEntity::MineEffect() {
    // Set first, so taps and further payments are refused until MineDone or a new showing clears
    // it.
    isMining = true;
    if (manager) manager->Sound().PlaySound(SoundID::Mine);
    HideMineForm();
    auto sparkle = std::make_shared<EffectMineData>(EntityExtension::GenerateSerialId(), EntityTypeId::EffectMine, Id());
    mineEffect.Show(Id(), std::move(sparkle),
                    [](auto& entities, auto effect) { EntityExtension::ShowEffectMine(entities, std::move(effect)); });
    StartRoutine(MineDone(showRound));
}

Engine::Routine ObsEntity::MineDone(int round) {
    co_await Engine::WaitForSeconds(MineSeconds);
    // A mining begun in round 3 wakes with 3; if the entity was hidden (4) and shown again (5)
    // meanwhile, the numbers differ and the new showing is left untouched.
    if (round != showRound) co_return;
    mineEffect.Hide();
    // Cleared before MineShown, so the kind's result runs on an obstacle that no longer counts as
    // mining.
    isMining = false;
    MineShown();
    if (manager) manager->Sound().PlaySound(SoundID::MineDone);
}

// ---- Drops ----

int ObsEntity::RollDrop(size_t at) {
    if (!data || at >= data->DropNum().size()) return 0;
    const Engine::Vec2 range = data->DropNum()[at];
    const int low = static_cast<int>(range.x);
    const int high = static_cast<int>(range.y);
    // A range of (2, 5) gives 2, 3 or 4, and (2, 2) gives 2. Without a manager there is no random
    // source, so the lower bound stands.
    if (high <= low || !manager) return low;
    return manager->GetRandom().Range(low, high);
}

const std::vector<int>& ObsEntity::Drops() {
    // A filled list is returned as it is until OnShow clears it. The result refers to the member,
    // so a caller that needs it beyond the next showing must copy it.
    if (!dropIds.empty() || !data) return dropIds;
    for (size_t at = 0; at < data->Drops().size(); ++at) {
        const int count = RollDrop(at);
        // Ids 7 and 9 with rolled counts 2 and 1 become 7, 7, 9.
        for (int n = 0; n < count; ++n) dropIds.push_back(data->Drops()[at]);
    }
    return dropIds;
}

std::vector<std::pair<int, int>> ObsEntity::DictDrops() {
    std::vector<std::pair<int, int>> counts;
    if (!data) return counts;
    for (size_t at = 0; at < data->Drops().size(); ++at) {
        const int id = data->Drops()[at];
        const int count = RollDrop(at);
        // Entries that share an id are merged in order of first appearance: ids 7, 9, 7 rolled as
        // 2, 1, 3 give (7, 5), (9, 1). A roll of 0 still adds its pair, so callers can meet a
        // count of 0.
        auto same = std::find_if(counts.begin(), counts.end(), [id](const auto& entry) { return entry.first == id; });
        if (same == counts.end()) counts.emplace_back(id, count);
        else same->second += count;
    }
    return counts;
}

// ---- Delivery ----

void ObsEntity::DoneTask(const std::vector<LevelBoxEntity*>& boxes) {
    HideRemoveForm();
    if (!manager) return;
    std::vector<int> flying;
    for (LevelBoxEntity* box : boxes) {
        if (!box || !box->Data()) continue;
        // The record goes first, while the box still has its data. Ids rather than pointers are
        // collected, because the entities are removed only after the glide.
        manager->RemoveLevelBoxData(*box->Data());
        box->MoveTo(Position());
        flying.push_back(box->Id());
    }
    manager->RemoveLevelBoxEntities(std::move(flying), DeliverSeconds);
}

// ---- Cool-down end ----

void ObsEntity::TimeEndAction(int seconds) {
    if (!data || !manager) return;
    // Time is a point on the manager's millisecond clock, so this is what really remains, whatever
    // number the panel passed in.
    const std::int64_t left = data->Attr()->Time - manager->NowMs();
    if (seconds != 0 && left > 1000) {
        // Whole seconds are priced: 90500 ms left asks the price of 90 s. With 1000 ms or less
        // left, or with seconds at 0, this block is skipped and nothing is charged.
        const int price = ExploreMapHelper::Diamond(static_cast<int>(left / 1000));
        GameManager* wallet = manager->Wallet();
        // Without a wallet or enough diamonds the shop opens instead; the return comes before any
        // change, so the cool-down and its panel stay.
        if (!wallet || !wallet->DiamondEnough(price, false)) {
            manager->UI().OpenUIForm(static_cast<int>(UIFormId::ExploreShopForm), DiamondTab);
            return;
        }
        // The map with the cool-down gone reaches the file with the spending.
        SaveBatch together;
        data->Attr()->Time = ObsData::FreeTime;
        SaveMap(true);
        wallet->AddDiamond(-price, true);
    }
    // Both the free and the paid end arrive here; the time panel is given back before the mine
    // panel is asked for.
    RemoveTimePanel();
    ShowMineForm();
    ReflashState();
}

}  // namespace Mossvale
