// The hub of the explore levels: the level chosen and its save slot, the
// layout and outlines the scene change hands in, the map model built from
// them over the slot's record, and the steps of entering and leaving. The
// map's entities, touch input and the cat's orders come later; the record
// and the model are real.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "board/grid/BoxColliderInfo.h"
#include "engine/core/Component.h"
#include "explore/ExploreInfo.h"
#include "explore/ExploreLevelInfo.h"
#include "explore/IExploreOrderManager.h"
#include "explore/LevelMap.h"
#include "tov/data/DataTable.h"

namespace Engine { class Camera; }

namespace Mossvale {

class DRExploreBox;
class DRObstacle;
class IExploreHelper;
struct MapData;

class ExploreManager : public Engine::Component {
public:
    // The zoom of the camera on a new map.
    static constexpr float NewMapZoom = 7;

    // Binds the "ExploreBox" and "Obstacle" tables and chooses the first level.
    void Init();
    void SetTables(const TovFramework::DataTable<DRExploreBox>* boxes, const TovFramework::DataTable<DRObstacle>* obstacles);
    // Where new maps get their orders; none keeps the base, which gives none.
    void SetOrderManager(IExploreOrderManager* orders);

    // Chooses the level to enter and its save slot. A level without a
    // definition, or below the map its slot holds (whose progress would be
    // lost), is refused with one log line: false, and the choice stays.
    bool SetCurLevel(int index);
    // The layout and outlines of the chosen level, from the scene change.
    void SetMapAsset(ExploreInfo info) { exploreInfo = std::move(info); }
    void SetColliderInfo(const BoxColliderInfo& info);
    // Once the scene and both assets are in: starts a new map when the slot
    // holds a lower level, builds the model and writes the record (without
    // writing the settings file).
    void Load();
    // The explore procedure was entered: a new map's camera starts at the layout's.
    void StartExplore(Engine::Camera* camera);
    // The explore procedure was left: the record reaches the settings file.
    void EndExplore(bool isShutdown);
    void Unload();

    // Writes the record through the level's slot; `save` also writes the settings file.
    void SaveMapData(bool save);
    // The map's targets were delivered: it counts as done.
    void DoneExplore();
    bool LevelDone() const;

    int Id() const { return curId; }
    bool NewIn() const { return newIn; }
    bool IsLoaded() const { return loaded; }
    // The chosen slot's record.
    MapData& CurMapData();
    const ExploreLevelInfo& CurLevelInfo() const { return levelInfo; }
    const std::optional<ExploreInfo>& CurInfo() const { return exploreInfo; }
    // The model of the loaded map; none before a load or when the load built none.
    LevelMap* Map() { return map.get(); }
    const DRExploreBox* GetBoxTable(int id) const;
    const DRObstacle* GetObsTable(int id) const;
    // The outline of a box or obstacle id; none when the outlines lack it.
    const std::vector<Engine::Vec2>* GetPoints(int id) const;
    const std::map<int, std::vector<Engine::Vec2>>& ColliderInfo() const { return colliderInfo; }
    bool UnlockAll() const { return map && map->UnlockAll(); }
    LevelTile* GetTile(int row, int col) { return map ? map->GetTile(row, col) : nullptr; }
    LevelTile* GetTile(Engine::Vec2 point) { return map ? map->GetTile(point) : nullptr; }
    Engine::Vec3 EnemyPos(int area) const;
    // Where the map's first permanent resource stands.
    Engine::Vec3 FirstPermPos() const;
    Engine::Camera* ExploreCamera() const { return exploreCamera; }

private:
    // A record taken over by a new map: everything but the finished mark
    // and the camera starts anew.
    void NewMap(MapData& record);

    const TovFramework::DataTable<DRExploreBox>* dtExploreBox = nullptr;
    const TovFramework::DataTable<DRObstacle>* dtObstacle = nullptr;
    std::optional<ExploreInfo> exploreInfo;
    std::unique_ptr<LevelMap> map;
    ExploreLevelInfo levelInfo;
    std::map<int, std::vector<Engine::Vec2>> colliderInfo;
    IExploreOrderManager baseOrders;
    IExploreOrderManager* orderManager = &baseOrders;
    IExploreHelper* helper = nullptr;
    int curId = 0;
    bool newIn = false;
    bool loaded = false;
    Engine::Camera* exploreCamera = nullptr;
};

}  // namespace Mossvale
