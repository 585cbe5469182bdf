// The explore manager's life cycle: the choice of a level and its slot,
// entering and leaving, the camera, the pause hook and the frame step.
#include "explore/ExploreManager.h"

#include "board/grid/IslandView.h"
#include "board/grid/MapManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/render/Presentation.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "explore/ExploreMapHelper.h"
#include "explore/IExploreHelper.h"
#include "explore/MapData.h"
#include "frame/kits/AtlasComponent.h"
#include "frame/tables/DRExploreBox.h"
#include "frame/tables/DRObstacle.h"
#include "tov/core/Game.h"
#include "tov/data/DataTableManager.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

ExploreManager::ExploreManager() = default;

// Both hooks call back into this object, so they are taken off before its members go. A
// pauseHandler of 0 means that none is registered.
ExploreManager::~ExploreManager() {
    UnsubscribeRegistry();
    if (pauseHandler && links.removePauseHandler) links.removePauseHandler(pauseHandler);
}

// Without a table manager both tables are bound as null and the row lookups answer null. Level 1
// is chosen only while no slot is bound, so a level picked before Init stays chosen.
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

// Both refusals come before the first assignment, so curId, levelInfo and helper change together
// or not at all.
bool ExploreManager::SetCurLevel(int index) {
    const ExploreLevelInfo* level = ExploreMapHelper::FindLevel(index);
    if (!level) {
        Engine::Log::Warning("Explore level " + std::to_string(index) + " has no definition; level " +
                             std::to_string(curId) + " stays chosen");
        return false;
    }
    IExploreHelper& slot = IExploreHelper::ForLevel(index);
    // With map 5 in the slot, level 3 is refused, level 5 resumes it, and level 6 is accepted and
    // takes the record over at the next Load.
    if (slot.GetData().Id > index) {
        Engine::Log::Warning("Explore level " + std::to_string(index) + " is below level " +
                             std::to_string(slot.GetData().Id) + ", whose map its save slot holds; level " +
                             std::to_string(curId) + " stays chosen");
        return false;
    }
    curId = index;
    levelInfo = *level;
    helper = &slot;
    orderManager.SetData(helper->GetData());
    taskManager.SetData(helper->GetData());
    return true;
}

void ExploreManager::SetColliderInfo(const BoxColliderInfo& info) {
    // Outlines are merged by id: a repeated id takes the later points, and ids missing from info
    // keep the outlines they had.
    for (const auto& outline : info.BoxColliders) colliderInfo[outline.BoxId] = outline.Points;
}

MapData& ExploreManager::CurMapData() { return (helper ? *helper : IExploreHelper::ForLevel(curId)).GetData(); }

// DoneId still names the earlier level afterwards: taking over finished map 3 for level 4 leaves
// DoneId 3 beside Id 4, so LevelDone turns false. The order and task lists are emptied or resized
// before their managers fill them.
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
    orderManager.NewOrders();
    record.TaskNum = 0;
    record.Tasks.assign(ExploreMapHelper::TaskCount, Vector3Int{});
    taskManager.NewTask();
}

void ExploreManager::Load() {
    SubscribeRegistry();
    ++loadRound;
    ResetDrag();
    shownIds.clear();
    // Set ahead of the early returns, so a load that builds no map still counts as loaded and
    // leaving or pausing still stores the record.
    loaded = true;
    newIn = false;
    // Dropped before the checks, so a failed load leaves Map() null and not the previous level's
    // model.
    map.reset();
    if (!helper && !SetCurLevel(curId)) return;
    const std::string level = "Explore level " + std::to_string(curId);
    if (!exploreInfo) {
        Engine::Log::Error(level + " was loaded without its layout; no map is built");
        return;
    }
    MapData& record = helper->GetData();
    // For level 3, a record of 2 is started anew, 3 is resumed and 4 ends the load. SetCurLevel
    // already refuses a higher record, so that last case needs a record that changed after the
    // choice.
    if (record.Id < curId) {
        NewMap(record);
        newIn = true;
    } else if (record.Id != curId) {
        Engine::Log::Error(level + ": its save slot holds the map of level " + std::to_string(record.Id) +
                           ", which is kept; no map is built");
        return;
    }
    // Built only after NewMap has had its turn, since the model is made from what the record holds
    // by then.
    map = std::make_unique<LevelMap>(*exploreInfo, record, levelInfo, LevelMap::Tables{dtExploreBox, dtObstacle}, *helper);
    orderManager.InitFood();
    orderManager.InitOrder();
    taskManager.InitTask();
    ShowTile();
    ShowCloud();
    ShowEnemy();
    ShowDec();
    LoadBall();
    SaveMapData(false);
}

void ExploreManager::StartExplore(Engine::Camera* camera) {
    input.Enter(camera);
    // The check on pauseHandler keeps a second entry without a leave between from registering the
    // hook twice.
    if (!pauseHandler && links.addPauseHandler) {
        pauseHandler = links.addPauseHandler([this](bool paused, float seconds) { Game_PauseEvent(paused, seconds); });
    }
    if (!helper) return;
    MapData& record = CurMapData();
    if (newIn && exploreInfo) {
        const Engine::Vec3 start = exploreInfo->CameraPos;
        // The layout's x and y are shifted by LevelMap::XY, and z carries the zoom, 7 on a new
        // map, in place of the layout's own z. A resumed map skips this and gets its stored camera
        // back.
        record.CameraPos = {start.x + LevelMap::XY, start.y + LevelMap::XY, NewMapZoom};
        SaveMapData(false);
    }
    input.SetCameraPos(record.CameraPos);
}

void ExploreManager::EndExplore(bool isShutdown) {
    if (isShutdown) return;
    input.Close();
    if (pauseHandler && links.removePauseHandler) links.removePauseHandler(pauseHandler);
    // Back to 0, so the next StartExplore registers again and the destructor does not remove the
    // same id twice.
    pauseHandler = 0;
    if (!loaded || !helper) return;
    // Written before the upload, so the stored save already has this map's last state when it is
    // sent.
    OutSaveMapData(true);
    (links.networkManager ? *links.networkManager : baseNetwork).UploadData();
}

// The record goes to the settings file at once: the island's own pause
// write runs first, so a write left for later would be lost to a kill of
// the paused game or to the window's close.
void ExploreManager::Game_PauseEvent(bool paused, float) {
    if (!paused || !loaded || !helper) return;
    OutSaveMapData(true);
}

void ExploreManager::Update() {
    const float seconds = GetWorld().GetTime().DeltaTime();
    orderManager.Update(seconds);
    PressStep(seconds);
}

void ExploreManager::SaveMapData(bool save) {
    if (helper) helper->SaveData(save);
}

void ExploreManager::OutSaveMapData(bool save) {
    // When the input has no camera position to give, the one already in the record stays.
    if (auto camera = input.CameraPos()) CurMapData().CameraPos = *camera;
    SaveMapData(save);
}

void ExploreManager::DoneExplore() {
    MapData& record = CurMapData();
    record.DoneId = record.Id;
    SaveMapData(false);
}

bool ExploreManager::LevelDone() const {
    const MapData& record = (helper ? *helper : IExploreHelper::ForLevel(curId)).GetData();
    // The test for a positive Id keeps a slot without a map from counting as done when both ids
    // are 0.
    return record.Id > 0 && record.DoneId == record.Id;
}

const DRExploreBox* ExploreManager::GetBoxTable(int id) const { return dtExploreBox ? dtExploreBox->GetDataRow(id) : nullptr; }
const DRObstacle* ExploreManager::GetObsTable(int id) const { return dtObstacle ? dtObstacle->GetDataRow(id) : nullptr; }

// The pointer leads into colliderInfo and stays valid while other ids are added; a new outline for
// the same id changes the points behind it.
const std::vector<Engine::Vec2>* ExploreManager::GetPoints(int id) const {
    auto it = colliderInfo.find(id);
    return it == colliderInfo.end() ? nullptr : &it->second;
}

std::int64_t ExploreManager::NowMs() const {
    return links.clock ? TovFramework::TimeUtility::currentTimeMillis(*links.clock) : 0;
}

Engine::Random& ExploreManager::GetRandom() {
    if (links.world) {
        if (Engine::Presentation* hub = Engine::Presentation::Of(*links.world)) return hub->App().GetRandom();
    }
    // One generator shared by all managers that lack the application; it lives on between calls,
    // so its sequence continues.
    static Engine::Random fixed;
    return fixed;
}

Engine::Vec3 ExploreManager::EnemyPos(int area) const { return map ? map->WitchPos(area) : Engine::Vec3{}; }

// MagicPos holds the row in x and the column in y, the order GetPos is given them. Without a model
// or a layout the answer is the origin.
Engine::Vec3 ExploreManager::FirstPermPos() const {
    if (!map || !exploreInfo) return {};
    return map->GetPos(exploreInfo->MagicPos.x, exploreInfo->MagicPos.y);
}

// A missing atlas gives the name back, but an atlas that lacks the sprite gives an empty string.
// PicSprite and MainSprite answer the same way.
std::string ExploreManager::LevelSprite(const std::string& name) const {
    if (!links.atlas) return name;
    return links.atlas->GetLevel(name).value_or(std::string());
}

std::string ExploreManager::PicSprite(const std::string& name) const {
    if (!links.atlas) return name;
    return links.atlas->GetPic(name).value_or(std::string());
}

std::string ExploreManager::MainSprite(const std::string& name) const {
    if (!links.atlas) return name;
    return links.atlas->GetSprite(name).value_or(std::string());
}

Engine::Material ExploreManager::GetMat(const std::string& name) const {
    if (links.board) return links.board->GetMat(name);
    Engine::Material plain;
    plain.name = name;
    return plain;
}

// Without the board nothing is drawn at random: the first cloud sprite is the answer every time.
std::string ExploreManager::RandomCloud() const {
    return links.board ? links.board->RandomCloud() : std::string(IslandView::CloudSprites[0]);
}

}  // namespace Mossvale
