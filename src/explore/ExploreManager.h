// The hub of the explore levels: the level chosen and its save slot, the
// layout and outlines the scene change hands in, the map model built from
// them over the slot's record, the map on screen with the registries of
// its entities, the camera, the steps of entering and leaving a level, and
// the touches on the map's boxes: dragging, dropping, merging, the long
// press and gathering, new boxes placed near their source and the removal
// of boxes and obstacles. The cat's orders and the star tasks belong to it; the
// explore shop and the area monster's fight are reached through their
// interfaces.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/grid/BoxColliderInfo.h"
#include "board/grid/LongPressTimer.h"
#include "board/panels/IWuiManager.h"
#include "board/pieces/DragHighlight.h"
#include "engine/core/Component.h"
#include "engine/core/Liveness.h"
#include "engine/render/Material.h"
#include "explore/ExploreInfo.h"
#include "explore/ExploreLevelInfo.h"
#include "explore/IExploreArrows.h"
#include "explore/IExploreEnemy.h"
#include "explore/IExploreShopManager.h"
#include "explore/IExploreTouch.h"
#include "explore/LevelBoxType.h"
#include "explore/LevelInput.h"
#include "explore/LevelMap.h"
#include "explore/orders/ExploreOrderManager.h"
#include "explore/shop/ExploreShopManager.h"
#include "explore/tasks/ExploreTaskManager.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/IUIExtension.h"
#include "services/INetworkManager.h"
#include "tov/core/EventPool.h"
#include "tov/data/DataTable.h"

namespace Engine {
class Camera;
class Random;
class WallClock;
class GameObject;
class World;
}  // namespace Engine
namespace TovFramework {
class EntityLogic;
class EntityManager;
class ResourceManager;
}  // namespace TovFramework

namespace Mossvale {

class AtlasComponent;
class CloudExploreEntity;
class DecEntity;
class DRExploreBox;
class DRObstacle;
class EnemyEntity;
class GameManager;
class IExploreHelper;
class IWuiManager;
class LevelBoxEntity;
class MapManager;
class ObsEntity;
struct MapData;

class ExploreManager : public Engine::Component, public IExploreTouch {
public:
    using PauseHandler = std::function<void(bool paused, float seconds)>;

    // The zoom of the camera on a new map.
    static constexpr float NewMapZoom = 7;
    // The trail ball's template and load priority.
    static constexpr const char* BallAsset = "TrailBall";
    static constexpr int BallPriority = 40;
    // The first dialogue of a new map of level L: L x 1000 + this.
    static constexpr int FirstTalk = 2000011;
    // The dialogue of level L when its first target is made: L x 1000 + this.
    static constexpr int TargetTalk = 2000501;
    // The star task a merge counts for.
    static constexpr int MergeTask = 4;
    // A merge shows its new boxes this long after the drop.
    static constexpr float MergeSeconds = 0.5f;

    // What the explore mode stands on. Without an entity manager the map is
    // data only; a neighbour left empty is answered by its interface's base.
    struct Links {
        TovFramework::EntityManager* entity = nullptr;
        TovFramework::EventPool* events = nullptr;     // the show events that fill the registries
        TovFramework::ResourceManager* resources = nullptr;  // the trail ball's template
        Engine::World* world = nullptr;
        // The world's id of the loaded explore scene, to which the trail ball belongs; 0 when it is not loaded.
        std::function<int()> exploreSceneId;
        const AtlasComponent* atlas = nullptr;         // the level atlas; sprites go by name without it
        MapManager* board = nullptr;                   // materials and cloud sprites
        INetworkManager* networkManager = nullptr;     // the upload when a level is left
        IUIExtension* ui = nullptr;                    // the first dialogue of a new map, the explore forms
        ISoundExtension* sound = nullptr;              // the explore forms' and boxes' sounds
        GameManager* wallet = nullptr;                 // the subscription, pickups and sales
        IWuiManager* wui = nullptr;                    // the sell panel and the open explore panel
        const Engine::WallClock* clock = nullptr;      // the cool-downs' local time; none reads 0
        // The application's pause event; the answer of add is what remove takes.
        std::function<int(PauseHandler)> addPauseHandler;
        std::function<void(int)> removePauseHandler;
    };

    ExploreManager();
    ~ExploreManager() override;
    void SetLinks(Links value) { links = std::move(value); }
    const Links& GetLinks() const { return links; }

    // Binds the "ExploreBox" and "Obstacle" tables and chooses the first level.
    void Init();
    void SetTables(const TovFramework::DataTable<DRExploreBox>* boxes, const TovFramework::DataTable<DRObstacle>* obstacles);
    // Another side for the explore shop's offers; none gives them back to the manager's own.
    void SetShopManager(IExploreShopManager* shop) { shopManager = shop ? shop : &ownShop; }
    // The area monster's side of a hit; none keeps the base.
    void SetEnemy(IExploreEnemy* enemy) { enemyHit = enemy ? enemy : &baseEnemy; }

    // Chooses the level to enter and its save slot, and binds the slot's
    // record to the orders and tasks. A level without a definition, or below
    // the map its slot holds (whose progress would be lost), is refused with
    // one log line: false, and the choice stays.
    bool SetCurLevel(int index);
    // The layout and outlines of the chosen level, from the scene change.
    void SetMapAsset(ExploreInfo info) { exploreInfo = std::move(info); }
    void SetColliderInfo(const BoxColliderInfo& info);
    // Once the scene and both assets are in: starts a new map when the slot
    // holds a lower level, builds the model, loads the orders and tasks,
    // shows the map and stores the record (without writing the settings file).
    void Load();
    // The explore procedure was entered: input and pause hook on, a new
    // map's camera from the layout, the camera placed from the record.
    void StartExplore(Engine::Camera* camera);
    // The explore procedure was left: input and hook off, the camera stored,
    // the record written to the settings file, the save uploaded. Nothing at
    // shutdown (the last pause has stored everything).
    void EndExplore(bool isShutdown);
    // The explore scene is left: every entity of the map is hidden.
    void Unload();
    // The application's pause: the camera and the map reach the settings file.
    void Game_PauseEvent(bool paused, float seconds);

    // Writes the record through the level's slot; `save` also writes the settings file.
    void SaveMapData(bool save);
    // Stores the camera in the record, then SaveMapData(save).
    void OutSaveMapData(bool save);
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
    ExploreOrderManager& OrderManager() { return orderManager; }
    ExploreTaskManager& Task() { return taskManager; }
    IExploreShopManager& Shop() { return *shopManager; }
    // The manager's own explore shop, whichever side answers the offers.
    ExploreShopManager& OwnShop() { return ownShop; }
    IExploreEnemy& Enemy() { return *enemyHit; }
    // The local time in milliseconds since 1970; 0 without a clock.
    std::int64_t NowMs() const;
    // The run's random source (a fixed one without the application).
    Engine::Random& GetRandom();
    // The wallet and the world panels; none when they are not linked.
    GameManager* Wallet() const { return links.wallet; }
    IWuiManager& Wui();
    IUIExtension& UI() { return links.ui ? *links.ui : baseUi; }
    ISoundExtension& Sound() { return links.sound ? *links.sound : baseSound; }
    LevelInput& Input() { return input; }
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
    void MoveCamera(Engine::Vec3 position, float seconds) { input.MoveCamera(position, seconds); }
    // What the explore arrows and drop flights reach: this manager.
    IExploreArrows& Arrows() { return arrows; }

    // What the map's entities reach through the manager.
    TovFramework::EntityManager* Entities() const { return links.entity; }
    // The level atlas's sprite of that name; the name itself without the atlas.
    std::string LevelSprite(const std::string& name) const;
    // The picture atlas's sprite of that name; the name itself without the atlas.
    std::string PicSprite(const std::string& name) const;
    // The main atlas's sprite of that name; the name itself without the atlas.
    std::string MainSprite(const std::string& name) const;
    Engine::Material GetMat(const std::string& name) const;
    std::string RandomCloud() const;

    // Showing the map (ExploreManagerShow.cpp), in the order a load calls them.
    void ShowTile();
    void ShowCloud();
    void ShowEnemy();
    void ShowDec();
    void LoadBall();
    // What one cell holds, or one obstacle or box.
    void ShowObs(const LevelTile& tile);
    void ShowBox(const LevelTile& tile);
    void ShowObsEntity(const std::shared_ptr<ObsData>& data);
    void ShowBoxEntity(const std::shared_ptr<LevelBoxData>& data);
    // Opens the next area: its obstacles show and its clouds go. Nothing is written.
    void UnlockNextMap();
    // Hides and forgets the monster.
    void RemoveEnemy();

    // Touches on the map's boxes (ExploreManagerDrag.cpp).
    bool DragStart(LevelBoxEntity* box) override;
    void DragBox(Engine::Vec2 point) override;
    void DragEnd() override;
    void TapBox() override;
    void TapObs(ObsEntity* obs) override;
    void HideExploreBase() override;
    // A long press: every other box of `id` moves next to (row, col) when
    // all of them find an empty cell there, else none moves. Nothing is written.
    void Gather(int id, int row, int col);
    bool CanTouchBox() const { return canTouchBox; }
    LevelBoxEntity* DragBoxEntity() const { return dragBox.Get(); }
    const std::vector<LevelTile*>& CurSames() const { return curSames; }
    const LongPressTimer& Press() const { return press; }

    // Boxes placed, merged and taken away (ExploreManagerBoxes.cpp). The
    // placements glide out of `start` onto the empty cells nearest their
    // cell; none when the room is short, with the "NoSpace" toast. Nothing
    // is written: the caller writes the record.
    bool ShowBoxs(const std::vector<int>& ids, Engine::Vec3 start, int row, int col);
    bool ShowBoxs(const std::vector<int>& ids, const std::vector<LevelTile*>& emptyTiles, Engine::Vec3 start);
    bool ShowBoxs(const std::optional<LevelMap::BoxList>& boxes);
    std::vector<LevelTile*> GetEmptyTile(int row, int col, int num);
    // An obstacle mined or cleared: out of the model, its record and its
    // registry; the obstacles that came in reach lose their grey look.
    void RemoveObs(ObsEntity* obs);
    // The same in two steps: out of the model and the record now (the
    // obstacles that came in reach answered), off the screen later.
    LevelMap::ObsList RemoveObsData(ObsEntity& obs);
    void RemoveObsEntity(ObsEntity* obs, const LevelMap::ObsList& reached);
    // One item's drop flight from a world point to the screen's order button.
    void DropFlight(int itemId, int num, Engine::Vec3 from);
    // Out of the model and the record, then off the screen.
    void RemoveLevelBox(LevelBoxEntity* box);
    void RemoveLevelBoxData(const LevelBoxData& data);
    void RemoveLevelBoxEntity(LevelBoxEntity* box);
    // The entities of boxes already out of the model go `seconds` later,
    // unless the map was left meanwhile.
    void RemoveLevelBoxEntities(std::vector<int> entityIds, float seconds);
    LevelMap::BoxList GetBoxById(int id);
    // The shown entity of a box's data; none while it is on its way.
    LevelBoxEntity* EntityOf(const LevelBoxData& data) const;
    // Merge experience: the explore maps award none.
    virtual void AddExp(int exp, Engine::Vec3 position);
    // A merge of `num` boxes counts one for the merge star task.
    virtual void MergeAct(int num);

    // Lookups over the shown entities (ExploreManagerLookups.cpp); a
    // "first" one is the earliest shown.
    std::vector<ObsEntity*> GetObsEntity(int id) const;
    ObsEntity* GetOneObsEntity(int id) const;
    ObsEntity* GetTypeObsEntity(ObsType type) const;
    // The first of that type in reach and idle, else the last of that type.
    ObsEntity* GetTypeObsEntityUnlock(ObsType type) const;
    ObsEntity* GetTypeObsEntityUnlockIndex(ObsType type, int index) const;
    // The small cursed objects whose curse is lifted (true) or not (false).
    std::vector<ObsEntity*> GetSmall(bool unlock) const;
    std::vector<LevelBoxEntity*> GetBoxEntity(int id) const;
    LevelBoxEntity* GetOneBoxEntity(int id) const;
    LevelBoxEntity* GetTypeBoxEntity(LevelBoxType type) const;
    EnemyEntity* GetEnemyEntity() const { return enemyEntity.Get(); }
    LevelBoxEntity* CatEntity() const { return boxCatEntity.Get(); }
    std::vector<ObsEntity*> AllObsEntities() const;
    std::vector<LevelBoxEntity*> AllBoxEntities() const;
    // The shown clouds of an area, and the decorations.
    std::vector<CloudExploreEntity*> CloudsOf(int area) const;
    std::vector<DecEntity*> AllDecEntities() const;

protected:
    // The order clock; the long-press timing of a drag joins it with the touch input.
    void Update() override;

private:
    // The drop pictures and obstacle positions the arrows ask for.
    class ExploreArrows final : public IExploreArrows {
    public:
        explicit ExploreArrows(ExploreManager& manager) : manager(manager) {}
        void MoveCamera(Engine::Vec3 position, float seconds) override { manager.MoveCamera(position, seconds); }
        std::optional<Engine::Vec3> GetOneObsEntity(int id) const override;
        std::optional<Engine::Vec3> GetTypeObsEntity(ObsType type) const override;
        std::optional<Engine::Vec3> GetTypeObsEntityUnlock(ObsType type) const override;
        std::optional<Engine::Vec3> GetTypeObsEntityUnlockIndex(ObsType type, int index) const override;
        std::optional<std::string> ObsDropImage(int dropId) const override;

    private:
        ExploreManager& manager;
    };

    // A hit goes to the monster on the map; before it stands there, the
    // damage only comes off the map's hit points (never below 0), stored.
    class ExploreEnemyHit final : public IExploreEnemy {
    public:
        explicit ExploreEnemyHit(ExploreManager& manager) : manager(manager) {}
        void Attacked(int damage) override;

    private:
        ExploreManager& manager;
    };

    // A record taken over by a new map: everything but the finished mark
    // and the camera starts anew.
    void NewMap(MapData& record);
    void SubscribeRegistry();
    void UnsubscribeRegistry();
    void Register(TovFramework::EntityLogic* logic);
    void ClearRegistries();
    // Drops, merges and the long press (ExploreManagerDrag.cpp).
    void ResetDrag();
    void StopPress();
    void ResetSames();
    void DropOnCell();
    void ReturnToStart(LevelBoxEntity& box);
    bool StartMerge(LevelBoxEntity& box);
    void PressStep(float seconds);
    Engine::Routine HideBoxesLater(std::vector<int> entityIds, float seconds);
    void HideBoxEntity(int entityId);
    Engine::Routine MergeSequence(LevelMap::BoxList made, LevelMap::BoxList oldBoxes, int draggedEntity, int draggedId);
    // Whether the merge that made `made` has just completed the level's first target.
    bool FirstTargetMade(const LevelMap::BoxList& made);

    Links links;
    const TovFramework::DataTable<DRExploreBox>* dtExploreBox = nullptr;
    const TovFramework::DataTable<DRObstacle>* dtObstacle = nullptr;
    std::optional<ExploreInfo> exploreInfo;
    std::unique_ptr<LevelMap> map;
    ExploreLevelInfo levelInfo;
    std::map<int, std::vector<Engine::Vec2>> colliderInfo;

    // The registries, by entity id (so walking them meets the earliest shown first).
    std::map<int, std::vector<Engine::WeakRef<CloudExploreEntity>>> cloudEntities;
    std::map<int, Engine::WeakRef<ObsEntity>> obsEntities;
    std::map<int, Engine::WeakRef<LevelBoxEntity>> boxEntities;
    std::vector<Engine::WeakRef<DecEntity>> decEntities;
    Engine::WeakRef<EnemyEntity> enemyEntity;
    Engine::WeakRef<LevelBoxEntity> boxCatEntity;
    TovFramework::EventSubscription showSubscription = 0;
    // What this map asked the entity manager to show, and its clouds by area.
    std::vector<int> shownIds;
    std::map<int, std::vector<int>> cloudIds;

    LevelInput input{*this};
    ExploreOrderManager orderManager{*this};
    ExploreTaskManager taskManager{*this};
    ExploreShopManager ownShop{*this};
    ExploreEnemyHit baseEnemy{*this};
    IExploreEnemy* enemyHit = &baseEnemy;
    IExploreShopManager* shopManager = &ownShop;
    IUIExtension baseUi;
    ISoundExtension baseSound;
    INetworkManager baseNetwork;
    ExploreArrows arrows{*this};
    IExploreHelper* helper = nullptr;
    int curId = 0;
    bool newIn = false;
    bool loaded = false;
    int pauseHandler = 0;  // the pause hook's id while a level runs
    int loadRound = 0;     // a trail ball that arrives for an earlier load is dropped
    Engine::GameObject* trailBall = nullptr;
    std::shared_ptr<const bool> trailBallAlive;

    // The touch on a box.
    bool canTouchBox = true;
    Engine::WeakRef<LevelBoxEntity> dragBox;
    LevelTile* initDragTile = nullptr;
    LevelTile* curDragTile = nullptr;
    bool isMoved = false;
    DragHighlight moveData;
    std::vector<LevelTile*> curSames;
    LongPressTimer press;
};

}  // namespace Mossvale
