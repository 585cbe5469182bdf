// The layout checks: every cell and starting piece, the areas' order and
// reach, the tutorial's fixed cells, and whether every piece can be freed.
#include <algorithm>
#include <deque>

#include "DataCheck.h"
#include "board/pieces/BoxType.h"
#include "frame/tables/DROrder.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

namespace {

// Checks the island's layout grid against the rules the game relies on and reports each breach
// through Problem with the cell or area concerned. The cell checks look at one cell at a time and
// count animals and palaces; the area checks flood-fill the land; the tutorial check tests fixed
// coordinates; the last check simulates how pieces are freed as areas open. They share the loaded
// level and the helpers TileType, BoxAt, Box, Neighbours and FourTiles, and none of them changes
// the layout.
const std::string kLayout = "Level/Tile.asset.json";
constexpr int Kind(BoxType type) { return static_cast<int>(type); }
constexpr int kResource = Kind(BoxType::Resource), kAnimal = Kind(BoxType::Animal), kFood = Kind(BoxType::Food),
              kPlant = Kind(BoxType::Plant), kKey = Kind(BoxType::Key), kPalace = Kind(BoxType::Palace);
// Area of each animal, as the markers over the island show it.
constexpr int kAnimalAreas[] = {1, 4, 7, 10, 13, 17, 20, 24, 27, 30, 33};
// The land form's description counts the pieces of each special land.
constexpr int kLandPieces[] = {22, 14};

// Gives the row first and the column second, the reverse of how the array index is put together.
std::string Cell(int row, int col) { return kLayout + " (" + std::to_string(row) + ", " + std::to_string(col) + ")"; }

// Accepts 0 for water, 1 to 35 for the areas and 90 and 91 for the special lands; 36 to 89 are
// refused.
bool ValidTileType(int type) { return (type >= 0 && type <= 35) || type == 90 || type == 91; }

}  // namespace

// Goes over the grid once, testing each cell by itself and counting animals and palaces, then
// judges the counts at the end, since a missing piece has no cell to be reported at.
void DataCheck::CheckLayoutCells() {
    if (level->Witchs.size() < 36) {
        Problem(kLayout, "holds " + std::to_string(level->Witchs.size()) + " witch points; every stage 0 to 35 needs one");
    }
    // Keyed by island number, which is the box id divided by 1000.
    std::map<int, int> palaces, animals;
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            // The grid is stored row after row, so row 2, column 3 is at 3 + 2 * Cols.
            const auto& cell = level->Levels[col + row * Cols];
            if (!ValidTileType(cell.TileType)) Problem(Cell(row, col), "unknown tile type " + std::to_string(cell.TileType));
            // Box id 0 marks a cell without a starting piece, so no piece rule applies.
            if (cell.BoxId == 0) continue;
            if (cell.TileType <= 0 || cell.BoxId <= 1000) {
                Problem(Cell(row, col), "box id " + std::to_string(cell.BoxId) + " on water or below 1001 is never placed");
                // Leaves before the piece is counted, so an animal set on water also shows up
                // below as standing 0 times.
                continue;
            }
            NeedBox(cell.BoxId, Cell(row, col));
            const auto* box = Box(cell.BoxId);
            // Without a Box row the kind is unknown, and the rules below all depend on it.
            if (!box) continue;
            const int type = box->Type();
            if (type == kPalace) ++palaces[cell.BoxId / 1000];
            if (type == kAnimal) {
                ++animals[cell.BoxId / 1000];
                // Animal 3101 gives 3101 / 1000 - 1 = 2, and entry 2 is area 7.
                const int area = kAnimalAreas[cell.BoxId / 1000 - 1];
                if (cell.TileType != area) Problem(Cell(row, col), "animal " + std::to_string(cell.BoxId) + " belongs in area " + std::to_string(area));
                if (cell.CutTime != 1) Problem(Cell(row, col), "an animal starts caged (cut counter 1)");
            }
            if (type == kResource && (cell.CutTime < 1 || cell.CutTime > 15)) Problem(Cell(row, col), "a resource has 1 to 15 cuts");
            // The last two digits are the level, so 1204 is a plant at level 4 and must have
            // harvests left; plants at lower levels are not tested for a counter.
            if (type == kPlant && cell.BoxId % 100 == 4 && (cell.CutTime < 1 || cell.CutTime > GameConstant::MaxPlantTime)) {
                Problem(Cell(row, col), "a grown plant starts with 1 to 3 harvests");
            }
            if (IsFourPiece(cell.BoxId)) {
                const auto tiles = FourTiles(row, col);
                if (tiles.size() < 4) Problem(Cell(row, col), "its 2 x 2 place leaves the grid");
                // The piece's own cell is among these tiles, so it is left out of the test for a
                // second piece. The area test can include it, as it matches itself.
                for (const auto& [r, c] : tiles) {
                    if (TileType(r, c) != cell.TileType) Problem(Cell(row, col), "its 2 x 2 place crosses into another area");
                    if ((r != row || c != col) && BoxAt(r, c)) Problem(Cell(r, c), "stands on the 2 x 2 place of " + std::to_string(cell.BoxId));
                }
            }
        }
    }
    for (int island = 1; island <= GameConstant::AnimalNum; ++island) {
        // Reading a missing island from the map gives 0, so an absent animal is reported just like
        // a doubled one.
        if (animals[island] != 1) Problem(kLayout, "animal " + std::to_string(island * 1000 + 101) + " stands " + std::to_string(animals[island]) + " times");
        if (palaces[island] != 1) Problem(kLayout, "palace " + std::to_string(island * 1000 + 701) + " stands " + std::to_string(palaces[island]) + " times");
    }
}

// Finds, for each stage from 1 to 34, the nearest cell of the next area to the witch's point.
// Stage 0 is not measured, and the loop also stops at the end of a short list, which
// CheckLayoutCells reports.
void DataCheck::CheckWitchPoints() {
    // While s areas are open the witch guards area s + 1: she stands at its edge.
    for (int stage = 1; stage < 35 && stage < static_cast<int>(level->Witchs.size()); ++stage) {
        const auto& point = level->Witchs[stage];
        // If the guarded area has no cell at all, this value stays and the point is reported as
        // too far away.
        float best = 1e9f;
        for (int row = 0; row < Rows; ++row) {
            for (int col = 0; col < Cols; ++col) {
                if (TileType(row, col) != stage + 1) continue;
                // Turns a grid cell into its place in the world: odd rows are shifted by half a
                // column. Row 13, column 5 lies at x = -18.05 + 9.5 + 0.95 = -7.6 and y = -18.7 +
                // 7.15 = -11.55.
                const float x = -18.05f + 1.9f * col + (row % 2 ? 0.95f : 0.0f) - point.x;
                const float y = -18.7f + 0.55f * row - point.y;
                best = std::min(best, x * x + y * y);
            }
        }
        // The distance is kept squared, so the limit of 2.5 is squared too and no root is needed.
        if (best > 2.5f * 2.5f) {
            Problem(kLayout, "witch point " + std::to_string(stage) + " is far from area " + std::to_string(stage + 1) + ", which she guards");
        }
    }
}

// Sorts the land cells by area first, then tests the two special lands by their piece count and
// the 35 numbered areas by their shape and reach.
void DataCheck::CheckAreas() {
    CheckWitchPoints();
    std::map<int, std::vector<std::pair<int, int>>> cells;
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            if (TileType(row, col) > 0) cells[TileType(row, col)].emplace_back(row, col);
        }
    }
    for (int area : {90, 91}) {
        int pieces = 0;
        // Counts cells that hold a starting piece, so a 2 x 2 piece counts once, by the cell that
        // names it.
        for (const auto& [r, c] : cells[area]) pieces += BoxAt(r, c) ? 1 : 0;
        if (cells[area].empty()) Problem(kLayout, "special land " + std::to_string(area) + " has no land");
        // Area 90 uses entry 0 and must hold 22 pieces; area 91 uses entry 1 and must hold 14.
        if (pieces != kLandPieces[area - 90]) {
            Problem(kLayout, "special land " + std::to_string(area) + " holds " + std::to_string(pieces) + " pieces; its description says " +
                                 std::to_string(kLandPieces[area - 90]));
        }
    }
    for (int area = 1; area <= 35; ++area) {
        const auto& own = cells[area];
        if (own.empty()) {
            Problem(kLayout, "area " + std::to_string(area) + " has no land");
            continue;
        }
        // One piece of land, reached from the areas opened before it.
        std::set<std::pair<int, int>> seen{own.front()};
        std::deque<std::pair<int, int>> queue{own.front()};
        // Area 1 has nothing opened before it, so it counts as reached from the start.
        bool touches = area == 1;
        while (!queue.empty()) {
            auto [r, c] = queue.front();
            queue.pop_front();
            for (const auto& n : Neighbours(r, c)) {
                const int type = TileType(n.first, n.second);
                // Water and the special lands 90 and 91 do not count as a way in, only areas with
                // a lower number.
                if (type >= 1 && type < area) touches = true;
                // The insert succeeds just once for a cell, which keeps the flood from queueing it
                // again and so makes it end.
                if (type == area && seen.insert(n).second) queue.push_back(n);
            }
        }
        // The flood starts from one cell, so any cell it did not reach lies on another piece of
        // land.
        if (seen.size() != own.size()) Problem(kLayout, "area " + std::to_string(area) + " is split into separate pieces of land");
        if (!touches) Problem(kLayout, "area " + std::to_string(area) + " has no land reachable from the areas before it");
    }
}

// Tests the coordinates the tutorial uses, then counts what area 1 holds, and last compares the
// alpaca's first orders with the food that can be had there.
void DataCheck::CheckTutorialArea() {
    const std::pair<int, int> fixed[] = {{15, 5}, {16, 7}, {15, 6}, {17, 4}, {19, 5}, {20, 6}, {18, 7}, {17, 7}, {17, 6}, {14, 6}};
    for (const auto& [r, c] : fixed) {
        if (TileType(r, c) != 1) Problem(Cell(r, c), "the tutorial puts a key or plant here; it must be area 1");
        if (BoxAt(r, c)) Problem(Cell(r, c), "the tutorial puts a key or plant here; it must be empty");
    }
    const int res = BoxAt(13, 5);
    const auto* resBox = res ? Box(res) : nullptr;
    // The tests run in this order so that a missing Box row is caught before its kind is read.
    if (TileType(13, 5) != 1 || !resBox || resBox->Type() != kResource || res / 1000 != 1) {
        Problem(Cell(13, 5), "the tutorial cuts a resource of island 1 here");
    } else if (level->Levels[5 + 13 * Cols].CutTime < 2) {
        Problem(Cell(13, 5), "the tutorial's resource needs two cuts or more to show its drop before its chest");
    }
    int animal = 0, food = 0, attack = 0, resources = 0;
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            // Cells outside area 1 are treated as empty, so the counts below cover area 1 alone.
            const int id = TileType(row, col) == 1 ? BoxAt(row, col) : 0;
            const auto* box = id ? Box(id) : nullptr;
            if (!box) continue;
            animal += id == 1101;
            food += box->Type() == kFood;
            attack += id == 23001;
            resources += box->Type() == kResource && id / 1000 == 1;
            // Pieces of other islands are let through, since the test is on id / 1000 being 1.
            if ((box->Type() == kPlant || box->Type() == kKey) && id / 1000 == 1) {
                Problem(Cell(row, col), "an island-1 plant or key in area 1 would join the tutorial's merges");
            }
        }
    }
    // The tutorial's first order is drawn among the alpaca's rows open to one
    // freed animal and must be paid from one harvest (at least 4) plus the area's food.
    if (const auto* orders = Table<DROrder>("Order")) {
        for (const auto* row : orders->GetAllDataRows()) {
            // Any of the remaining rows could be the one drawn, so each has to be payable.
            if (row->Id() / 1000 != 1 || row->Level() > 1) continue;
            const int asked[3][2] = {{row->Food1(), row->Food1_Num()}, {row->Food2(), row->Food2_Num()}, {row->Food3(), row->Food3_Num()}};
            for (const auto& [foodId, count] : asked) {
                if (foodId <= 0) continue;
                // With two foods lying in area 1, a request for up to 6 of food 1601 passes and 7
                // is reported.
                if (foodId != 1601 || count > 4 + food) {
                    Problem("Order " + std::to_string(row->Id()), "the tutorial's first order cannot be paid from one harvest and area 1's food");
                }
            }
        }
    }
    if (animal != 1) Problem(kLayout, "area 1 must hold the caged animal 1101");
    if (food < 1) Problem(kLayout, "area 1 must hold food for the tutorial to collect");
    if (attack < 1) Problem(kLayout, "area 1 must hold the magic ball 23001 that beats the first witch");
    if (resources < 2) Problem(kLayout, "the tutorial's cutting task needs two resources of island 1 in area 1");
}

// Plays the areas in order and collects the cells whose piece gets freed. Pieces left over in an
// area are reported, since the player could never use them.
void DataCheck::CheckReachablePieces() {
    // When area n opens, a piece beside empty land of its own area is freed; the
    // rest wait until a freed resource is cut down beside them, and a freed
    // piece that can move passes the unlocking on.
    std::set<std::pair<int, int>> covered;  // tiles a piece stands on
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            if (!BoxAt(row, col)) continue;
            // A 2 x 2 piece is named by one cell but fills four, and the other three must not pass
            // for empty land.
            if (IsFourPiece(BoxAt(row, col))) {
                for (const auto& t : FourTiles(row, col)) covered.insert(t);
            } else {
                covered.emplace(row, col);
            }
        }
    }
    std::set<std::pair<int, int>> freed;
    for (int area = 1; area <= 35; ++area) {
        std::vector<std::pair<int, int>> pieces;
        for (int row = 0; row < Rows; ++row) {
            for (int col = 0; col < Cols; ++col) {
                if (TileType(row, col) == area && BoxAt(row, col)) pieces.emplace_back(row, col);
            }
        }
        for (const auto& p : pieces) {
            // The pieces of area 1 are taken as free from the start, with no empty land needed
            // beside them.
            if (area == 1) {
                freed.insert(p);
                continue;
            }
            for (const auto& n : Neighbours(p.first, p.second)) {
                // The empty neighbour has to be in the same area; empty land across the border
                // frees nothing here.
                if (TileType(n.first, n.second) == area && !covered.contains(n)) freed.insert(p);
            }
        }
        // A freed resource may free another one that was already passed in the list, so the rounds
        // go on until one adds nothing.
        bool grew = true;
        while (grew) {
            grew = false;
            for (const auto& p : pieces) {
                const auto* box = Box(BoxAt(p.first, p.second));
                if (!freed.contains(p) || !box || box->Type() != kResource) continue;
                // Spreads from one resource. If movable piece B is beside it and C is beside B,
                // both are freed; if B cannot move, C has to wait for another resource.
                std::vector<std::pair<int, int>> stack{p};
                while (!stack.empty()) {
                    auto cur = stack.back();
                    stack.pop_back();
                    for (const auto& n : Neighbours(cur.first, cur.second)) {
                        if (TileType(n.first, n.second) != area || !BoxAt(n.first, n.second) || freed.contains(n)) continue;
                        freed.insert(n);
                        grew = true;
                        const auto* next = Box(BoxAt(n.first, n.second));
                        // A piece that cannot move is freed but passes nothing on; if it is a
                        // resource, the next pass takes it as a starting point.
                        if (next && next->CanMove()) stack.push_back(n);
                    }
                }
            }
        }
        for (const auto& p : pieces) {
            if (!freed.contains(p)) {
                Problem(Cell(p.first, p.second), "piece " + std::to_string(BoxAt(p.first, p.second)) + " of area " + std::to_string(area) + " can never be freed");
            }
        }
    }
}

}  // namespace Mossvale
