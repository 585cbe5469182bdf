// The shown piece: the entity logic on a piece's object. It registers the
// piece on its tile, moves it when the board asks and offers the operations
// through which the board, the input and the panels talk to a piece.
#pragma once
#include "board/BoxData.h"
#include "board/BoxStatus.h"
#include "board/BoxType.h"
#include "engine/Component.h"

namespace Mossvale {

class MapTile;

class BoxEntity : public Engine::Component {
public:
    BoxStatus Status() const { return boxStatus; }
    BoxData* Data() const { return boxData; }
    int BoxId() const { return boxData->BoxId(); }
    Mossvale::BoxType BoxType() const { return boxData->Type(); }
    int Row() const { return boxData->Row(); }
    int Col() const { return boxData->Col(); }
    int RemovePrice() const { return boxData->RemovePrice(); }

    // Takes `data` as the piece to show.
    virtual void OnShow(BoxData& data);
    // A piece that stands on a whole 2 x 2 place.
    virtual bool IsFour() const { return false; }
    void SetRC(const MapTile& tile);
    // Glides to `tile` in 0.5 s; `show` brings the world panel back on arrival.
    void MoveToTile(const MapTile& tile, bool show);
    bool IsMoving() const { return isMoving; }
    virtual void MoveEnd() {}

protected:
    static constexpr float MoveSeconds = 0.5f;

    BoxData* boxData = nullptr;
    BoxStatus boxStatus = BoxStatus::Normal;
    bool endShowWui = false;
    bool isMoving = false;

private:
    Engine::Routine Glide(Engine::Vec3 from, Engine::Vec3 to);

    Engine::RoutineHandle moveRoutine;
};

}  // namespace Mossvale
