// Boxes made, merged and taken away: the merge of a group with its two
// steps, the target dialogue, new boxes placed near their source, the
// removal of boxes and obstacles, and the merge's hooks.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "explore/ExploreManager.h"
#include "explore/ExploreMapHelper.h"
#include "explore/LevelBoxData.h"
#include "explore/MapData.h"
#include "explore/ObsData.h"
#include "explore/entities/EnemyEntity.h"
#include "explore/entities/LevelBoxEntity.h"
#include "explore/entities/ObsEntity.h"
#include "explore/DropEffectArgs.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

// Carries out merges and the adding and removal of boxes and obstacles, usually in two halves: the
// model in `map` changes at once, then the entities on screen follow. StartMerge rewrites the
// model and hands the made and the old boxes to MergeSequence, which waits out the flight, swaps
// the entities and then calls the hooks. boxEntities and obsEntities are keyed by entity id, and
// an entity leaves its registry no later than it is told to hide. Routines note loadRound before a
// wait and compare it afterwards, so one begun on an earlier map leaves the next one alone.
bool ExploreManager::StartMerge(LevelBoxEntity& box) {
    const std::shared_ptr<LevelBoxData> dragged = box.SharedData();
    LevelMap::BoxList oldBoxes;
    LevelMap::BoxList made = map->MergeSames(curSames, *dragged, oldBoxes, links.wallet && links.wallet->Vip());
    if (made.empty()) {
        // The chain has no next level: the drop is a plain one.
        return false;
    }
    // Touch stays locked until MergeSequence ends; both of its exits unlock it.
    canTouchBox = false;
    curSames.clear();
    // The routine gets plain ids and not the box itself, since it runs on after a wait, when the
    // dragged entity may be gone.
    StartRoutine(MergeSequence(std::move(made), std::move(oldBoxes), box.Id(), dragged->BoxId()));
    return true;
}

Engine::Routine ExploreManager::MergeSequence(LevelMap::BoxList made, LevelMap::BoxList oldBoxes, int draggedEntity,
                                              int draggedId) {
    const int round = loadRound;
    // The target stays where it is; the others fly to it.
    if (LevelTile* drop = GetTile(made.front()->Row(), made.front()->Col())) {
        for (size_t i = 1; i < oldBoxes.size(); ++i) {
            if (LevelBoxEntity* entity = EntityOf(*oldBoxes[i])) entity->MoveToTile(*drop);
        }
    }
    co_await Engine::WaitForSeconds(MergeSeconds);
    // The map was left or loaded again during the wait, so its entities are no longer touched.
    // Touch is still unlocked here, or this exit would leave DragStart refusing boxes.
    if (round != loadRound || !loaded) {
        canTouchBox = true;
        co_return;
    }
    // The dragged box is handled apart from oldBoxes, which is also why the count given to
    // MergeAct adds 1.
    HideBoxEntity(draggedEntity);
    for (const auto& old : oldBoxes) HideBoxEntity(old->Id());
    int exp = 0;
    for (const auto& data : made) {
        ShowBoxEntity(data);
        // Only boxes of a higher id than the dragged one earn experience. With 101 dragged and
        // 102, 102 and 101 made, the two 102s count and the leftover 101 does not.
        if (data->BoxId() > draggedId) exp += data->Exp();
    }
    Sound().PlaySound(SoundID::Merge);
    const Engine::Vec3 at = made.front()->Position();
    if (links.entity) ExploreMapHelper::ShowMergeEffect(*links.entity, at);
    AddExp(exp, at);
    MergeAct(static_cast<int>(oldBoxes.size()) + 1);
    // Talk ids are grouped by map in thousands: map 3 asks for 3000 + TargetTalk.
    if (FirstTargetMade(made)) UI().OpenTalkForm(curId * 1000 + TargetTalk, nullptr);
    canTouchBox = true;
}

// Counted in the model, which holds the new boxes already (their entities
// arrive a frame later).
bool ExploreManager::FirstTargetMade(const LevelMap::BoxList& made) {
    if (levelInfo.Targets.empty() || !map) return false;
    const Vector2Int target = levelInfo.Targets.front();
    // This merge itself must have made the target box, so a count that was already right does not
    // open the dialogue after an unrelated merge.
    const bool makes = std::any_of(made.begin(), made.end(), [&](const auto& data) {
        return data->BoxId() == target.x && !data->CanMerge();
    });
    // The count must match exactly. For a target of (205, 3) the merge that brings the map to
    // three such boxes passes, and one that brings it to four does not.
    return makes && static_cast<int>(map->GetBoxById(target.x).size()) == target.y;
}

void ExploreManager::AddExp(int, Engine::Vec3) {}

// One merge counts once however many boxes went into it; the size passed in is not used.
void ExploreManager::MergeAct(int) { taskManager.AddNum(MergeTask, 1); }

bool ExploreManager::ShowBoxs(const std::vector<int>& ids, Engine::Vec3 start, int row, int col) {
    // Without a map the overload below gets no list at all, which fails silently, unlike an empty
    // list.
    return ShowBoxs(map ? map->ShowBoxs(ids, start, row, col) : std::nullopt);
}

bool ExploreManager::ShowBoxs(const std::vector<int>& ids, const std::vector<LevelTile*>& emptyTiles, Engine::Vec3 start) {
    if (!map) return false;
    return ShowBoxs(std::optional<LevelMap::BoxList>(map->ShowBoxs(ids, emptyTiles, start)));
}

// No list means there was nothing to ask; an empty list means the map found no room, and only that
// shows the tip.
bool ExploreManager::ShowBoxs(const std::optional<LevelMap::BoxList>& boxes) {
    if (!boxes) return false;
    if (boxes->empty()) {
        UI().OpenTipForm("NoSpace");
        return false;
    }
    for (const auto& data : *boxes) ShowBoxEntity(data);
    return true;
}

std::vector<LevelTile*> ExploreManager::GetEmptyTile(int row, int col, int num) {
    std::vector<LevelTile*> found;
    if (LevelTile* tile = GetTile(row, col)) map->GetEmptyTile(tile, found, num);
    return found;
}

void ExploreManager::RemoveObs(ObsEntity* obs) {
    if (!obs) return;
    // The argument is evaluated before the call, so the model drops the obstacle while its entity
    // still holds the data, and the list that comes back names the obstacles to refresh.
    RemoveObsEntity(obs, RemoveObsData(*obs));
}

LevelMap::ObsList ExploreManager::RemoveObsData(ObsEntity& obs) {
    if (!obs.Data() || !map) return {};
    return map->RemoveObs(*obs.Data());
}

void ExploreManager::RemoveObsEntity(ObsEntity* obs, const LevelMap::ObsList& reached) {
    if (!obs) return;
    obsEntities.erase(obs->Id());
    if (links.entity) links.entity->HideEntity(obs->Id());
    for (const auto& data : reached) {
        // An obstacle in the model may have no live entity, so both a missing entry and a dead
        // handle are passed over.
        auto it = obsEntities.find(data->Id());
        if (ObsEntity* entity = it == obsEntities.end() ? nullptr : it->second.Get()) entity->SetMat();
    }
}

// Turns the item id into an image name and that into a sprite name; if either step fails, it logs
// which one and opens no form.
void ExploreManager::DropFlight(int itemId, int num, Engine::Vec3 from) {
    const auto image = arrows.ObsDropImage(itemId);
    if (!image) {
        Engine::Log::Warning("Explore drop " + std::to_string(itemId) + " not flown: the item table lacks it.");
        return;
    }
    const std::string sprite = LevelSprite(*image);
    if (sprite.empty()) {
        Engine::Log::Warning("Explore drop " + std::to_string(itemId) + " not flown: no picture in LevelAtlas.");
        return;
    }
    UI().OpenUIForm(static_cast<int>(UIFormId::ExploreDropForm),
                    DropEffectArgs::Create(sprite, from, UIExtension::GetExploreDropPos(), num, SoundID::UI_Diamond,
                                           DropEffectDir::Up, nullptr, true));
}

void ExploreManager::RemoveLevelBox(LevelBoxEntity* box) {
    if (!box || !box->Data()) return;
    // The data is reached through the entity, so the model goes first and the entity is hidden
    // after it.
    RemoveLevelBoxData(*box->Data());
    RemoveLevelBoxEntity(box);
}

void ExploreManager::RemoveLevelBoxData(const LevelBoxData& data) {
    if (map) map->RemoveBox(data);
}

void ExploreManager::RemoveLevelBoxEntity(LevelBoxEntity* box) {
    if (!box) return;
    boxEntities.erase(box->Id());
    if (links.entity) links.entity->HideEntity(box->Id());
}

// Out of the registry at once, so no count finds a box that is on its way out.
void ExploreManager::RemoveLevelBoxEntities(std::vector<int> entityIds, float seconds) {
    for (int id : entityIds) boxEntities.erase(id);
    if (!entityIds.empty()) StartRoutine(HideBoxesLater(std::move(entityIds), seconds));
}

// The ids are taken by value, so the routine owns its list for the whole wait.
Engine::Routine ExploreManager::HideBoxesLater(std::vector<int> entityIds, float seconds) {
    const int round = loadRound;
    co_await Engine::WaitForSeconds(seconds);
    if (round != loadRound || !loaded) co_return;
    for (int id : entityIds) HideBoxEntity(id);
}

void ExploreManager::HideBoxEntity(int entityId) {
    boxEntities.erase(entityId);
    // An id may come here after its entity has gone, so it is hidden only while shown or still
    // loading.
    if (links.entity && (links.entity->HasEntity(entityId) || links.entity->IsLoadingEntity(entityId))) {
        links.entity->HideEntity(entityId);
    }
}

LevelMap::BoxList ExploreManager::GetBoxById(int id) { return map ? map->GetBoxById(id) : LevelMap::BoxList{}; }

// Gives null both for a box whose entity has not arrived yet and for one already taken out, so
// callers must test the result.
LevelBoxEntity* ExploreManager::EntityOf(const LevelBoxData& data) const {
    auto it = boxEntities.find(data.Id());
    return it == boxEntities.end() ? nullptr : it->second.Get();
}

void ExploreManager::ExploreEnemyHit::Attacked(int damage) {
    if (EnemyEntity* enemy = manager.GetEnemyEntity()) {
        enemy->Attacked(damage);
        return;
    }
    Engine::Log::Warning("A ball hit the monster before it stood on the map; the hit only lowers its hit points.");
    MapData& record = manager.CurMapData();
    // Hit points stop at 0: with 5 left, a hit of 8 stores 0 and not -3.
    record.WitchHp = std::max(0, record.WitchHp - damage);
    manager.SaveMapData(false);
}

}  // namespace Mossvale
