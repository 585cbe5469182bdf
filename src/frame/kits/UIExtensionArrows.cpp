// The pointing arrows, season skins and drop flights of UIExtension.

#include "board/grid/IBoardArrows.h"
#include "board/grid/MapGrid.h"
#include "board/grid/MapTile.h"
#include "board/pieces/BoxEntity.h"
#include "board/pieces/BoxType.h"
#include "engine/core/Log.h"
#include "explore/DropEffectArgs.h"
#include "explore/IExploreArrows.h"
#include "frame/kits/AtlasComponent.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/GameManager.h"
#include "frame/tables/GameConstant.h"
#include "progression/ArrowTipArgs.h"
#include "progression/IArrowButtons.h"
// The registry hides the namespace's name, so it comes last.
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

// Passed with arrows over board pieces found by kind; the obstacle, position and box id calls let
// their caller choose the time.
constexpr float TileArrowSeconds = 3;
constexpr float CameraSeconds = 1;
constexpr Engine::Vec3 OverPiece{0, 1, 0};

// Tries the ids in the order given, so the order is a preference; null when the grid has a tile
// for none of them.
MapTile* FirstTile(MapGrid& grid, std::initializer_list<int> ids) {
    for (int id : ids) {
        if (MapTile* tile = grid.GetMapTile(id)) return tile;
    }
    return nullptr;
}

// The tile a board kind points at, or none.
MapTile* TargetTile(MapGrid& grid, ArrowTipType kind, int boxId) {
    // A kind without a case here gives null, which OpenArrowTip turns into false.
    switch (kind) {
        case ArrowTipType::Attack: return grid.GetMapTile(BoxType::Attack);
        case ArrowTipType::Merge: return grid.GetMapTile(BoxType::Building);
        case ArrowTipType::Treasure: return grid.GetMapTile(BoxType::TreasureBox);
        case ArrowTipType::Gold: return grid.GetGoldTile();
        case ArrowTipType::Res:
            // With no id, the lookup goes by the Resource type. With one, it and the next two ids
            // are tried, so 100 looks for 100, 101 and 102.
            if (boxId <= 0) return grid.GetMapTile(BoxType::Resource);
            return FirstTile(grid, {boxId, boxId + 1, boxId + 2});
        case ArrowTipType::Food:
            if (boxId <= 0) {
                MapTile* food = grid.GetMapTile(BoxType::Food);
                // The plant is only a second choice, asked for when no Food tile turns up.
                return food ? food : grid.GetFoodPlant();
            }
            // A food comes from the plant 397 ids below it.
            return FirstTile(grid, {boxId, boxId - 397});
        // These three need an exact id and have no lookup by type to fall back on.
        case ArrowTipType::Build:
        case ArrowTipType::Key:
        case ArrowTipType::Plant: return grid.GetMapTile(boxId);
        default: return nullptr;
    }
}

// Returns true so callers can chain it with && behind their null checks. The position is passed
// apart from the box because an animal uses its transform while a tile's piece uses the tile's
// Pos.
bool PointAtPiece(IBoardArrows& board, BoxEntity& box, Engine::Vec3 position) {
    board.CameraMoveTo(position, CameraSeconds);
    board.ShowArrowPanel(box, OverPiece, TileArrowSeconds);
    return true;
}

// The camera belongs to the explore link but the arrow is drawn by the board. Without a board the
// camera still moves and the result is still true.
bool PointAtObstacle(const ArrowLinks& links, std::optional<Engine::Vec3> position, float seconds) {
    if (!position || !links.explore) return false;
    links.explore->MoveCamera(*position, CameraSeconds);
    if (links.board) links.board->ShowArrowExplore(*position, OverPiece, seconds);
    return true;
}

std::optional<std::string> SeasonSprite(const AtlasComponent& atlas, const auto& names, DataTimeType season) {
    // The season's number is the index, so the name tables must follow the order of DataTimeType.
    // A negative value would turn into a huge size_t, so the one check covers both ends.
    const auto index = static_cast<size_t>(season);
    if (index >= names.size()) return std::nullopt;
    return atlas.GetUI(std::string(names[index]));
}

}  // namespace

bool UIExtension::OpenArrowTip(TovFramework::UIManager& ui, const ArrowLinks& links, ArrowTipType kind, int boxId) {
    const int value = static_cast<int>(kind);
    // Rejects numbers cast from outside the enum. Energy is the upper bound, so a kind numbered
    // after it would be refused here.
    if (value < 0 || value > static_cast<int>(ArrowTipType::Energy)) return false;
    // These three point at screen buttons through a form, so they are settled before the board is
    // asked for and work without one.
    if (kind == ArrowTipType::Shop || kind == ArrowTipType::Order || kind == ArrowTipType::Energy) {
        if (!links.buttons) return false;
        const auto position = kind == ArrowTipType::Shop    ? links.buttons->ShopBtnPos()
                              : kind == ArrowTipType::Order ? links.buttons->OrderBtnPos()
                                                            : links.buttons->AddEnergyBtnPos();
        // A button without a position opens no form.
        if (!position) return false;
        OpenUIForm(ui, UIFormId::ArrowTipForm, ArrowTipArgs::Create(*position, kind == ArrowTipType::Energy, true));
        return true;
    }
    if (!links.board) return false;
    // An animal is looked up as an entity rather than through a tile, so this branch does not need
    // the grid.
    if (kind == ArrowTipType::Animal) {
        BoxEntity* animal = links.board->GetAnimalEntity(boxId);
        return animal && PointAtPiece(*links.board, *animal, animal->GetTransform().Position());
    }
    // A missing grid, a missing tile and a tile with no piece on it all end in false before the
    // camera or arrow is touched.
    MapTile* tile = links.grid ? TargetTile(*links.grid, kind, boxId) : nullptr;
    return tile && tile->Box && PointAtPiece(*links.board, *tile->Box, tile->Pos);
}

bool UIExtension::OpenGrayPalaceArrowTip(const ArrowLinks& links, int boxId) {
    BoxEntity* palace = links.board ? links.board->GetGrayPalace(boxId) : nullptr;
    if (!palace) return false;
    // The camera stays where it is, and the offset is one unit more on x and on y than OverPiece.
    // The time passed is -1 rather than a length in seconds.
    links.board->ShowArrowPanel(*palace, {1, 2, 0}, -1);
    return true;
}

// Points at exactly the given id, without the neighbouring ids or type lookups of the overload by
// kind, and leaves the camera alone.
bool UIExtension::OpenArrowTip(const ArrowLinks& links, int boxId, float seconds) {
    MapTile* tile = links.grid ? links.grid->GetMapTile(boxId) : nullptr;
    if (!tile || !tile->Box || !links.board) return false;
    links.board->ShowArrowPanel(*tile->Box, OverPiece, seconds);
    return true;
}

bool UIExtension::OpenArrowObs(const ArrowLinks& links, int obstacleId, float seconds) {
    // The explore link is tested here as well because it is dereferenced to build the argument,
    // before PointAtObstacle can make its own check.
    return links.explore && PointAtObstacle(links, links.explore->GetOneObsEntity(obstacleId), seconds);
}

bool UIExtension::OpenArrowObs(const ArrowLinks& links, ObsType type, float seconds) {
    return links.explore && PointAtObstacle(links, links.explore->GetTypeObsEntity(type), seconds);
}

bool UIExtension::OpenArrowObsUnlock(const ArrowLinks& links, ObsType type, int index, float seconds) {
    if (!links.explore) return false;
    // An index of 0 or less takes the lookup without an index, so 1 is the lowest value that
    // reaches the indexed one.
    const auto position = index <= 0 ? links.explore->GetTypeObsEntityUnlock(type)
                                     : links.explore->GetTypeObsEntityUnlockIndex(type, index);
    return PointAtObstacle(links, position, seconds);
}

// Camera and arrow are independent here: either link may be missing and the other half still runs.
// The offset is zero, so the arrow gets the bare position.
void UIExtension::OpenArrowPosition(const ArrowLinks& links, Engine::Vec3 position, float seconds) {
    if (links.explore) links.explore->MoveCamera(position, CameraSeconds);
    if (links.board) links.board->ShowArrowExplore(position, {}, seconds);
}

std::optional<std::string> UIExtension::GetHeadSprite(const AtlasComponent& atlas, DataTimeType season) {
    return SeasonSprite(atlas, GameConstant::UIHeadImage, season);
}

std::optional<std::string> UIExtension::GetBottomSprite(const AtlasComponent& atlas, DataTimeType season) {
    return SeasonSprite(atlas, GameConstant::UIBottomImage, season);
}

namespace {

// Falls back to Normal while no game manager is registered, so the sprite getters below still have
// a season to ask for.
DataTimeType CurrentSeason() {
    const auto* wallet = Mossvale::GameManager;
    return wallet ? wallet->DataTimeType : DataTimeType::Normal;
}

}  // namespace

std::optional<std::string> UIExtension::GetHeadSprite() {
    const auto* atlas = Mossvale::Atlas;
    return atlas ? GetHeadSprite(*atlas, CurrentSeason()) : std::nullopt;
}

std::optional<std::string> UIExtension::GetBottomSprite() {
    const auto* atlas = Mossvale::Atlas;
    return atlas ? GetBottomSprite(*atlas, CurrentSeason()) : std::nullopt;
}

std::optional<int> UIExtension::OpenExploreDropForm(TovFramework::UIManager& ui, const ArrowLinks& links,
                                                    const AtlasComponent& atlas, int dropId, int count,
                                                    Engine::Vec3 position, bool world,
                                                    std::function<void()> endAction) {
    // The drop id gives a picture name, and the name gives the sprite. If either step fails,
    // nothing opens and endAction is never called, so a caller that waits for it must check the
    // result.
    const auto image = links.explore ? links.explore->ObsDropImage(dropId) : std::nullopt;
    const auto sprite = image ? atlas.GetLevel(*image) : std::nullopt;
    if (!sprite) {
        Engine::Log::Warning("Explore drop " + std::to_string(dropId) + " not flown: no picture in LevelAtlas.");
        return std::nullopt;
    }
    const auto* target = ExploreDropPos.Get();
    // Without a drop target the flight ends at the zero vector; the form opens all the same.
    return OpenDropEffectForm(ui, *sprite, count, position, target ? target->Position() : Engine::Vec3{}, world,
                              std::move(endAction));
}

std::optional<int> UIExtension::OpenDropEffectForm(TovFramework::UIManager& ui, const std::string& sprite, int count,
                                                   Engine::Vec3 position, Engine::Vec3 endPosition, bool world,
                                                   std::function<void()> endAction) {
    // The sound and the direction are the same for every flight opened here; the rest comes from
    // the caller.
    return OpenUIForm(ui, UIFormId::ExploreDropForm,
                      DropEffectArgs::Create(sprite, position, endPosition, count, SoundID::UI_Diamond,
                                             DropEffectDir::Up, std::move(endAction), world));
}

}  // namespace Mossvale
