// The board's load from the save: pieces the game cannot show are kept in the
// save untouched, two pieces saved on one place are parted, and a board
// record lost from both settings files is rebuilt from the layout.
#include <algorithm>
#include <map>

#include "board/grid/MapManager.h"
#include "engine/core/Log.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

namespace {

std::string Cell(const BoxAttr& attr) {
    return std::to_string(attr.BoxId) + " at " + std::to_string(attr.Row) + "," + std::to_string(attr.Col);
}

}  // namespace

bool MapManager::IsFourKind(int id) const {
    const BoxType type = GetBoxType(id);
    return type == BoxType::Palace || type == BoxType::Explore;
}

bool MapManager::MovableKind(int id) const {
    const DRBox* row = GetBoxTable(id);
    return row && row->CanMove();
}

std::vector<MapTile*> MapManager::Footprint(const BoxAttr& attr) {
    MapTile* tile = TileByRC(attr.Row, attr.Col);
    if (IsFourKind(attr.BoxId)) return GetFourTile(tile, true);
    return {tile};
}

// Every piece that can stand takes its place in save order. Of two on one
// place the one that can move (of two that can, the later) goes to the
// nearest empty tile of open land; a piece that cannot move keeps its tile.
void MapManager::LoadBoxs(const std::vector<BoxAttr>& boxs, const char* source) {
    keptBoxs.clear();
    const LoadPlan plan = PlanLoad(boxs, source);
    std::vector<MapTile*> reserved;  // the far tiles of 2 x 2 pieces, held until the movers are placed
    for (const BoxAttr& attr : plan.standing) StandPiece(attr, source, reserved);
    for (BoxAttr attr : plan.movers) {
        MapTile* to = nullptr;
        if (IsFourKind(attr.BoxId)) {
            to = GetClosedFourTile(TileByRC(attr.Row, attr.Col)->Pos);
        } else {
            std::vector<MapTile*> found;
            GetEmptyTile(TileByRC(attr.Row, attr.Col), found, 1);
            if (!found.empty()) to = found.front();
        }
        if (!to) {
            Engine::Log::Error("The " + std::string(source) + " piece " + Cell(attr) +
                               " shares its place and the board has no free place for it; kept in the save as it is.");
            keptBoxs.push_back(attr);
            continue;
        }
        Engine::Log::Warning("The " + std::string(source) + " piece " + Cell(attr) + " shared its place; moved to " +
                             std::to_string(to->Row) + "," + std::to_string(to->Col) + ".");
        attr.Row = to->Row;
        attr.Col = to->Col;
        if (attr.BTime < 0) attr.BTime = 0;  // it stands on open land now
        StandPiece(attr, source, reserved);
    }
    // A shown piece clears its own anchor; the far tiles are its entity's to hold.
    for (MapTile* t : reserved) {
        if (t->TempBoxData && TileByRC(t->TempBoxData->Row(), t->TempBoxData->Col()) != t) t->TempBoxData = nullptr;
    }
}

MapManager::LoadPlan MapManager::PlanLoad(const std::vector<BoxAttr>& boxs, const char* source) {
    std::vector<BoxAttr> placed;  // in save order
    std::vector<bool> gone;       // by entry of `placed`: moved away by a piece that cannot move
    std::map<int, size_t> owner;  // tile index -> the entry of `placed` standing there
    LoadPlan plan;
    auto take = [&](const BoxAttr& attr) {
        placed.push_back(attr);
        gone.push_back(false);
        for (MapTile* t : Footprint(attr)) owner[t->Index()] = placed.size() - 1;
    };
    for (const BoxAttr& attr : boxs) {
        if (!Loadable(attr, source, "kept in the save as it is")) {
            keptBoxs.push_back(attr);
            continue;
        }
        std::vector<size_t> under;
        for (MapTile* t : Footprint(attr)) {
            auto it = owner.find(t->Index());
            if (it != owner.end() && !gone[it->second] &&
                std::find(under.begin(), under.end(), it->second) == under.end()) {
                under.push_back(it->second);
            }
        }
        if (under.empty()) {
            take(attr);
        } else if (MovableKind(attr.BoxId)) {
            plan.movers.push_back(attr);
        } else if (std::all_of(under.begin(), under.end(), [&](size_t i) { return MovableKind(placed[i].BoxId); })) {
            for (size_t i : under) {
                gone[i] = true;
                plan.movers.push_back(placed[i]);
            }
            take(attr);
        } else {
            Engine::Log::Error("The " + std::string(source) + " piece " + Cell(attr) +
                               " shares its place with a piece that cannot move either; kept in the save as it is.");
            keptBoxs.push_back(attr);
        }
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        if (!gone[i]) plan.standing.push_back(placed[i]);
    }
    return plan;
}

void MapManager::StandPiece(const BoxAttr& attr, const char* source, std::vector<MapTile*>& reserved) {
    auto data = CreateBoxData(attr, false, BoxData::ShowOnTile);
    if (!data) {
        Engine::Log::Error("The " + std::string(source) + " piece " + Cell(attr) +
                           " is of a kind this board does not show; kept in the save as it is.");
        keptBoxs.push_back(attr);
        return;
    }
    for (MapTile* t : Footprint(attr)) {
        if (t->TempBoxData) continue;
        t->TempBoxData = data.get();
        reserved.push_back(t);
    }
    ShowBox(data);
}

// The board as the map record describes it: every open area's starting
// pieces (the first area's free; later areas', as they opened in turn, free
// where they touch free open land and grey elsewhere), the next area's under
// its clouds, the special lands' once enough areas are open (free when
// bought), the freed animals free and the built palaces built at no stars
// with their production ready.
std::vector<BoxAttr> MapManager::RebuildFromLayout() {
    const MapInfo& map = UserInfo::CurMapInfo();
    const int open = std::clamp(map.UnlockTile, 1, MaxTileNum);
    std::vector<BoxAttr> boxs;
    std::map<int, size_t> at;  // tile index -> entry of `boxs`
    auto add = [&](BoxAttr attr) {
        boxs.push_back(attr);
        for (MapTile* t : Footprint(attr)) at[t->Index()] = boxs.size() - 1;
    };
    auto clear = [&](int row, int col, int area) {
        const MapTile* t = TileByRC(row, col);
        if (t->TileType <= 0 || t->TileType > area) return false;
        auto it = at.find(t->Index());
        return it == at.end() || (boxs[it->second].BTime >= 0 && MovableKind(boxs[it->second].BoxId));
    };
    auto reachable = [&](const BoxAttr& attr, int area) {
        for (const auto& [dr, dc] : (attr.Row & 1) ? oddFour : evenFour) {
            const int r = attr.Row + dr, c = attr.Col + dc;
            if (Contains(r, c) && clear(r, c, area)) return true;
        }
        return false;
    };
    for (int area = 1; area <= open; ++area) {
        const size_t first = boxs.size();
        for (BoxAttr attr : mapLevels[area]) {
            if (area > 1) attr.BTime = BoxData::AroundTime;  // the first area starts free, as the tutorial lays it
            add(attr);
        }
        for (size_t i = first; i < boxs.size(); ++i) {
            if (boxs[i].BTime < 0 && reachable(boxs[i], area)) boxs[i].BTime = 0;
        }
    }
    if (open < MaxTileNum) {
        for (BoxAttr attr : mapLevels[open + 1]) {
            attr.BTime = BoxData::CloudTime;
            add(attr);
        }
    }
    for (size_t k = 0; k < LockLandLevel.size(); ++k) {
        if (open < LockLandLevel[k]) continue;
        const bool bought = map.UnlockLand & (2 << k);
        for (BoxAttr attr : mapLevels[GameConstant::specialLockTile[k]]) {
            attr.BTime = bought ? 0 : BoxData::CloudTime;
            add(attr);
        }
    }
    for (BoxAttr& attr : boxs) {
        const BoxType type = GetBoxType(attr.BoxId);
        const int index = attr.BoxId / 1000;
        if (type == BoxType::Animal && index <= map.UnlockAnim) {
            attr.LeftCut = 0;
            attr.BTime = 0;
        } else if (type == BoxType::Palace &&
                   std::find(map.UnlockBuild.begin(), map.UnlockBuild.end(), index) != map.UnlockBuild.end()) {
            attr.LeftCut = 1;
            attr.MaxCut = 0;
            attr.BTime = 0;
        }
    }
    return boxs;
}

}  // namespace Mossvale
