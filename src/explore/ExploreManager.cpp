#include "explore/ExploreManager.h"

#include "engine/core/Log.h"
#include "explore/ExploreMapHelper.h"
#include "explore/IExploreHelper.h"
#include "explore/MapData.h"
#include "frame/tables/DRExploreBox.h"
#include "frame/tables/DRObstacle.h"
#include "tov/core/Game.h"
#include "tov/data/DataTableManager.h"

namespace Mossvale {

void ExploreManager::Init() {
    auto* tables = TovFramework::Game::DataTable;
    SetTables(tables ? tables->GetDataTable<DRExploreBox>() : nullptr, tables ? tables->GetDataTable<DRObstacle>() : nullptr);
    if (!helper) SetCurLevel(1);
}

void ExploreManager::SetTables(const TovFramework::DataTable<DRExploreBox>* boxes,
                               const TovFramework::DataTable<DRObstacle>* obstacles) {
    dtExploreBox = boxes;
    dtObstacle = obstacles;
}

void ExploreManager::SetOrderManager(IExploreOrderManager* orders) {
    orderManager = orders ? orders : &baseOrders;
    if (helper) orderManager->SetData(helper->GetData());
}

bool ExploreManager::SetCurLevel(int index) {
    const ExploreLevelInfo* level = ExploreMapHelper::FindLevel(index);
    if (!level) {
        Engine::Log::Warning("Explore level " + std::to_string(index) + " has no definition; level " +
                             std::to_string(curId) + " stays chosen");
        return false;
    }
    IExploreHelper& slot = IExploreHelper::ForLevel(index);
    if (slot.GetData().Id > index) {
        Engine::Log::Warning("Explore level " + std::to_string(index) + " is below level " +
                             std::to_string(slot.GetData().Id) + ", whose map its save slot holds; level " +
                             std::to_string(curId) + " stays chosen");
        return false;
    }
    curId = index;
    levelInfo = *level;
    helper = &slot;
    orderManager->SetData(helper->GetData());
    return true;
}

void ExploreManager::SetColliderInfo(const BoxColliderInfo& info) {
    for (const auto& outline : info.BoxColliders) colliderInfo[outline.BoxId] = outline.Points;
}

MapData& ExploreManager::CurMapData() { return (helper ? *helper : IExploreHelper::ForLevel(curId)).GetData(); }

void ExploreManager::NewMap(MapData& record) {
    record.Id = curId;
    record.GotReward = 0;
    record.UnlockArea = 0;
    record.WitchHp = 0;
    record.GiftId = 0;
    record.Obss.clear();
    record.Boxs.clear();
    record.Items.clear();
    record.OrderTime = 0;
    record.Orders.clear();
    orderManager->NewOrders();
    record.TaskNum = 0;
    record.Tasks.assign(ExploreMapHelper::TaskCount, Vector3Int{});
}

void ExploreManager::Load() {
    loaded = true;
    newIn = false;
    map.reset();
    if (!helper && !SetCurLevel(curId)) return;
    const std::string level = "Explore level " + std::to_string(curId);
    if (!exploreInfo) {
        Engine::Log::Error(level + " was loaded without its layout; no map is built");
        return;
    }
    MapData& record = helper->GetData();
    if (record.Id < curId) {
        NewMap(record);
        newIn = true;
    } else if (record.Id != curId) {
        Engine::Log::Error(level + ": its save slot holds the map of level " + std::to_string(record.Id) +
                           ", which is kept; no map is built");
        return;
    }
    map = std::make_unique<LevelMap>(*exploreInfo, record, levelInfo, LevelMap::Tables{dtExploreBox, dtObstacle}, *helper);
    SaveMapData(false);
}

void ExploreManager::StartExplore(Engine::Camera* camera) {
    exploreCamera = camera;
    if (!newIn || !exploreInfo || !helper) return;
    const Engine::Vec3 start = exploreInfo->CameraPos;
    CurMapData().CameraPos = {start.x + LevelMap::XY, start.y + LevelMap::XY, NewMapZoom};
    SaveMapData(false);
}

void ExploreManager::EndExplore(bool isShutdown) {
    if (isShutdown) return;
    exploreCamera = nullptr;
    if (loaded) SaveMapData(true);
}

void ExploreManager::Unload() {
    loaded = false;
    exploreCamera = nullptr;
    map.reset();
}

void ExploreManager::SaveMapData(bool save) {
    if (helper) helper->SaveData(save);
}

void ExploreManager::DoneExplore() {
    MapData& record = CurMapData();
    record.DoneId = record.Id;
    SaveMapData(false);
}

bool ExploreManager::LevelDone() const {
    const MapData& record = (helper ? *helper : IExploreHelper::ForLevel(curId)).GetData();
    return record.Id > 0 && record.DoneId == record.Id;
}

const DRExploreBox* ExploreManager::GetBoxTable(int id) const { return dtExploreBox ? dtExploreBox->GetDataRow(id) : nullptr; }
const DRObstacle* ExploreManager::GetObsTable(int id) const { return dtObstacle ? dtObstacle->GetDataRow(id) : nullptr; }

const std::vector<Engine::Vec2>* ExploreManager::GetPoints(int id) const {
    auto it = colliderInfo.find(id);
    return it == colliderInfo.end() ? nullptr : &it->second;
}

Engine::Vec3 ExploreManager::EnemyPos(int area) const { return map ? map->WitchPos(area) : Engine::Vec3{}; }

Engine::Vec3 ExploreManager::FirstPermPos() const {
    if (!map || !exploreInfo) return {};
    return map->GetPos(exploreInfo->MagicPos.x, exploreInfo->MagicPos.y);
}

}  // namespace Mossvale
