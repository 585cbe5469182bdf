/*
 * Keeps the state of one cell as it is opened, blocked, cleared and given a box. Opening only
 * returns the records; the obstacles or the null marker come to the cell through SetObs and
 * SetNullObs. Both raise the same hasObs flag, which the two removals lower again, and the tests
 * for filling a cell read that flag and not the lists.
 */
#include "explore/LevelTile.h"

#include <algorithm>

#include "explore/ExploreInfo.h"
#include "explore/LevelBoxData.h"
#include "explore/ObsData.h"

namespace Mossvale {

LevelTile::LevelTile(int row, int col, const ExploreAttr& asset, Engine::Vec3 pos)
    : Row(row), Col(col), TileArea(asset.TileType), attr(&asset), Pos(pos) {}

std::vector<DataObsAttr> LevelTile::UnlockTile() {
    Unlock = true;
    std::vector<DataObsAttr> list;
    AddInitObs(list);
    return list;
}

// A cell without obstacles still yields one record, with id 0, which marks it as blocked. Real
// obstacles start grey, so that NoAround can later bring them in reach.
void LevelTile::AddInitObs(std::vector<DataObsAttr>& list) const {
    if (attr->Ids.empty()) {
        list.push_back({0, Row, Col, {}, ObsData::FreeTime});
        return;
    }
    for (const ObstacleAttr& obstacle : attr->Ids) list.push_back({obstacle.Id, Row, Col, obstacle.Pos, ObsData::GreyTime});
}

void LevelTile::SetObs(std::shared_ptr<ObsData> data, bool fourPlus) {
    obsDatas.push_back(std::move(data));
    isFourPlus = fourPlus;
    hasObs = true;
}

void LevelTile::SetNullObs(std::shared_ptr<DataObsAttr> record) {
    nullObsAttr = std::move(record);
    hasObs = true;
}

// To be called only when HasNullObs holds, since the flag is lowered without a look at the
// obstacles. The move leaves the cell's own pointer empty.
std::shared_ptr<DataObsAttr> LevelTile::RemoveNullObs() {
    hasObs = false;
    return std::move(nullObsAttr);
}

// Obstacles are matched by identity, not by id. With two on the cell, the first removal answers
// true and the second false, which is what lets LevelMap::RemoveObs start its flood.
bool LevelTile::RemoveObs(const ObsData* data) {
    std::erase_if(obsDatas, [data](const auto& standing) { return standing.get() == data; });
    if (!obsDatas.empty()) return hasObs;
    hasObs = false;
    return false;
}

void LevelTile::SetBox(std::shared_ptr<LevelBoxData> data, bool moveRecord) {
    BoxData = std::move(data);
    if (moveRecord && BoxData) BoxData->ChangeRC(Row, Col);
}

// NoAround answers true once per grey obstacle, so a second flood over this cell does not list it
// again.
void LevelTile::UnlockGrey(std::vector<std::shared_ptr<ObsData>>& list) {
    for (const auto& obstacle : obsDatas) {
        if (obstacle->NoAround()) list.push_back(obstacle);
    }
}

bool LevelTile::IsBridge() const { return obsDatas.size() == 1 && obsDatas.front()->Type() == ObsType::Bridge; }

bool LevelTile::CanFill() const {
    return TileArea != 0 && Unlock && !hasObs && (!BoxData || BoxData->CanMove());
}

bool LevelTile::SameBox(int id) const { return BoxData && BoxData->BoxId() == id && BoxData->CanMerge(); }

int LevelTile::ImageId() const { return attr->TileImage; }

std::string LevelTile::ToString() const {
    return "(" + std::to_string(Row) + "-" + std::to_string(Col) + ") " + std::to_string(BoxData ? BoxData->Id() : 0) +
           " " + (Unlock ? "True" : "False");
}

}  // namespace Mossvale
