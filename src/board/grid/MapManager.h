// The main island's board: builds the island from its layout and the saved
// board, creates every piece's data by its kind, shows and removes pieces,
// lands the rewards pieces hand out, offers the bubble after a merge and
// writes the board. The grid and its searches come from MapGrid.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/grid/BoxColliderInfo.h"
#include "board/grid/IBoardArrows.h"
#include "board/grid/IMapManager.h"
#include "board/grid/LevelInfo.h"
#include "board/grid/MapGrid.h"
#include "board/panels/IWuiManager.h"
#include "board/pieces/BoxData.h"
#include "board/pieces/BoxInfo.h"
#include "board/pieces/PieceProgress.h"
#include "engine/core/Component.h"
#include "engine/core/Liveness.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/IUIExtension.h"
#include "progression/IBadgeManager.h"
#include "progression/IGuideManager.h"
#include "progression/IObjectManager.h"
#include "progression/ITaskManager.h"
#include "progression/orders/IOrderManager.h"
#include "services/INetworkManager.h"
#include "tov/data/DataTable.h"

namespace Engine {
class GameObject;
class WallClock;
class World;
}
namespace TovFramework {
class EntityManager;
class TimeComponent;
}

namespace Mossvale {

class ActivityEnter;
class BoxEntity;
class CloudEntity;
class CountManager;
class DRBox;
class DRCastle;
class DRWitch;
class GameManager;
class IBundleMover;
class IEventSDKController;
class ISugerManager;
class InputManager;
class IslandView;
class WitchEntity;

// A cloud over one locked tile, as the board build places it.
struct CloudPlace {
    int Level = 0;  // the tile's area number
    int Row = 0;
    int Col = 0;
    int State = 0;  // 0 ordinary, 1 the next area, 2 a land that can be bought
};

class MapManager : public Engine::Component, public MapGrid, public IMapManager, public IBoardArrows {
public:
    using PauseHandler = std::function<void(bool paused, float seconds)>;

    static constexpr int MaxRow = 71;
    static constexpr int MaxCol = 30;
    static constexpr int MaxTileNum = 35;
    static constexpr std::array<int, 2> LockLandLevel{5, 8};
    static constexpr int BundleResourceCuts = 15;
    static constexpr float CloseAnimalSeconds = 2.0f;

    // What the board stands on. The Box table is needed; a neighbour left
    // empty is answered by its interface's base, which does the least its
    // callers rely on. Without an entity manager pieces exist as data only.
    struct Links {
        const TovFramework::DataTable<DRBox>* boxTable = nullptr;
        const TovFramework::DataTable<DRCastle>* castleTable = nullptr;
        TovFramework::EntityManager* entity = nullptr;
        IGuideManager* guideManager = nullptr;
        IUIExtension* ui = nullptr;
        // Where the pieces' reports go; left empty, the board passes them to
        // the linked collection book and task manager.
        PieceProgress* progress = nullptr;
        IObjectManager* objectManager = nullptr;  // the collection book
        GameManager* gameManager = nullptr;  // the worker slots and energy of timed work
        CountManager* countManager = nullptr;
        const Engine::WallClock* clock = nullptr;
        // Whether the main island's procedure runs; taps on locked pieces act only then.
        std::function<bool()> inMainProcedure;
        // The island camera's position (the input manager's), when the
        // island's scene and so its camera are there.
        std::function<std::optional<Engine::Vec3>()> cameraPosition;
        // Adds the board's handler to the application's pause event.
        std::function<void(PauseHandler)> addPauseHandler;
        // What a merge reports to and plays through (MapManagerMerge.cpp).
        ITaskManager* taskManager = nullptr;
        IBadgeManager* badgeManager = nullptr;
        ISugerManager* sugerManager = nullptr;
        ISoundExtension* sound = nullptr;
        InputManager* inputManager = nullptr;  // gets piece touches back when a merge ends
        IWuiManager* wuiManager = nullptr;
        IBundleMover* bundles = nullptr;  // the saved reward bundles, placed after the build
        // Waits of the tutorial's lessons; without one they finish at once.
        TovFramework::TimeComponent* time = nullptr;
        // Where the side-mode portals are placed; without one there are none.
        Engine::World* world = nullptr;
        IEventSDKController* analytics = nullptr;
        // The witch's hit points by stage and where her defeat is uploaded;
        // left empty, the registry's are used.
        const TovFramework::DataTable<DRWitch>* witchTable = nullptr;
        INetworkManager* networkManager = nullptr;
        // The animals' orders; left empty, the registry's.
        IOrderManager* orderManager = nullptr;
    };

    MapManager();
    ~MapManager() override;
    void SetLinks(Links value) { links = std::move(value); }

    // Preload registrations.
    void SetLevelInfo(LevelInfo info) { levelInfo = std::move(info); }
    void SetColliderInfo(const BoxColliderInfo& info);
    // A second material of the same name is refused with a log line.
    void SetMat(const std::string& name, Engine::Material material);
    // Object templates by id; a later one replaces an earlier one.
    void SetAnimalData(int id, Engine::ObjectTemplate animal);
    void SetActivityData(int id, Engine::ObjectTemplate animal);
    // The loaded template of side-mode portal `id` (1 activity, 2 explore).
    void SetActivityObject(int id, Engine::ObjectTemplate portal);
    // A placed portal registers itself under its index when it starts.
    void SetActivityEnter(int index, ActivityEnter* enter);
    ActivityEnter* GetActivityEnter(int index) const;

    // Builds the island once, after the save store and the tables are loaded.
    void Init();

    const LevelAttr& GetLevelAttr(int row, int col) const;
    // The outline of a piece; empty (and logged once) when the id has none.
    const std::vector<Engine::Vec2>& GetPoints(int id);
    const DRBox* GetBoxTable(int id) const;
    // The kind of a box id; Undefined without a row.
    BoxType GetBoxType(int id) const;
    // The picture-atlas sprites of a piece ("" without a row).
    std::string GetPicSprite(int id) const;
    std::string GetPicHeadSprite(int id) const;
    Engine::Vec3 WitchPos(int index) const;
    // A registered template, or none (logged) for an id never registered.
    const Engine::ObjectTemplate* GetAnimalData(int id) const;
    const Engine::ObjectTemplate* GetActivityData(int id) const;
    // The palace star row of that id, or none.
    const DRCastle* GetPalceTable(int id) const;
    // A preloaded material; one of that name with no parameters when none was loaded.
    Engine::Material GetMat(const std::string& name) const;
    Engine::Material GetDefaultMat() const { return GetMat("Box"); }
    Engine::Material GetGrayMat() const { return GetMat("BoxGray"); }
    Engine::Material GetGrayTransMat() const { return GetMat("BoxGreyTrans"); }

    // The neighbours pieces reach through the board.
    IUIExtension& UI() { return links.ui ? *links.ui : baseUi; }
    IWuiManager& Wui() { return links.wuiManager ? *links.wuiManager : baseWui; }
    GameManager* Wallet() const { return links.gameManager; }
    CountManager* Counts() const { return links.countManager; }
    const Engine::WallClock* Clock() const { return links.clock; }
    bool InMainProcedure() const { return !links.inMainProcedure || links.inMainProcedure(); }
    IGuideManager& Guide();
    ITaskManager& Tasks() { return links.taskManager ? *links.taskManager : baseTasks; }
    IObjectManager& Objects() { return links.objectManager ? *links.objectManager : baseObjects; }
    IBadgeManager& Badges() { return links.badgeManager ? *links.badgeManager : baseBadges; }
    ISoundExtension& Sound() { return links.sound ? *links.sound : baseSound; }
    INetworkManager& Network();
    IOrderManager& Orders();
    PieceProgress& Progress();
    const TovFramework::DataTable<DRWitch>* WitchTable() const;
    IEventSDKController& Analytics();
    // The board's drag and drop, when there is one (a palace watches what is dragged).
    InputManager* Input() const { return links.inputManager; }

    // What the pointing arrows reach through the board.
    void CameraMoveTo(Engine::Vec3 pos, float seconds) override;
    void ShowArrowPanel(BoxEntity& box, Engine::Vec3 offset, float seconds) override;

    // Pieces.
    std::shared_ptr<BoxData> CreateBoxData(BoxAttr boxAttr, bool newAdd, int sType);
    std::shared_ptr<BoxData> CreateBoxData(int id, int row, int col, int sType, bool newAdd, int leftCut);
    void ShowBox(const std::shared_ptr<BoxData>& boxData);
    void ShowBox(int id, int row, int col, int sType);
    void ShowBox(int id, int row, int col, bool newAdd, bool unlock);
    void ShowBox(int id, int row, int col, Engine::Vec3 pos, bool newAdd);
    void ShowBox(int id, int row, int col, Engine::Vec3 pos, bool newAdd, bool unlock);
    void SetBoxEntity(int row, int col, BoxEntity* boxEntity);
    void RemoveBox(BoxEntity* boxEntity);
    // Frees the locked pieces diagonal to (row, col) that are not under a
    // cloud, and goes on from each freed piece that can move.
    void UnlockTile(int row, int col);
    void RemoveRewardBox(int row, int col);
    // Every key of the given piece's island, wherever it stands, locked ones included.
    void RemoveSameKey(BoxEntity* boxEntity);
    void RemoveSameType(BoxType type);
    // The palace a merge makes: it flies to its grey palace and is never saved.
    std::shared_ptr<BoxData> CreatePalaceData(int id, int row, int col);
    // Lands the ids the piece hands out on the nearest empty tiles; false,
    // with the toast "NoSpace", when they do not all fit.
    bool ShowRewards(BoxEntity& box);
    // The bubble after a merge: a copy of a building or key of level 5 to 7.
    void ShowBubbleReward(const BoxData& boxData);
    void ShowRewardBox(int id, int row, int col);

    // Registries.
    int GetPlaceStar(int index) const;
    void ReflashPlaceAttack();
    int GetAttackAdd() const { return attackAdd; }
    BoxEntity* GetAnimalEntity(int id) const override;
    BoxEntity* GetGrayPalace(int id) const override;
    // The free food pieces and the first magic ball, in creation order (the tutorial's).
    std::vector<std::shared_ptr<BoxData>> GetFoodData() const;
    std::shared_ptr<BoxData> GetAttackData() const;

    // Merging (MapManagerMerge.cpp). Whether pieces like this one have
    // somewhere to merge into: top buildings only while their island's
    // palace stands on the board, so three of them are never used up for a
    // palace that is not there.
    bool HasMergeTarget(const BoxData& boxData) const;
    // For a merge of `num` pieces: how many pieces of the next level it
    // makes, and how many of the old level stay.
    static int MergeNextNum(int num, bool vip);
    static int MergeNum(int num, bool vip);
    // Merges `boxEntity` with the group on `mapTiles` (the target first). The
    // first step runs when the routine is started; the board is saved there,
    // so the outcome survives a restart during the 0.5 s before the new
    // pieces appear.
    Engine::Routine MergeSame(std::vector<MapTile*> mapTiles, BoxEntity* boxEntity);

    // The animal entity's own answers; nothing (logged) for an animal never shown.
    void ChangeAnimalState(int id) override;
    // The animal hands out its done order: false when there was none to
    // hand out or no room for the rewards.
    bool GetAnimalReward(int id);
    void SetWitchEntity(WitchEntity* entity) { witchEntity = entity; }
    WitchEntity* GetWitchEntity() const { return witchEntity; }
    // A touch on the witch.
    void ClickWitch() override;
    // The tutorial's first flight of the witch, to the first stage's point.
    void MoveWitch();

    // Areas and clouds (MapManagerClouds.cpp). The live clouds are the
    // island view's; without a view only the tiles and the cloud records change.
    void SetIslandView(IslandView* view) { islandView = view; }
    bool UnlockAllTile() const;
    // Opens the next area: its pieces are freed where they can be reached,
    // else revealed grey. The witch's defeat calls it.
    void UnlockNextMap();
    // A tile one of whose diagonal neighbours is free open land.
    bool CanUnlock(const MapTile& tile) const;
    // Brings in the pieces of the area after the open ones under their
    // clouds and writes the board; once every area is open, takes away the
    // magic balls instead.
    void ShowNextMap();
    // Lifts the clouds of area `tile` and opens its tiles.
    void HideCloud(int tile);
    // Tints the clouds of the next area to open.
    void TouClouds();
    // Brings in a special land's pieces, clouded, once enough areas are open.
    void ShowLockLand();
    // Buys special land `index` (0 the tile type 90, 1 the 91): its bit
    // joins the bought lands, every piece of the land is freed, reachable or
    // not, the map and the board are written in one flush, and its clouds lift.
    void UnlockLand(int index);
    void SetCloudEntity(CloudEntity& cloud);
    std::string RandomCloud();

    // Tutorial lessons (MapManagerTutorial.cpp): pieces laid on the tutorial's cells.
    void ShowMergeKey();
    void ShowPaddy1();
    void ShowPaddy2();
    void ShowPaddy3();
    // Shuts every animal in again; the first lesson ends 2 s later.
    void CloseTheAnimal();

    // Places the two side-mode portals (MapManagerPortals.cpp); they stay
    // through scene changes and go with the board.
    void LoadActivityEnter();
    const std::vector<Engine::GameObject*>& ActivityObjects() const { return activityObject; }
    // Refreshes portal `index`, glides the camera to it in 1 s and points at it.
    void MoveToActivity(int index) override;
    // A released touch on a portal: its side mode opens from its level on,
    // else a toast names that level.
    void ClickActivity(Engine::GameObject& portal) override;

    // Saving.
    // What pays, charges or removes pieces goes through here: `change` runs
    // (taking or landing pieces, paying into or charging the wallet, the
    // food stock, the witch), then the board is written, and the settings
    // file takes all of it in one write. A kill therefore never finds a
    // piece paid for and still standing, nor a charge without its work.
    void SaveWithBoard(const std::function<void()>& change);
    void SaveBoxInfo();
    void SaveMap();
    void Game_PauseEvent(bool paused, float seconds);

    // What the build made, for the parts of the island that show it.
    const std::vector<std::shared_ptr<BoxData>>& BoxDatas() const { return boxDatas; }
    const std::map<int, std::vector<BoxAttr>>& MapLevels() const { return mapLevels; }
    const std::map<int, std::vector<CloudPlace>>& Clouds() const { return cloudEntity; }
    // Saved pieces the board cannot show (no Box row, no outline, off the
    // grid, no free place): kept in the save as they were, on no tile.
    const std::vector<BoxAttr>& KeptBoxs() const { return keptBoxs; }
    int WitchStage() const { return witchStage; }

protected:
    void OnDestroy() override;

private:
    // Whether a saved or layout piece can stand on this board; one that
    // cannot is logged once, naming it and `outcome` (what is done instead).
    bool Loadable(const BoxAttr& attr, const char* source, const char* outcome = "it is left out");
    void BuildTiles(int openLimit, int nextArea);
    // Loading the saved board (MapManagerLoad.cpp): the pieces that stand
    // where they were saved, and those that must move off a shared place.
    struct LoadPlan {
        std::vector<BoxAttr> standing;
        std::vector<BoxAttr> movers;
    };
    void LoadBoxs(const std::vector<BoxAttr>& boxs, const char* source);
    LoadPlan PlanLoad(const std::vector<BoxAttr>& boxs, const char* source);
    // Creates and shows the piece, holding every tile of its place in `reserved`.
    void StandPiece(const BoxAttr& attr, const char* source, std::vector<MapTile*>& reserved);
    std::vector<BoxAttr> RebuildFromLayout();
    bool IsFourKind(int id) const;
    bool MovableKind(int id) const;
    // The tiles a piece of that record stands on: its own, or its 2 x 2 place.
    std::vector<MapTile*> Footprint(const BoxAttr& attr);
    void ShowWitch();
    void ShowEntity(const std::shared_ptr<BoxData>& data);
    // Removes every shown piece that `match` picks, scanning rows then columns.
    template <class Match>
    void RemoveWhere(Match&& match);

    Links links;
    std::optional<LevelInfo> levelInfo;
    std::map<int, BoxColliderAttr> colliderInfo;
    std::vector<std::shared_ptr<BoxData>> boxDatas;
    std::vector<BoxAttr> keptBoxs;
    std::map<int, std::vector<BoxAttr>> mapLevels;
    std::map<int, std::vector<CloudPlace>> cloudEntity;
    std::map<int, std::shared_ptr<BoxData>> starPalace;
    std::map<int, BoxEntity*> animalBoxs;
    std::map<int, BoxEntity*> grayPalace;
    std::vector<int> missingOutlines;
    std::map<std::string, Engine::Material> materials;
    std::map<int, Engine::ObjectTemplate> animalDatas;
    std::map<int, Engine::ObjectTemplate> activityDatas;
    std::map<int, Engine::ObjectTemplate> activityObjects;
    std::vector<Engine::GameObject*> activityObject;
    std::map<int, Engine::WeakRef<ActivityEnter>> activityEnters;
    int witchStage = 0;
    WitchEntity* witchEntity = nullptr;
    IslandView* islandView = nullptr;
    int attackAdd = 100;
    bool pauseSubscribed = false;
    IGuideManager baseGuide;
    IUIExtension baseUi;
    IWuiManager baseWui;
    ITaskManager baseTasks;
    IBadgeManager baseBadges;
    ISoundExtension baseSound;
    INetworkManager baseNetwork;
    std::unique_ptr<IEventSDKController> baseAnalytics;
    IOrderManager baseOrders;
    IObjectManager baseObjects;

    // The pieces' reports passed on to the collection book and the task manager.
    class LinkedProgress final : public PieceProgress {
    public:
        explicit LinkedProgress(MapManager& owner) : board(owner) {}
        void UnlockAnimal(int index, int level) override { board.Objects().UnlockAnimal(index, level); }
        void UnlockBuild(int index, int level) override { board.Objects().UnlockBuild(index, level); }
        void UnlockPlant(int index, int level) override { board.Objects().UnlockPlant(index, level); }
        void UnlockRes(int index, int level) override { board.Objects().UnlockRes(index, level); }
        void UnlockMoney(int kind, int level) override { board.Objects().UnlockMoney(kind, level); }
        void MainTaskDone(int taskType, int id, int num) override { board.Tasks().MainTaskDone(taskType, id, num); }

    private:
        MapManager& board;
    };
    LinkedProgress linkedProgress{*this};
};

}  // namespace Mossvale
