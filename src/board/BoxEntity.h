// The shown piece: the entity logic on a piece's object. It registers the
// piece on its tile, moves it when the board asks and offers the operations
// through which the board, the input and the panels talk to a piece.
#pragma once
#include <any>
#include <vector>

#include "board/BoxData.h"
#include "board/BoxStatus.h"
#include "board/BoxType.h"
#include "frame/Entity.h"

namespace Mossvale {

class MapManager;
class MapTile;

class BoxEntity : public Entity {
public:
    // The board the piece registers on; pieces shown without one stand alone.
    void SetBoard(MapManager* value) { board = value; }

    BoxStatus Status() const { return boxStatus; }
    BoxData* Data() const { return boxData; }
    int BoxId() const { return boxData->BoxId(); }
    Mossvale::BoxType BoxType() const { return boxData->Type(); }
    int Row() const { return boxData->Row(); }
    int Col() const { return boxData->Col(); }
    int RemovePrice() const { return boxData->RemovePrice(); }

    // The record must be a piece's data; anything else is logged and ignored.
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    // A piece that stands on a whole 2 x 2 place.
    virtual bool IsFour() const { return false; }
    // Registers the piece on its tile.
    virtual void SetShow();
    void SetRC(const MapTile& tile);
    // Glides into (r, c) in 0.5 s.
    void MoveToRC(int r, int c);
    // Glides to `tile` in 0.5 s.
    void MoveToTile(const MapTile& tile, bool show);
    bool IsMoving() const { return isMoving; }
    virtual void MoveEnd() {}
    // The ids this piece hands out when it pays its rewards; none in the base.
    virtual void GetReward(std::vector<int>& rewards) { (void)rewards; }

protected:
    static constexpr float MoveSeconds = 0.5f;

    MapManager* board = nullptr;
    BoxData* boxData = nullptr;
    BoxStatus boxStatus = BoxStatus::Normal;
    bool endShowWui = false;
    bool isMoving = false;

private:
    void Glide(Engine::Vec3 to);
    Engine::Routine Gliding(Engine::Vec3 from, Engine::Vec3 to);

    Engine::RoutineHandle moveRoutine;
};

}  // namespace Mossvale
