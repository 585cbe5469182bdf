// Touches on the map's boxes: picking a box up, its glide from cell to cell
// under the finger with the merge preview of the equal group below it, the
// drop (back on its cell, a merge, a move that pushes a movable box aside,
// or back to its cell), taps, the long press of subscribers and gathering.
#include <algorithm>

#include "board/panels/IWuiManager.h"
#include "board/pieces/MergeWiggle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "explore/ExploreManager.h"
#include "explore/LevelBoxData.h"
#include "explore/entities/LevelBoxEntity.h"
#include "explore/entities/ObsEntity.h"
#include "frame/kits/SoundID.h"
#include "frame/player/GameManager.h"

namespace Mossvale {

// Follows one drag from touch to drop. DragStart fixes the box and its start cell, DragBox lifts
// it out of the model on the first change of cell and previews a merge in curSames, and DragEnd
// puts it back, merges it or leaves it to DropOnCell. Between the first move and the drop the box
// lies in no cell of the model, so whatever ends a moved drag must file it again or merge it away.
// canTouchBox keeps new drags out while a merge runs. Gather works apart from the drag and pulls
// equal boxes towards a pressed cell.
IWuiManager& ExploreManager::Wui() {
    static IWuiManager none;
    return links.wui ? *links.wui : none;
}

void ExploreManager::ResetDrag() {
    canTouchBox = true;
    dragBox = {};
    initDragTile = curDragTile = nullptr;
    isMoved = false;
    curSames.clear();
    press.Reset();
}

// Returns true when the touch is refused and false when the box is picked up.
bool ExploreManager::DragStart(LevelBoxEntity* box) {
    LevelTile* tile = box && box->Data() ? GetTile(box->Row(), box->Col()) : nullptr;
    // Shown: filed in the registry and standing on its cell in the model.
    const bool shown = tile && boxEntities.contains(box->Id()) && tile->BoxData.get() == box->Data() && box->CanTouch();
    if (!canTouchBox || !shown) {
        press.isPress = false;
        dragBox = {};
        return true;
    }
    dragBox = box;
    // Both cells start out equal, so DragBox ignores movement inside the start cell and a plain
    // tap leaves isMoved false.
    initDragTile = curDragTile = tile;
    isMoved = false;
    curSames.clear();
    moveData.Show(box->Id());
    if (links.wallet && links.wallet->Vip()) press.Arm();
    return false;
}

void ExploreManager::StopPress() {
    if (!press.Stop()) return;
    if (LevelBoxEntity* box = dragBox.Get()) box->LongPressCancel();
}

void ExploreManager::PressStep(float seconds) {
    LevelBoxEntity* box = dragBox.Get();
    if (!box) return;
    press.Tick(seconds, [box] { box->LongPressStart(); }, [box] { box->LongPress(); });
}

void ExploreManager::ResetSames() {
    // The list names the boxes that were set wiggling, so they must be stopped before it is
    // cleared.
    for (LevelTile* tile : curSames) {
        if (LevelBoxEntity* entity = tile->BoxData ? EntityOf(*tile->BoxData) : nullptr) {
            MergeWiggle::Stop(entity->GetTransform(), tile->Pos);
        }
    }
    curSames.clear();
}

void ExploreManager::DragBox(Engine::Vec2 point) {
    LevelBoxEntity* box = dragBox.Get();
    if (!box || !map || !initDragTile) return;
    // Measured from the start cell's position and before the cell test, so a finger can end the
    // long press without leaving the cell.
    if (press.isPress && (point - initDragTile->Pos.XY()).Length() > LongPressTimer::Stray) StopPress();
    LevelTile* tile = map->GetTile(point);
    // Off the map, the box keeps the last cell it was over, and a drop there counts for that cell.
    if (!tile || tile == curDragTile) return;
    if (!isMoved) {
        // The record still names the start cell until the drop.
        if (initDragTile->BoxData.get() == box->Data()) initDragTile->RemoveBox();
        box->StartDrag();
    }
    curDragTile = tile;
    isMoved = true;
    box->MoveToTile(*tile);
    box->ShowCan(tile->CanFill());
    ResetSames();
    const LevelBoxData* under = tile->BoxData.get();
    if (!under || !box->CanMerge() || under->BoxId() != box->BoxId() || !under->CanMerge()) return;
    map->GetSameTile(tile, box->BoxId(), curSames);
    // A ball in flight is not merged away under its throw.
    const bool busy = std::any_of(curSames.begin(), curSames.end(), [this](const LevelTile* same) {
        const LevelBoxEntity* entity = EntityOf(*same->BoxData);
        return entity && !entity->CanTouch();
    });
    // The dragged box is the third of the group, so two lying on the map are enough. With only one
    // the list is emptied, and the drop becomes a plain move that pushes that box aside.
    if (curSames.size() < 2 || busy) {
        curSames.clear();
        return;
    }
    for (LevelTile* same : curSames) {
        if (LevelBoxEntity* entity = EntityOf(*same->BoxData)) MergeWiggle::Start(entity->GetTransform(), same->Pos, tile->Pos);
    }
}

void ExploreManager::DragEnd() {
    LevelBoxEntity* box = dragBox.Get();
    if (!box || !map || !initDragTile || !curDragTile) return;
    StopPress();
    box->HideMoveBg();
    moveData.CancelLoading();
    // A box that never moved was never taken out of its cell, so there is nothing to file again.
    if (!isMoved) return;
    isMoved = false;
    if (curDragTile == initDragTile) {
        // Back on the start cell nothing has changed, so SetBox gets false and no save follows;
        // real moves pass true.
        initDragTile->SetBox(box->SharedData(), false);
        box->EndDrag();
        return;
    }
    // StartMerge can still refuse a group whose chain has no next level, and the drop then goes on
    // as a plain one. After a merge the model already holds the new boxes, so it can be saved
    // before their entities appear.
    if (curSames.size() > 1 && StartMerge(*box)) {
        SaveMapData(false);
        return;
    }
    ResetSames();
    DropOnCell();
}

void ExploreManager::DropOnCell() {
    LevelBoxEntity& box = *dragBox.Get();
    LevelTile& drop = *curDragTile;
    Sound().PlaySound(SoundID::TileMove);
    // Copied as a shared pointer, because drop.RemoveBox() below empties the cell it is read from.
    const std::shared_ptr<LevelBoxData> other = drop.BoxData;
    const LevelBoxEntity* otherEntity = other ? EntityOf(*other) : nullptr;
    // A cell that cannot be filled, or whose box cannot be touched just now, sends the dragged box
    // home.
    if (!drop.CanFill() || (otherEntity && !otherEntity->CanTouch())) {
        ReturnToStart(box);
        return;
    }
    if (other) {
        // The start cell is free by now, so the search always finds a cell.
        std::vector<LevelTile*> empty;
        map->GetEmptyTile(&drop, empty, 1);
        if (empty.empty()) {
            ReturnToStart(box);
            return;
        }
        // The pushed box is moved out before the dragged one is filed, so the cell never has to
        // hold two.
        drop.RemoveBox();
        empty.front()->SetBox(other, true);
        if (LevelBoxEntity* pushed = EntityOf(*other)) pushed->MoveToTile(*empty.front());
    }
    drop.SetBox(box.SharedData(), true);
    box.EndDrag();
    SaveMapData(false);
}

void ExploreManager::ReturnToStart(LevelBoxEntity& box) {
    initDragTile->SetBox(box.SharedData(), false);
    box.MoveToTile(*initDragTile);
    box.EndDrag();
}

void ExploreManager::TapBox() {
    if (LevelBoxEntity* box = dragBox.Get(); box && !isMoved) box->Click();
}

void ExploreManager::TapObs(ObsEntity* obs) {
    if (obs) obs->Click();
}

void ExploreManager::HideExploreBase() { Wui().HideExploreBase(); }

void ExploreManager::Gather(int id, int row, int col) {
    LevelTile* pressed = GetTile(row, col);
    if (!pressed) return;
    std::map<int, LevelTile*> sames = map->GetMapTileDict(id);
    // The box on the pressed cell is the centre of the gathering and stays where it is.
    sames.erase(pressed->Index());
    // A ball in flight stays out of it.
    std::erase_if(sames, [this](const auto& cell) {
        const LevelBoxEntity* entity = EntityOf(*cell.second->BoxData);
        return entity && !entity->CanTouch();
    });
    if (sames.empty()) return;
    const std::vector<LevelTile*> cells = map->GetCloseSameAndNull(row, col, id, sames);
    // Every box needs a cell of its own: three boxes with only two cells found move nothing at
    // all.
    if (sames.empty() || cells.size() != sames.size()) return;
    size_t next = 0;
    for (const auto& [index, from] : sames) {
        // Boxes go in order of cell index to the cells in the order they were returned; the equal
        // sizes tested above keep next in range.
        LevelTile* to = cells[next++];
        std::shared_ptr<LevelBoxData> data = from->BoxData;
        from->RemoveBox();
        to->SetBox(data, true);
        if (LevelBoxEntity* entity = EntityOf(*data)) entity->MoveToTile(*to);
    }
}

}  // namespace Mossvale
