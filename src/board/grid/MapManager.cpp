/*
 * Runs the main island's board: Init lays the tiles, loads the pieces, then brings in the witch,
 * the panels and the bundles, and the later methods add, register, remove and save pieces. A piece
 * passes through two stages. CreateBoxData makes its data, keeps it in boxDatas and notes it on
 * the tile; ShowEntity asks for the visible entity, and SetBoxEntity puts that entity on its tile
 * or tiles. RemoveBox undoes both, and SaveBoxInfo writes the save from boxDatas. Services come
 * from links, with built-in fallbacks for several of them.
 */
#include "board/grid/MapManager.h"

#include <algorithm>

#include "board/pieces/AnimalBoxEntity.h"
#include "board/witch/AttackBoxEntity.h"
#include "board/pieces/BoxDataKinds.h"
#include "board/pieces/BoxEntity.h"
#include "board/pieces/BuildBoxEntity.h"
#include "board/pieces/FoodBoxEntity.h"
#include "board/grid/IBundleMover.h"
#include "board/panels/IWuiManager.h"
#include "board/grid/InputManager.h"
#include "board/pieces/BoxExploreEntity.h"
#include "board/pieces/KeyBoxEntity.h"
#include "board/pieces/PalaceBoxEntity.h"
#include "board/pieces/MoneyBoxEntity.h"
#include "board/pieces/PieceRules.h"
#include "board/pieces/PlantBoxEntity.h"
#include "board/pieces/ResBoxEntity.h"
#include "board/pieces/RewardBoxEntity.h"
#include "board/pieces/TreasureBoxEntity.h"
#include "board/pieces/TreeBoxEntity.h"
#include "board/witch/WitchData.h"
#include "board/witch/WitchEntity.h"
#include "services/IEventSDKController.h"
#include "engine/core/Log.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DRCastle.h"
#include "frame/tables/DRWitch.h"
#include "frame/kits/EntityExtension.h"
#include "frame/tables/GameConstant.h"
#include "frame/player/SaveBatch.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/UserInfo.h"
#include "services/NetworkManager.h"
#include "progression/orders/OrderManager.h"
#include "tov/data/DataTableManager.h"
#include "tov/core/Game.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

// The grid's lower-left corner in world units.
constexpr float InitX = -19.0f;
constexpr float InitY = -19.25f;

const std::vector<Engine::Vec2> noPoints;
const LevelAttr waterCell;

// The entity logic a shown piece gets by its kind; kinds without their own
// logic yet are shown with the base piece. A reward bubble is an offer, not
// the piece it shows, so it never gets that piece's logic.
BoxEntity* AddKindEntity(Engine::GameObject& root, BoxType type, bool offer) {
    if (offer) return root.AddComponent<RewardBoxEntity>();
    switch (type) {
        case BoxType::Animal: return root.AddComponent<AnimalBoxEntity>();
        case BoxType::Attack: return root.AddComponent<AttackBoxEntity>();
        case BoxType::Money: return root.AddComponent<MoneyBoxEntity>();
        case BoxType::TreasureBox: return root.AddComponent<TreasureBoxEntity>();
        case BoxType::Food: return root.AddComponent<FoodBoxEntity>();
        case BoxType::Key: return root.AddComponent<KeyBoxEntity>();
        case BoxType::Tree: return root.AddComponent<TreeBoxEntity>();
        case BoxType::Resource: return root.AddComponent<ResBoxEntity>();
        case BoxType::Building: return root.AddComponent<BuildBoxEntity>();
        case BoxType::Plant: return root.AddComponent<PlantBoxEntity>();
        case BoxType::Palace: return root.AddComponent<PalaceBoxEntity>();
        case BoxType::Explore: return root.AddComponent<BoxExploreEntity>();
        default: return root.AddComponent<BoxEntity>();
    }
}

template <class Kind>
std::shared_ptr<BoxData> Make(const BoxAttr& attr, const DRBox& row, int sType, bool newAdd, PieceProgress& p) {
    return std::make_shared<Kind>(EntityExtension::GenerateSerialId(), EntityTypeId::Box, attr, row, sType, newAdd, p);
}

// The state of special land `index`: 0 not yet for sale, 2 for sale, 3 bought.
int LandState(int index, int openLimit, int unlockLand) {
    if (openLimit < MapManager::LockLandLevel[index]) return 0;
    // Land 0 uses bit value 2 and land 1 uses 4, so unlockLand 4 means land 1 is bought and land 0
    // is still for sale. A land below its opening level has answered 0 before its bit is looked
    // at.
    return (unlockLand & (2 << index)) ? 3 : 2;
}

}  // namespace

MapManager::MapManager()
    : MapGrid(MaxRow, MaxCol, InitX, InitY), baseAnalytics(std::make_unique<IEventSDKController>()) {}

// The witch may outlive the board when a run shuts down; she then stops reaching it.
MapManager::~MapManager() {
    if (witchEntity) witchEntity->SetBoard(nullptr);
}

IGuideManager& MapManager::Guide() { return links.guideManager ? *links.guideManager : baseGuide; }
PieceProgress& MapManager::Progress() { return links.progress ? *links.progress : linkedProgress; }

void MapManager::SetColliderInfo(const BoxColliderInfo& info) {
    for (const auto& attr : info.BoxColliders) colliderInfo[attr.BoxId] = attr;  // a later entry wins
}

const LevelAttr& MapManager::GetLevelAttr(int row, int col) const {
    // A negative sum turns into a huge index in the cast, so one comparison covers both ends of
    // the list.
    const size_t at = static_cast<size_t>(col + row * MaxCol);
    return levelInfo && at < levelInfo->Levels.size() ? levelInfo->Levels[at] : waterCell;
}

const std::vector<Engine::Vec2>& MapManager::GetPoints(int id) {
    auto it = colliderInfo.find(id);
    if (it != colliderInfo.end()) return it->second.Points;
    // The id is remembered so that repeated lookups log the missing outline once.
    if (std::find(missingOutlines.begin(), missingOutlines.end(), id) == missingOutlines.end()) {
        missingOutlines.push_back(id);
        Engine::Log::Error("Piece " + std::to_string(id) + " has no outline; it cannot be touched.");
    }
    return noPoints;
}

const DRBox* MapManager::GetBoxTable(int id) const {
    return links.boxTable ? links.boxTable->GetDataRow(id) : nullptr;
}

void MapManager::SetMat(const std::string& name, Engine::Material material) {
    // try_emplace leaves the first material untouched; the animal and activity setters below
    // replace theirs instead.
    if (!materials.try_emplace(name, std::move(material)).second) {
        Engine::Log::Error("Material '" + name + "' is loaded twice; the first one stays.");
    }
}

void MapManager::SetAnimalData(int id, Engine::ObjectTemplate animal) { animalDatas.insert_or_assign(id, std::move(animal)); }

void MapManager::SetActivityData(int id, Engine::ObjectTemplate animal) {
    activityDatas.insert_or_assign(id, std::move(animal));
}

void MapManager::SetActivityObject(int id, Engine::ObjectTemplate portal) {
    activityObjects.insert_or_assign(id, std::move(portal));
}

namespace {

const Engine::ObjectTemplate* FindTemplate(const std::map<int, Engine::ObjectTemplate>& templates, int id,
                                           const char* what) {
    auto it = templates.find(id);
    // The pointer leads into the map and stays good when other templates are added; setting the
    // same id again changes what it points at.
    if (it != templates.end()) return &it->second;
    Engine::Log::Error(std::string("No ") + what + " template " + std::to_string(id) + " was loaded.");
    return nullptr;
}

}  // namespace

const Engine::ObjectTemplate* MapManager::GetAnimalData(int id) const { return FindTemplate(animalDatas, id, "animal"); }

const Engine::ObjectTemplate* MapManager::GetActivityData(int id) const {
    return FindTemplate(activityDatas, id, "activity animal");
}

const DRCastle* MapManager::GetPalceTable(int id) const {
    return links.castleTable ? links.castleTable->GetDataRow(id) : nullptr;
}

Engine::Material MapManager::GetMat(const std::string& name) const {
    auto it = materials.find(name);
    return it != materials.end() ? it->second : Engine::Material{name, {}};
}

BoxType MapManager::GetBoxType(int id) const {
    const DRBox* row = GetBoxTable(id);
    return row ? static_cast<BoxType>(row->Type()) : BoxType::Undefined;
}

std::string MapManager::GetPicSprite(int id) const {
    const DRBox* row = GetBoxTable(id);
    return row ? GameConstant::PicName(row->Image()) : std::string();
}

std::string MapManager::GetPicHeadSprite(int id) const {
    const DRBox* row = GetBoxTable(id);
    return row ? GameConstant::PicHeadName(row->Image()) : std::string();
}

Engine::Vec3 MapManager::WitchPos(int index) const {
    // The index is the count of open areas, 0 in the tutorial, so a layout needs one point more
    // than the areas it can open.
    if (levelInfo && index >= 0 && index < static_cast<int>(levelInfo->Witchs.size())) return levelInfo->Witchs[index];
    Engine::Log::Error("The island layout has no witch point " + std::to_string(index) + "; she stands at the centre.");
    return {};
}

// Needs the layout, the outlines and the Box table in place, as tiles and pieces are made from
// them. The tiles come before the pieces because CreateTile resets what a tile held.
void MapManager::Init() {
    if (links.addPauseHandler && !pauseSubscribed) {
        links.addPauseHandler([this](bool paused, float seconds) { Game_PauseEvent(paused, seconds); });
        pauseSubscribed = true;
    }
    for (int area = 1; area <= MaxTileNum; ++area) {
        // Indexing creates an empty list, so an area has its entry even when no cell of the layout
        // names it.
        mapLevels[area];
        cloudEntity[area];
    }
    for (int land : GameConstant::specialLockTile) {
        mapLevels[land];
        cloudEntity[land];
    }
    const bool guide = Guide().IsGuide();
    const int unlockTile = UserInfo::CurMapInfo().UnlockTile;
    // In the tutorial area 1 is open and area 2 is next, whatever was saved. With 3 saved open
    // areas the limit is 3 and area 4 is next.
    const int openLimit = guide ? 1 : unlockTile;
    witchStage = guide ? 0 : unlockTile;
    BuildTiles(openLimit, guide ? 2 : unlockTile + 1);

    BoxInfo& boxInfo = UserInfo::CurBoxInfo();
    const bool lost = !guide && UserInfo::Lost(SaveKeys::BoxInfo);
    // mapLevels[1] was filled by BuildTiles just above, so this line cannot move before it.
    if (guide) boxInfo.Boxs = mapLevels[1];  // inside the tutorial the board always starts from the layout
    if (lost) {
        boxInfo.Boxs = RebuildFromLayout();
        Engine::Log::Warning("The saved board could be read from neither settings file; rebuilt from the layout for " +
                             std::to_string(UserInfo::CurMapInfo().UnlockTile) + " open area(s).");
    }
    LoadBoxs(boxInfo.Boxs, guide ? "layout" : "saved");
    // SaveBoxInfo writes from boxDatas, not from this list, so it has to wait until LoadBoxs has
    // turned the list into pieces.
    if (lost) SaveBoxInfo();
    ShowWitch();
    // Reads starPalace, which CreateBoxData fills as the palaces load.
    ReflashPlaceAttack();
    Wui().ShowLocationPanel();
    if (links.bundles) links.bundles->InitRewardBox();
    LoadActivityEnter();
}

void MapManager::BuildTiles(int openLimit, int nextArea) {
    const int unlockLand = UserInfo::CurMapInfo().UnlockLand;
    for (int r = 0; r < MaxRow; ++r) {
        for (int c = 0; c < MaxCol; ++c) {
            const LevelAttr& cell = GetLevelAttr(r, c);
            // The starting piece is noted before the lock check, so closed areas have theirs in
            // mapLevels as well. The layout's one counter fills both the full and the remaining
            // cuts.
            if (cell.TileType > 0 && cell.BoxId > 1000) {
                mapLevels[cell.TileType].push_back(BoxAttr{r, c, cell.BoxId, cell.CutTime, cell.CutTime, 0});
            }
            MapTile& tile = CreateTile(r, c, cell.TileType);
            // Water is 0 and passes here along with the open areas. With a limit of 3, area 4 goes
            // on to be locked, and so do the special lands 90 and 91 unless bought.
            if (cell.TileType <= openLimit) continue;
            const auto& lands = GameConstant::specialLockTile;
            const auto land = std::find(lands.begin(), lands.end(), cell.TileType);
            // An ordinary area is 1 when it opens next and 0 when it comes later; a special land
            // takes its state from LandState.
            const int state = land != lands.end() ? LandState(static_cast<int>(land - lands.begin()), openLimit, unlockLand)
                                                  : (cell.TileType == nextArea ? 1 : 0);
            if (state == 3) continue;  // a bought land stays open
            // Lock and cloud go together: a tile locked here gets one cloud place, filed under its
            // own area.
            tile.isLock = true;
            cloudEntity[cell.TileType].push_back(CloudPlace{cell.TileType, r, c, state});
        }
    }
}

void MapManager::ShowWitch() {
    if (!links.entity) return;
    auto data = std::make_shared<WitchData>(EntityExtension::GenerateSerialId(), EntityTypeId::Witch, witchStage);
    const Engine::Vec3 at = WitchPos(witchStage);
    // The layout gives x and y; its z is passed over in favour of her fixed depth.
    data->SetPosition({at.x, at.y, WitchEntity::WitchZ});
    EntityExtension::ShowEntity(
        *links.entity,
        [this](Engine::GameObject& root) -> TovFramework::EntityLogic* {
            auto* witch = root.AddComponent<WitchEntity>();
            // She keeps a plain pointer to the board, which the destructor clears through
            // witchEntity.
            witch->SetBoard(this);
            return witch;
        },
        "Witch", GameConstant::AssetPriority::Witch, std::move(data));
}

void MapManager::ClickWitch() {
    if (witchEntity) witchEntity->Clicked();
}

INetworkManager& MapManager::Network() {
    // A linked manager wins over the registered one, and the built-in one answers when neither
    // exists. Orders follows the same steps.
    if (links.networkManager) return *links.networkManager;
    if (auto* registered = Mossvale::Mossvale::NetworkManager) return *registered;
    return baseNetwork;
}

IEventSDKController& MapManager::Analytics() { return links.analytics ? *links.analytics : *baseAnalytics; }

IOrderManager& MapManager::Orders() {
    if (links.orderManager) return *links.orderManager;
    if (auto* registered = Mossvale::Mossvale::OrderManager) return *registered;
    return baseOrders;
}

const TovFramework::DataTable<DRWitch>* MapManager::WitchTable() const {
    if (links.witchTable) return links.witchTable;
    auto* tables = TovFramework::Game::DataTable;
    return tables ? tables->GetDataTable<DRWitch>() : nullptr;
}

void MapManager::CameraMoveTo(Engine::Vec3 pos, float seconds) {
    if (links.inputManager) links.inputManager->CameraMoveTo(pos, seconds);
}

void MapManager::ShowArrowPanel(BoxEntity& box, Engine::Vec3 offset, float seconds) {
    Wui().ShowArrowPanel(box, offset, seconds);
}

bool MapManager::Loadable(const BoxAttr& attr, const char* source, const char* outcome) {
    std::string problem;
    // The place is checked first, then the table row, then the outline. The log names the first
    // problem alone, and outcome tells what becomes of the piece.
    if (!Contains(attr.Row, attr.Col)) {
        problem = "stands outside the board";
    } else if (attr.BoxId <= 0 || !GetBoxTable(attr.BoxId)) {
        problem = "has no Box row";
    } else if (!colliderInfo.contains(attr.BoxId)) {
        problem = "has no outline";
    } else {
        return true;
    }
    Engine::Log::Error(std::string("The ") + source + " piece " + std::to_string(attr.BoxId) + " at " +
                       std::to_string(attr.Row) + "," + std::to_string(attr.Col) + " " + problem + "; " + outcome +
                       ".");
    return false;
}

// Makes the data and enters it in boxDatas and on its tile, but shows nothing; ShowBox does that.
// Null comes back for an unknown id, a place outside the board or a kind without a case, and then
// boxDatas and the tile are left as they were.
std::shared_ptr<BoxData> MapManager::CreateBoxData(BoxAttr boxAttr, bool newAdd, int sType) {
    const DRBox* row = GetBoxTable(boxAttr.BoxId);
    if (!row || !Contains(boxAttr.Row, boxAttr.Col)) return nullptr;
    PieceProgress& p = Progress();
    std::shared_ptr<BoxData> data;
    switch (static_cast<BoxType>(row->Type())) {
        case BoxType::Animal: data = Make<AnimalBoxData>(boxAttr, *row, sType, newAdd, p); break;
        case BoxType::Plant:
            // boxAttr is a copy, changed before Make because the data is built from it. A loaded
            // plant keeps its saved counter.
            if (newAdd) boxAttr.LeftCut = GameConstant::MaxPlantTime;
            data = Make<PlantBoxData>(boxAttr, *row, sType, newAdd, p);
            break;
        case BoxType::Building:
            // New buildings whose id ends in 03 or more start with one cut left; 01 and 02 keep
            // the counter passed in.
            if (newAdd && boxAttr.BoxId % 100 > 2) boxAttr.LeftCut = 1;  // to be built first
            data = Make<BuildBoxData>(boxAttr, *row, sType, newAdd, p);
            break;
        case BoxType::Resource: data = Make<ResBoxData>(boxAttr, *row, sType, newAdd, p); break;
        case BoxType::Key: data = Make<KeyBoxData>(boxAttr, *row, sType, newAdd, p); break;
        case BoxType::Food: data = Make<FoodBoxData>(boxAttr, *row, sType, newAdd, p); break;
        case BoxType::Palace:
            data = Make<PalaceBoxData>(boxAttr, *row, sType, newAdd, p);
            // A later palace with the same index takes the entry over, and GetPlaceStar then reads
            // that one.
            starPalace[data->Index()] = data;
            break;
        case BoxType::TreasureBox: data = Make<TreasureBoxData>(boxAttr, *row, sType, newAdd, p); break;
        case BoxType::Money: data = Make<MoneyBoxData>(boxAttr, *row, sType, newAdd, p); break;
        case BoxType::Attack: data = Make<AttackBoxData>(boxAttr, *row, sType, newAdd, p); break;
        case BoxType::ActivityAnimal: data = Make<ActivityAnimalData>(boxAttr, *row, sType, newAdd, p); break;
        case BoxType::Suger: data = Make<SugerBoxData>(boxAttr, *row, sType, newAdd, p); break;
        case BoxType::Tree: data = Make<TreeBoxData>(boxAttr, *row, sType, newAdd, p); break;
        case BoxType::Explore: data = Make<BoxExploreData>(boxAttr, *row, sType, newAdd, p); break;
        default: return nullptr;  // the activity boards' kinds have no place here
    }
    MapTile* tile = TileByRC(boxAttr.Row, boxAttr.Col);
    data->SetPosition(tile->Pos);
    // boxDatas holds an owning pointer; TempBoxData is a plain one that bridges the time until
    // SetBoxEntity clears it.
    boxDatas.push_back(data);
    data->SetRC(boxAttr.Row, boxAttr.Col);
    tile->TempBoxData = data.get();
    return data;
}

std::shared_ptr<BoxData> MapManager::CreateBoxData(int id, int row, int col, int sType, bool newAdd, int leftCut) {
    return CreateBoxData(BoxAttr{row, col, id, 0, leftCut, 0}, newAdd, sType);
}

void MapManager::ShowEntity(const std::shared_ptr<BoxData>& data) {
    if (!links.entity) return;
    EntityExtension::ShowEntity(
        *links.entity,
        [this, type = data->Type(), offer = data->Temporary](Engine::GameObject& root) -> TovFramework::EntityLogic* {
            // Kind and offer flag were copied when the entity was asked for, so a later change of
            // the data does not alter the logic chosen.
            BoxEntity* entity = AddKindEntity(root, type, offer);
            entity->SetBoard(this);
            return entity;
        },
        "Box", GameConstant::AssetPriority::Box, data);
}

void MapManager::ShowBox(const std::shared_ptr<BoxData>& boxData) {
    if (boxData) ShowEntity(boxData);
}

void MapManager::ShowBox(int id, int row, int col, int sType) { ShowBox(CreateBoxData(id, row, col, sType, true, 0)); }

void MapManager::ShowBox(int id, int row, int col, bool newAdd, bool unlock) {
    auto data = CreateBoxData(id, row, col, BoxData::ShowGlide, newAdd, 0);
    if (data && unlock) data->UnlockObject();
    ShowBox(data);
}

void MapManager::ShowBox(int id, int row, int col, Engine::Vec3 pos, bool newAdd) {
    auto data = CreateBoxData(id, row, col, BoxData::ShowGlide, newAdd, 0);
    // Moves the data's position alone; row, column and tile entry already name the target.
    if (data) data->SetPosition(pos);
    ShowBox(data);
}

void MapManager::ShowBox(int id, int row, int col, Engine::Vec3 pos, bool newAdd, bool unlock) {
    BoxAttr attr{row, col, id, 0, 0, 0};
    const DRBox* table = GetBoxTable(id);
    if (table && static_cast<BoxType>(table->Type()) == BoxType::Resource) attr.MaxCut = attr.LeftCut = BundleResourceCuts;
    auto data = CreateBoxData(attr, newAdd, BoxData::ShowGlide);
    if (!data) return;
    data->SetPosition(pos);
    if (unlock) data->UnlockObject();
    ShowBox(data);
}

// Puts an entity on its tile, or takes it off when given null. Null has no kind, so it clears this
// one tile and not a whole 2 x 2 place.
void MapManager::SetBoxEntity(int row, int col, BoxEntity* boxEntity) {
    MapTile* tile = TileByRC(row, col);
    tile->TempBoxData = nullptr;
    const BoxData* data = boxEntity ? boxEntity->Data() : nullptr;
    const BoxType type = data ? data->Type() : BoxType::Undefined;
    if (type == BoxType::Palace) {
        // CreatePalaceData marks such a palace with a counter of -1.
        if (data->LeftCut() == -1) return;  // the new palace in flight registers nowhere
        // try_emplace keeps the first palace of an id; a second one takes its tiles but not the
        // entry.
        grayPalace.try_emplace(data->BoxId(), boxEntity);
        // A locked palace also claims tiles that are still locked; a free one claims open tiles
        // only.
        for (MapTile* t : GetFourTile(tile, data->Lock())) t->Box = boxEntity;
        return;
    }
    if (type == BoxType::Explore) {
        for (MapTile* t : GetFourTile(tile, false)) t->Box = boxEntity;
        return;
    }
    tile->Box = boxEntity;
    if (type == BoxType::Animal) animalBoxs.try_emplace(data->BoxId(), boxEntity);
}

void MapManager::RemoveBox(BoxEntity* boxEntity) {
    if (!boxEntity || boxEntity->Id() == 0) return;
    // Work under way goes with its piece and gives its worker slot back.
    boxEntity->EndWork();
    BoxData* data = boxEntity->Data();
    std::erase_if(boxDatas, [data](const auto& d) { return d.get() == data; });
    if (data) {
        // A piece on a 2 x 2 place leaves all four tiles, not only its anchor.
        for (MapTile* tile : GetFourTile(TileByRC(data->Row(), data->Col()), true)) {
            // For a one-tile piece the other three tiles may hold neighbours; comparing with the
            // piece itself leaves them in place.
            if (tile->Box == boxEntity) tile->Box = nullptr;
        }
    }
    if (links.entity) links.entity->HideEntity(boxEntity->Id());
}

// Spreads from tile to tile: locked pieces beside this one are freed, and one that can move frees
// its own neighbours in turn. A piece that cannot move is freed but stops the spread there, and
// locked tiles are passed over.
void MapManager::UnlockTile(int row, int col) {
    if (!Contains(row, col)) return;
    for (const auto& [dr, dc] : (row & 1) ? oddFour : evenFour) {
        const int r = row + dr, c = col + dc;
        if (!Contains(r, c)) continue;
        const MapTile* tile = TileByRC(r, c);
        BoxEntity* piece = tile->Box;
        if (tile->isLock || !piece || !piece->Data() || !piece->Data()->Lock()) continue;
        // Has to come before the recursion: the Lock test above then turns this piece away, which
        // ends the walk.
        piece->Unlock();
        if (piece->Data()->CanMove()) UnlockTile(r, c);
    }
}

// Only the bubble itself: one that went already leaves any piece moved onto
// its tile since in place.
void MapManager::RemoveRewardBox(int row, int col) {
    if (!Contains(row, col)) return;
    BoxEntity* piece = TileByRC(row, col)->Box;
    if (piece && piece->Data() && piece->Data()->Temporary) RemoveBox(piece);
}

template <class Match>
void MapManager::RemoveWhere(Match&& match) {
    for (int r = 0; r < MaxRow; ++r) {
        for (int c = 0; c < MaxCol; ++c) {
            // Read anew at each tile, so a 2 x 2 piece removed at its first tile is not met again
            // at the others.
            BoxEntity* piece = TileByRC(r, c)->Box;
            if (piece && piece->Data() && match(*piece->Data())) RemoveBox(piece);
        }
    }
}

void MapManager::RemoveSameKey(BoxEntity* boxEntity) {
    if (!boxEntity || !boxEntity->Data()) return;
    // Copied out first, because the given piece may itself be a key and go during the scan.
    const int index = boxEntity->Data()->Index();
    RemoveWhere([index](const BoxData& d) { return d.Index() == index && d.Type() == BoxType::Key; });
}

void MapManager::RemoveSameType(BoxType type) {
    RemoveWhere([type](const BoxData& d) { return d.Type() == type; });
}

std::shared_ptr<BoxData> MapManager::CreatePalaceData(int id, int row, int col) {
    const DRBox* table = GetBoxTable(id);
    if (!table || !Contains(row, col)) return nullptr;
    // The data enters neither boxDatas nor starPalace, so SaveBoxInfo and GetPlaceStar do not see
    // it. The counter -1 makes SetBoxEntity skip it, and the caller has to keep the returned
    // pointer, since the tile's is not an owner.
    auto data = std::make_shared<PalaceBoxData>(EntityExtension::GenerateSerialId(), EntityTypeId::Box,
                                                BoxAttr{row, col, id, 0, -1, 0}, *table, BoxData::ShowOnTile, false,
                                                Progress());
    MapTile* tile = TileByRC(row, col);
    data->SetPosition({tile->Pos.x, tile->Pos.y, -1});
    data->SetRC(row, col);
    tile->TempBoxData = data.get();
    return data;
}

bool MapManager::ShowRewards(BoxEntity& box) {
    std::vector<int> rewards;
    box.GetReward(rewards);
    if (rewards.empty()) return false;
    MapTile* from = TileByRC(box.Row(), box.Col());
    std::vector<MapTile*> tiles;
    // Room for the whole set is found before anything is made: with three rewards and two empty
    // tiles nothing appears and the NoSpace tip opens.
    GetEmptyTile(from, tiles, static_cast<int>(rewards.size()));
    if (tiles.size() < rewards.size()) {
        UI().OpenTipForm("NoSpace");
        return false;
    }
    for (size_t i = 0; i < rewards.size(); ++i) {
        auto data = CreateBoxData(rewards[i], tiles[i]->Row, tiles[i]->Col, BoxData::ShowGlide, true, 0);
        // A reward that cannot be made is skipped; the others still appear and the answer stays
        // true.
        if (!data) continue;
        data->SetPosition(from->Pos);  // they fly out of the giving piece
        ShowBox(data);
    }
    return true;
}

void MapManager::ShowBubbleReward(const BoxData& boxData) {
    const int level = boxData.BoxId() % 100;
    // The id's last two digits are the level: a building ending in 06 earns a bubble, one in 04 or
    // 08 does not. A key at its highest level earns none either.
    const bool bubbleLevel = level >= 5 && level <= 7;
    const BoxType type = boxData.Type();
    const bool earns = bubbleLevel && (type == BoxType::Building ||
                                       (type == BoxType::Key && level < PieceRules::KeyMaxLevel(boxData.Index())));
    if (!earns) return;
    ShowRewardBox(boxData.BoxId(), boxData.Row(), boxData.Col());
    if (links.analytics) links.analytics->DiamondBubble(1);
}

void MapManager::ShowRewardBox(int id, int row, int col) {
    MapTile* tile = GetClosedTile(row, col);
    const DRBox* table = GetBoxTable(id);
    if (!tile || !table) return;
    auto data = std::make_shared<RewardBoxData>(EntityExtension::GenerateSerialId(), EntityTypeId::Box,
                                                BoxAttr{tile->Row, tile->Col, id, 0, 0, 0}, *table,
                                                BoxData::ShowOnTile, false, Progress());
    data->SetPosition(tile->Pos);
    boxDatas.push_back(data);
    data->SetRC(tile->Row, tile->Col);
    // Must be set before ShowEntity, which copies the flag to pick RewardBoxEntity; it also keeps
    // the bubble out of SaveBoxInfo and lets RemoveRewardBox find it.
    data->Temporary = true;
    tile->TempBoxData = data.get();
    ShowEntity(data);
}

int MapManager::GetPlaceStar(int index) const {
    auto it = starPalace.find(index);
    // The counter runs one ahead of the stars: 4 means 3 stars. An index without a palace gives 0.
    return it == starPalace.end() ? 0 : it->second->LeftCut() - 1;
}

void MapManager::ReflashPlaceAttack() {
    // Starts again from 100, so repeated calls do not add up.
    attackAdd = 100;
    for (int k : UserInfo::CurMapInfo().UnlockBuild) {
        auto it = starPalace.find(k);
        // Palaces 1 and 2 with counters 1 and 3 add 10 x (1 + 0) and 10 x (2 + 2), which makes
        // 150.
        if (it != starPalace.end() && it->second->LeftCut() >= 1) attackAdd += 10 * (k + it->second->LeftCut() - 1);
    }
}

BoxEntity* MapManager::GetAnimalEntity(int id) const {
    auto it = animalBoxs.find(id);
    return it == animalBoxs.end() ? nullptr : it->second;
}

BoxEntity* MapManager::GetGrayPalace(int id) const {
    auto it = grayPalace.find(id);
    return it == grayPalace.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<BoxData>> MapManager::GetFoodData() const {
    std::vector<std::shared_ptr<BoxData>> foods;
    for (const auto& data : boxDatas) {
        if (data->Type() == BoxType::Food && data->Time() >= 0) foods.push_back(data);
    }
    return foods;
}

std::shared_ptr<BoxData> MapManager::GetAttackData() const {
    for (const auto& data : boxDatas) {
        if (data->Type() == BoxType::Attack) return data;
    }
    return nullptr;
}

void MapManager::SaveWithBoard(const std::function<void()>& change) {
    // Lives until the end of the method, so the change and the board fall into one batch.
    SaveBatch together;
    change();
    SaveBoxInfo();
}

void MapManager::SaveBoxInfo() {
    auto& boxs = UserInfo::CurBoxInfo().Boxs;
    boxs.clear();
    for (const auto& data : boxDatas) {
        if (!data->Temporary) boxs.push_back(data->BoxAttrInfo());
    }
    // The list was emptied above, so the kept entries have to be added again on every save or they
    // would be lost.
    boxs.insert(boxs.end(), keptBoxs.begin(), keptBoxs.end());
    UserInfo::SaveBoxInfo();
}

void MapManager::SaveMap() {
    if (links.cameraPosition) {
        // With no position to give, the saved camera stays as it was; the board is saved either
        // way.
        if (auto pos = links.cameraPosition()) UserInfo::SaveCameraInfo(*pos);
    }
    SaveBoxInfo();
}

void MapManager::Game_PauseEvent(bool paused, float /*seconds*/) {
    if (!paused) return;
    if (links.analytics) links.analytics->EndGame();
    SaveMap();
}

}  // namespace Mossvale
