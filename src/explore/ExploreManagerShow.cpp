// The map on screen: the ground, obstacles and boxes of every cell, the
// clouds over the closed areas, the monster, the decorations and the trail
// ball; the registries that the show events fill; the opening of an area
// and the leaving of the map.
#include "explore/ExploreManager.h"

#include "board/witch/CloudData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"
#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "explore/LevelBoxDataKinds.h"
#include "explore/ObsDataKinds.h"
#include "explore/boxes/LevelBoxAttackEntity.h"
#include "explore/boxes/LevelBoxCatEntity.h"
#include "explore/boxes/LevelBoxKinds.h"
#include "explore/boxes/LevelBoxMoneyEntity.h"
#include "explore/entities/CloudExploreEntity.h"
#include "explore/entities/DecData.h"
#include "explore/entities/DecEntity.h"
#include "explore/entities/EnemyData.h"
#include "explore/entities/EnemyEntity.h"
#include "explore/entities/LevelBoxEntity.h"
#include "explore/entities/ObsEntity.h"
#include "explore/entities/TileData.h"
#include "explore/entities/TileEntity.h"
#include "explore/obstacles/ObsCurseKinds.h"
#include "explore/obstacles/ObsKinds.h"
#include "explore/obstacles/ObsPermEntity.h"
#include "frame/kits/EntityExtension.h"
#include "tov/data/AssetUtility.h"
#include "tov/data/ResourceManager.h"
#include "tov/ui/EntityEvents.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

namespace {

// Puts the map on screen and takes it off again. The Show methods note each entity's id in
// shownIds and ask for the entity, which comes back through a show event, where Register files it
// by its class. SubscribeRegistry therefore has to run before the entities that are to be filed
// arrive. Unload hides by the noted ids and not by the registries, so that entities still loading
// go as well. UnlockNextMap trades one area's clouds for its obstacles, and the ball is loaded
// apart from all this as a plain scene object.
template <class Kind, class Base>
std::shared_ptr<Kind> As(const std::shared_ptr<Base>& data) {
    // The cast is not checked at run time: the caller must have chosen Kind from the data's own
    // type, or using the result is undefined behaviour.
    return std::static_pointer_cast<Kind>(data);
}

}  // namespace

void ExploreManager::ShowTile() {
    // Cleared ahead of the early return, so lookups find nothing old even when there is no map to
    // show.
    obsEntities.clear();
    boxEntities.clear();
    boxCatEntity = {};
    if (!map || !links.entity) return;
    for (const LevelTile& tile : map->Tiles()) {
        // A cell without a ground picture can still carry obstacles and a box, so only the ground
        // is skipped.
        if (tile.ImageId() > 0) {
            auto data = std::make_shared<TileData>(EntityExtension::GenerateSerialId(), EntityTypeId::Tile, tile.ImageId());
            data->SetPosition(tile.Pos);
            // The id is read before the data is moved into the show call, which leaves the pointer
            // empty.
            shownIds.push_back(data->Id());
            EntityExtension::ShowTile(*links.entity, std::move(data));
        }
        ShowObs(tile);
        ShowBox(tile);
    }
}

void ExploreManager::ShowObs(const LevelTile& tile) {
    // Cells flagged isFourPlus ask for none of their obstacles, also when UnlockNextMap opens
    // their area.
    if (tile.isFourPlus) return;
    for (const auto& data : tile.obsDatas) ShowObsEntity(data);
}

void ExploreManager::ShowBox(const LevelTile& tile) {
    if (tile.BoxData) ShowBoxEntity(tile.BoxData);
}

void ExploreManager::ShowObsEntity(const std::shared_ptr<ObsData>& data) {
    if (!data || !links.entity) return;
    auto& entity = *links.entity;
    shownIds.push_back(data->Id());
    // Each case must name the data class that belongs to its type. There is no default, so a type
    // added without a case would have its id noted but show nothing.
    switch (data->Type()) {
        case ObsType::Normal: EntityExtension::ShowObsNormal(entity, As<ObsNormalData>(data)); break;
        case ObsType::Level: EntityExtension::ShowObsLevel(entity, As<ObsLevelData>(data)); break;
        case ObsType::Res: EntityExtension::ShowObsRes(entity, As<ObsResData>(data)); break;
        case ObsType::Thorn: EntityExtension::ShowObsThorn(entity, As<ObsThornData>(data)); break;
        case ObsType::Energy: EntityExtension::ShowObsEnergy(entity, As<ObsEnergyData>(data)); break;
        case ObsType::Small: EntityExtension::ShowObsSmall(entity, As<ObsSmallData>(data)); break;
        case ObsType::House: EntityExtension::ShowObsHouse(entity, As<ObsHouseData>(data)); break;
        case ObsType::Perm: EntityExtension::ShowObsPerm(entity, As<ObsPermData>(data)); break;
        case ObsType::Bridge: EntityExtension::ShowObsBridge(entity, As<ObsBridgeData>(data)); break;
    }
}

void ExploreManager::ShowBoxEntity(const std::shared_ptr<LevelBoxData>& data) {
    if (!data || !links.entity) return;
    auto& entity = *links.entity;
    shownIds.push_back(data->Id());
    // The same pairing of type and data class holds for boxes, and a new box type needs its case
    // here too.
    switch (data->BoxType()) {
        case LevelBoxType::Magic: EntityExtension::ShowLevelBoxMagic(entity, As<LevelBoxMagicData>(data)); break;
        case LevelBoxType::Attack: EntityExtension::ShowLevelBoxAttack(entity, As<LevelBoxAttackData>(data)); break;
        case LevelBoxType::Money: EntityExtension::ShowLevelBoxMoney(entity, As<LevelBoxMoneyData>(data)); break;
        case LevelBoxType::Remove: EntityExtension::ShowLevelBoxRemove(entity, As<LevelBoxRemoveData>(data)); break;
        case LevelBoxType::Normal: EntityExtension::ShowLevelBoxNormal(entity, As<LevelBoxNormalData>(data)); break;
        case LevelBoxType::Cat: EntityExtension::ShowLevelBoxCat(entity, As<LevelBoxCatData>(data)); break;
    }
}

void ExploreManager::ShowCloud() {
    cloudEntities.clear();
    cloudIds.clear();
    if (!map) return;
    // Clouds cover only the areas after the last open one: with area 2 open out of 5, they lie
    // over 3, 4 and 5, and with all 5 open the loop does not run.
    for (int area = map->UnlockArea() + 1; area <= map->AreaNum(); ++area) {
        // Makes the area's entry before any of its clouds arrive, so even an area without cells
        // has one.
        cloudEntities[area];
        std::vector<int>& ids = cloudIds[area];
        const auto* tiles = map->GetAreaTile(area);
        if (!tiles || !links.entity) continue;
        for (const LevelTile* tile : *tiles) {
            auto data = std::make_shared<CloudData>(EntityExtension::GenerateSerialId(), EntityTypeId::Cloud, area,
                                                    tile->Row, tile->Col, CloudData::Plain);
            data->SetPosition(tile->Pos);
            // Noted twice for two uses: by area for UnlockNextMap, and in the common list for
            // Unload.
            ids.push_back(data->Id());
            shownIds.push_back(data->Id());
            EntityExtension::ShowCloudExplore(*links.entity, std::move(data));
        }
    }
}

void ExploreManager::ShowEnemy() {
    // Once every area is open there is no monster left to show.
    if (!map || map->UnlockAll() || !links.entity) return;
    const int area = map->UnlockArea();
    auto data = std::make_shared<EnemyData>(EntityExtension::GenerateSerialId(), EntityTypeId::Enemy,
                                            levelInfo.EnemyIndex, area);
    // The monster stands at the place the map gives for the last open area, not for the next
    // closed one.
    data->SetPosition(map->WitchPos(area));
    shownIds.push_back(data->Id());
    EntityExtension::ShowEnemy(*links.entity, std::move(data));
}

void ExploreManager::ShowDec() {
    decEntities.clear();
    if (!exploreInfo || !links.entity) return;
    // Both layers are built alike and differ only in the sort value, which is handed over with the
    // data.
    auto show = [this](const DecorateAttr& attr, int sort) {
        auto data = std::make_shared<DecData>(EntityExtension::GenerateSerialId(), EntityTypeId::Dec, attr, sort);
        data->SetPosition(LevelMap::DecPos(attr.Pos));
        shownIds.push_back(data->Id());
        EntityExtension::ShowDec(*links.entity, std::move(data));
    };
    for (const DecorateAttr& dec : exploreInfo->DecDown) show(dec, DecData::SortDown);
    for (const DecorateAttr& dec : exploreInfo->DecUp) show(dec, DecData::SortUp);
}

// The ball is scenery of the explore scene, not an entity: it goes when the
// scene goes. One that arrives after its map was left is not made.
void ExploreManager::LoadBall() {
    if (!exploreInfo || !links.resources || !links.world) return;
    TovFramework::LoadAssetCallbacks callbacks;
    const int round = loadRound;
    const Engine::Vec3 at = LevelMap::DecPos(exploreInfo->BallPos);
    // The asset may arrive much later, so the round and the position are copied into the callback.
    // It also holds this, so the manager must outlive the load.
    callbacks.success = [this, round, at](const std::string&, const TovFramework::AssetHandle& asset, float,
                                          const std::any&) {
        if (round != loadRound || !loaded || !asset->Template()) return;
        const int sceneId = links.exploreSceneId ? links.exploreSceneId() : 0;
        // Scene id 0 stands for no loaded scene here; without a scene to belong to, the ball is
        // not made.
        if (sceneId == 0) {
            Engine::Log::Warning(std::string("The explore scene is not loaded; the ") + BallAsset + " is not placed.");
            return;
        }
        if (Engine::GameObject* ball = asset->Template()->Instantiate(*links.world, nullptr, sceneId)) {
            ball->GetTransform().SetPosition(at);
            trailBall = ball;
            // The scene can destroy the ball on its own, so the raw pointer may be used only while
            // this token still reads true, as Unload checks.
            trailBallAlive = Engine::Liveness::Of(*ball);
        }
    };
    callbacks.failure = [](const std::string&, TovFramework::LoadResourceStatus, const std::string&, const std::any&) {};
    links.resources->LoadAsset(TovFramework::AssetUtility::GetPrefabsAsset(BallAsset), TovFramework::AssetType::Template,
                               BallPriority, std::move(callbacks));
}

void ExploreManager::UnlockNextMap() {
    if (!map) return;
    MapData& record = CurMapData();
    // The record must not count past the last area. With 2 open out of 5 it becomes 3 and area 3
    // is opened; at 5 nothing happens.
    if (record.UnlockArea >= map->AreaNum()) return;
    const int area = ++record.UnlockArea;
    // Only obstacles are asked for, since ShowTile has already shown the ground and boxes of every
    // cell. It also asked for the obstacles the cells held then.
    for (const LevelTile* tile : map->UnlockNextArea(area)) ShowObs(*tile);
    // By the ids asked for: a cloud still on its way is dropped as well.
    if (links.entity) {
        // Indexing adds an empty list when the area has no clouds noted, so the loop is simply
        // skipped; the entry is erased below.
        for (int id : cloudIds[area]) links.entity->HideEntity(id);
    }
    cloudIds.erase(area);
    cloudEntities[area].clear();
}

void ExploreManager::RemoveEnemy() {
    EnemyEntity* enemy = enemyEntity.Get();
    // The pointer is taken first, as the handle is emptied before the entity is hidden and lookups
    // stop finding the monster at once.
    enemyEntity = {};
    if (enemy && links.entity) links.entity->HideEntity(enemy->Id());
}

void ExploreManager::Unload() {
    // Comes first, so that an entity arriving during the teardown is not filed in registries about
    // to be cleared.
    UnsubscribeRegistry();
    RemoveEnemy();
    // The ball would go with the scene; a map loaded again into the same scene makes its own.
    if (trailBallAlive && *trailBallAlive && links.world) links.world->Destroy(trailBall);
    trailBall = nullptr;
    trailBallAlive.reset();
    // Every entity this map asked for, shown or still on its way, goes.
    if (auto* entities = links.entity) {
        for (int id : shownIds) entities->HideEntity(id);
        entities->HideAllEntitiesInGroup("Tile");
    }
    shownIds.clear();
    cloudIds.clear();
    // Done after the hiding, as this only forgets the handles and hides nothing.
    ClearRegistries();
    // MergeSequence, HideBoxesLater and the ball's callback test this flag after their wait, so
    // clearing it makes them stop even when no new map is loaded.
    loaded = false;
    input.Close();
    map.reset();
}

void ExploreManager::SubscribeRegistry() {
    // 0 means not subscribed. A second subscription would file every arrival twice, which would
    // double the clouds and decorations, as they are appended to lists.
    if (showSubscription || !links.events) return;
    showSubscription = links.events->Subscribe<TovFramework::ShowEntitySuccessEventArgs>(
        [this](const void*, TovFramework::ShowEntitySuccessEventArgs& e) {
            // The entity may have been given up by the time its event is handled; only one the
            // manager still holds is filed.
            if (links.entity && links.entity->HasEntity(e.EntityId)) Register(e.Entity);
        });
}

void ExploreManager::UnsubscribeRegistry() {
    if (showSubscription && links.events) {
        links.events->Unsubscribe(TovFramework::ShowEntitySuccessEventArgs::EventId, showSubscription);
    }
    // Reset even when there was nothing to unsubscribe from, so SubscribeRegistry can subscribe
    // again.
    showSubscription = 0;
}

// Sorts an arrival by its class. Ground tiles and other entities match no branch and are not
// filed; Unload hides the tiles by id and by group.
void ExploreManager::Register(TovFramework::EntityLogic* logic) {
    if (auto* box = dynamic_cast<LevelBoxEntity*>(logic)) {
        boxEntities[box->Id()] = box;
        // The cat box is kept in a handle of its own besides the registry, so a later cat box
        // replaces the earlier one there.
        if (box->Data() && box->Data()->BoxType() == LevelBoxType::Cat) boxCatEntity = box;
    } else if (auto* obs = dynamic_cast<ObsEntity*>(logic)) {
        obsEntities[obs->Id()] = obs;
    } else if (auto* cloud = dynamic_cast<CloudExploreEntity*>(logic)) {
        // Clouds are grouped under their level, the key by which CloudsOf finds them and
        // UnlockNextMap clears them.
        cloudEntities[cloud->Level()].emplace_back(cloud);
    } else if (auto* dec = dynamic_cast<DecEntity*>(logic)) {
        decEntities.emplace_back(dec);
    } else if (auto* enemy = dynamic_cast<EnemyEntity*>(logic)) {
        enemyEntity = enemy;
    }
}

// The two single handles are emptied along with the containers, so no lookup can reach an entity
// of the map that was left.
void ExploreManager::ClearRegistries() {
    cloudEntities.clear();
    obsEntities.clear();
    boxEntities.clear();
    decEntities.clear();
    enemyEntity = {};
    boxCatEntity = {};
}

}  // namespace Mossvale
