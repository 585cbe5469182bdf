/*
 * Splits each delivery into two halves: DoneTask changes the obstacle's data at once, and a
 * routine changes the picture after DeliverSeconds. The routine carries the ShowRound value of its
 * start and gives up when that number has changed by the time it wakes. The overlay of the cursed
 * kinds is a child object built in OnShow from the data and dropped in OnHide, so no showing
 * inherits it from the one before.
 */
#include "explore/obstacles/ObsCurseKinds.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/ExploreManager.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"

namespace Mossvale {

namespace {

constexpr Engine::Vec3 SmallThornPos{0, 0, -0.01f};
constexpr const char* ThornName = "Thorn";

// A ThornIndex of 2 and the size "Big" give "Curse_2_Big"; without a manager the index falls back
// to 0.
std::string CurseSprite(const ExploreManager* manager, const char* size) {
    const int index = manager ? manager->CurLevelInfo().ThornIndex : 0;
    return "Curse_" + std::to_string(index) + "_" + size;
}

}  // namespace

// ---- Thorn ----

bool ObsThornEntity::Click() {
    if (!ObsEntity::Click()) return false;
    ShowRemoveForm();
    return true;
}

void ObsThornEntity::DoneTask(const std::vector<LevelBoxEntity*>& boxes) {
    if (!manager || !data) return;
    ObsEntity::DoneTask(boxes);
    // The list is kept in a member because RemoveSelf needs it for RemoveObsEntity only after the
    // delay.
    reached = manager->RemoveObsData(*this);
    StartRoutine(RemoveLater(ShowRound()));
}

Engine::Routine ObsThornEntity::RemoveLater(int round) {
    co_await Engine::WaitForSeconds(DeliverSeconds);
    if (round != ShowRound()) co_return;
    RemoveSelf();
}

void ObsThornEntity::RemoveSelf() {
    if (!manager) return;
    // The manager is copied to a local so that the sound call after the removal does not read this
    // entity's member again.
    ExploreManager* explore = manager;
    explore->RemoveObsEntity(this, reached);
    explore->Sound().PlayUISound(SoundID::UI_GetReward);
}

// ---- Curse overlay ----

void ObsCurseEntity::AddThornGo(const std::string& sprite, Engine::Vec3 local) {
    // Drops an earlier overlay first; otherwise its pointer would be overwritten while the object
    // still hung under the obstacle.
    RemoveThornGo();
    thornGo = GetGameObject().CreateChild(ThornName);
    thornGo->GetTransform().SetLocalPosition(local);
    auto* renderer = thornGo->AddComponent<Engine::SpriteRenderer>();
    SetLevelSprite(renderer, sprite);
    if (spriteRenderer) {
        renderer->SetMaterial(spriteRenderer->GetMaterial());
        renderer->SetSortingLayerName(spriteRenderer->SortingLayerName());
        renderer->SetSortingOrder(spriteRenderer->SortingOrder());
    }
}

void ObsCurseEntity::OnHide(bool isShutdown, const std::any& userData) {
    ObsEntity::OnHide(isShutdown, userData);
    RemoveThornGo();
}

void ObsCurseEntity::SetMat() {
    ObsEntity::SetMat();
    if (!thornGo || !spriteRenderer) return;
    if (auto* renderer = thornGo->GetComponent<Engine::SpriteRenderer>()) renderer->SetMaterial(spriteRenderer->GetMaterial());
}

// Without an overlay this only resets the pointer, so OnShow, OnHide and RemoveThorn can call it
// without asking first.
void ObsCurseEntity::RemoveThornGo() {
    if (thornGo) GetWorld().Destroy(thornGo);
    thornGo = nullptr;
}

Engine::Routine ObsCurseEntity::RemoveThornLater(int round) {
    co_await Engine::WaitForSeconds(DeliverSeconds);
    if (round != ShowRound()) co_return;
    RemoveThorn();
}

// ---- Small cursed object ----

void ObsSmallEntity::OnShow(const std::any& userData) {
    ObsEntity::OnShow(userData);
    RemoveThornGo();
    if (!data || data->Attr()->Time == ObsData::DoneTime) return;
    AddThornGo(CurseSprite(manager, "Small"), SmallThornPos);
}

bool ObsSmallEntity::Click() {
    if (!ObsEntity::Click()) return false;
    if (data->Attr()->Time != ObsData::DoneTime) ShowRemoveForm();
    return true;
}

void ObsSmallEntity::DoneTask(const std::vector<LevelBoxEntity*>& boxes) {
    if (!manager || !data) return;
    ObsEntity::DoneTask(boxes);
    // DoneTime is set before the wait, so a showing that starts during the delay already comes up
    // without the overlay.
    data->Attr()->Time = ObsData::DoneTime;
    StartRoutine(RemoveThornLater(ShowRound()));
}

void ObsSmallEntity::RemoveThorn() {
    RemoveThornGo();
    if (!manager) return;
    const auto& targets = manager->CurLevelInfo().Targets;
    // With a y of 3 the dialogue opens only when GetSmall(true) holds exactly three entries; a
    // level with fewer than two targets opens none.
    if (targets.size() > 1 && targets[1].y == static_cast<int>(manager->GetSmall(true).size())) {
        manager->UI().OpenTalkForm(TaskId(), nullptr);
    }
    manager->Sound().PlayUISound(SoundID::UI_GetReward);
}

// Level 3 gives 3 * 1000 + 2000601 = 2003601.
int ObsSmallEntity::TaskId() const { return (manager ? manager->Id() : 0) * 1000 + TalkBase; }

// ---- Cursed house ----

void ObsHouseEntity::OnShow(const std::any& userData) {
    ObsEntity::OnShow(userData);
    RemoveThornGo();
    if (!data || data->Unlock()) return;
    AddThornGo(CurseSprite(manager, "Big"), ThornPos);
}

bool ObsHouseEntity::Click() {
    if (!ObsEntity::Click()) return false;
    if (manager) manager->UI().OpenUIForm(static_cast<int>(UIFormId::ExploreEndForm), static_cast<ObsEntity*>(this));
    return true;
}

void ObsHouseEntity::DoneTask(const std::vector<LevelBoxEntity*>& boxes) {
    if (!manager || !data) return;
    ObsEntity::DoneTask(boxes);
    data->Attr()->Time = ObsData::DoneTime;
    // Finishing the map does not wait for the routine: if the round changes during the delay, only
    // the sound, the overlay's removal and the dialogue are skipped.
    manager->DoneExplore();
    StartRoutine(RemoveThornLater(ShowRound()));
}

void ObsHouseEntity::RemoveThorn() {
    if (manager) manager->Sound().PlayUISound(SoundID::UI_AnimalUnlock);
    RemoveThornGo();
    if (manager) manager->UI().OpenTalkForm(TaskId(), nullptr);
}

int ObsHouseEntity::TaskId() const { return (manager ? manager->Id() : 0) * 1000 + TalkBase; }

}  // namespace Mossvale
