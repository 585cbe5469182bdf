/*
 * Draws the sea and the land of a board as sprite objects and puts clouds over its closed tiles.
 * Show is the way in: it creates the view, lays the ground once from the board's tiles, ties view
 * and board to each other, and then asks the entity manager for the clouds. Clouds and view hold
 * raw pointers to one another, so a cloud has to leave through RemoveCloudEntity before it dies,
 * and OnDestroy cuts the links from the view's side.
 */
#include "board/grid/IslandView.h"

#include <algorithm>
#include <memory>

#include "board/grid/MapManager.h"
#include "board/witch/CloudData.h"
#include "board/witch/CloudEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/kits/EntityExtension.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

namespace {

// The shore and the shallows reach a little past their tiles so that, tile
// by tile, they join into one band along the coast.
constexpr float ShoreScale = 1.22f;
constexpr float ShallowScale = 1.4f;
// About one water tile in this many carries a ripple.
constexpr unsigned RippleSpacing = 7;

bool IsSpecialLand(int tileType) {
    const auto& lands = GameConstant::specialLockTile;
    return std::find(lands.begin(), lands.end(), tileType) != lands.end();
}

// The eight tiles round a tile: its four diagonal neighbours, the tiles
// beside it in its row and the tiles straight above and below.
template <class Visit>
void ForSurrounding(const MapGrid& grid, int row, int col, Visit&& visit) {
    // Odd rows sit half a tile to the right, so the diagonal steps depend on the row's parity, and
    // the tile straight above is two rows away, not one.
    const auto& four = (row & 1) ? MapGrid::oddFour : MapGrid::evenFour;
    std::array<std::pair<int, int>, 8> steps{};
    std::copy(four.begin(), four.end(), steps.begin());
    steps[4] = {0, -1};
    steps[5] = {0, 1};
    steps[6] = {-2, 0};
    steps[7] = {2, 0};
    for (auto [dr, dc] : steps) {
        const int r = row + dr, c = col + dc;
        // A place off the grid counts as water (0), so land on the board's edge still gets its
        // shore.
        visit(grid.Contains(r, c) ? grid.TileByRC(r, c)->TileType : 0);
    }
}

std::string TileName(const char* what, int row, int col) {
    return std::string(what) + " " + std::to_string(row) + "," + std::to_string(col);
}

// A fixed scatter: the same water tiles ripple on every run.
bool HasRipple(int row, int col) {
    // Unsigned arithmetic wraps on large products instead of overflowing. Tile (0,0) gives 0 and
    // ripples; tile (0,1) gives 19349663, shifted 1209353, which leaves 5 when divided by 7, so it
    // stays plain.
    const unsigned h = static_cast<unsigned>(row) * 73856093u ^ static_cast<unsigned>(col) * 19349663u;
    return (h >> 4) % RippleSpacing == 0;
}

}  // namespace

IslandView& IslandView::Show(Engine::World& world, MapManager& board, TovFramework::EntityManager* entities) {
    auto* view = world.CreateObject(ObjectName)->AddComponent<IslandView>();
    // Without a Presentation in the world random stays null, and RandomCloud then falls back to
    // the first sprite.
    if (auto* hub = Engine::Presentation::Of(world)) view->random = &hub->App().GetRandom();
    view->BuildGround(board);
    view->board = &board;
    board.SetIslandView(view);
    if (entities) view->ShowClouds(board, *entities);
    return *view;
}

std::string IslandView::GroundSprite(int tileType, int row) {
    const char* shade = (row & 1) ? "_Dark" : "_Light";
    if (IsSpecialLand(tileType)) return std::string("Ground_Sand") + shade;
    return "Ground_Grass_" + std::to_string(tileType) + shade;
}

void IslandView::BuildGround(const MapManager& board) {
    const Engine::Vec2 tile{MapGrid::TileWidth, MapGrid::TileHeight};
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Cols(); ++c) {
            const MapTile& here = *board.TileByRC(r, c);
            bool landNear = false, waterNear = false;
            // One land and one water neighbour are enough to set both flags; how many there are
            // does not matter.
            ForSurrounding(board, r, c, [&](int type) { (type > 0 ? landNear : waterNear) = true; });
            if (here.TileType > 0) {
                AddSprite(TileName("Tile", r, c), GroundSprite(here.TileType, r), here.Pos, TileOrder, std::nullopt);
                // Shore order -1 lies under the land tiles at 0 and over the shallows at -2, so
                // neighbouring ground covers the shore except where it reaches past the coast.
                if (waterNear) AddSprite(TileName("Shore", r, c), "Ground_Shore", here.Pos, ShoreOrder, tile * ShoreScale);
            } else if (landNear) {
                AddSprite(TileName("Shallow", r, c), "Water_Shallow", here.Pos, ShallowOrder, tile * ShallowScale);
            } else if (HasRipple(r, c)) {
                AddSprite(TileName("Ripple", r, c), "Water_Ripple", here.Pos, RippleOrder, std::nullopt);
            }
        }
    }
}

void IslandView::AddSprite(const std::string& name, const std::string& sprite, Engine::Vec3 pos, int order,
                           std::optional<Engine::Vec2> size) {
    Engine::GameObject* object = GetGameObject().CreateChild(name);
    object->GetTransform().SetPosition(pos);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingLayerName(GroundLayer);
    renderer->SetSortingOrder(order);
    renderer->SetSize(size);
}

void IslandView::ShowClouds(const MapManager& board, TovFramework::EntityManager& entities) {
    for (const auto& [area, places] : board.Clouds()) {
        for (const CloudPlace& place : places) {
            auto data = std::make_shared<CloudData>(EntityExtension::GenerateSerialId(), EntityTypeId::Cloud, place.Level,
                                                    place.Row, place.Col, place.State);
            data->SetPosition(board.TilePos(place.Row, place.Col));
            EntityExtension::ShowEntity(
                entities,
                [this](Engine::GameObject& root) -> TovFramework::EntityLogic* {
                    auto* cloud = root.AddComponent<CloudEntity>();
                    cloud->SetIsland(this);
                    return cloud;
                },
                "Cloud", GameConstant::AssetPriority::Cloud, std::move(data));
        }
    }
}

std::string IslandView::RandomCloud() {
    // The index has to stay within 0 to 2, so this relies on Range leaving out its upper bound.
    const int at = random ? random->Range(0, static_cast<int>(CloudSprites.size())) : 0;
    return CloudSprites[static_cast<size_t>(at)];
}

void IslandView::SetCloudEntity(CloudEntity& cloud) { cloudEntity[cloud.Level()].push_back(&cloud); }

void IslandView::RemoveCloudEntity(const CloudEntity& cloud) {
    auto it = cloudEntity.find(cloud.Level());
    if (it == cloudEntity.end()) return;
    // Looks under the level the cloud reports now, so that level must still be the one it
    // registered with.
    std::erase(it->second, &cloud);
}

const std::vector<CloudEntity*>& IslandView::CloudsOf(int area) const {
    // One shared empty list lets an area without clouds answer by reference without adding an
    // entry to the map.
    static const std::vector<CloudEntity*> none;
    auto it = cloudEntity.find(area);
    return it != cloudEntity.end() ? it->second : none;
}

void IslandView::OnDestroy() {
    if (board) board->SetIslandView(nullptr);
    for (auto& [area, clouds] : cloudEntity) {
        // A cloud may outlive the view; clearing its pointer keeps it from calling back into it.
        // SetIsland must leave cloudEntity alone here, as the loops are walking it.
        for (CloudEntity* cloud : clouds) cloud->SetIsland(nullptr);
    }
    cloudEntity.clear();
}

}  // namespace Mossvale
