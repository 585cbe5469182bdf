// Drag, drop and long press on the main board: turns the touch controller's
// reports into pick-ups, glides from tile to tile, merge previews and the
// decision on release (tap, put back, merge, move with push aside, feeding a
// palace, return). Also owns the board camera's position helpers.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "board/grid/IInputManager.h"
#include "board/grid/LongPressTimer.h"
#include "board/pieces/DragHighlight.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Camera;
}

namespace Mossvale {

class BoxEntity;
class GameManager;
class ISoundExtension;
class MapManager;
class MapTile;
class TouchController;

class InputManager : public Engine::Component, public IInputManager {
public:
    static constexpr float TapSeconds = 0.5f;
    static constexpr float CameraZ = -5;

    // What the input stands on; an empty link is taken from the registry.
    struct Links {
        MapManager* mapManager = nullptr;
        GameManager* gameManager = nullptr;  // whether the player subscribes
        ISoundExtension* sound = nullptr;
    };
    void SetLinks(Links value) { links = value; }

    // Touch entry points of the touch controller.
    void SetMoveBox(BoxEntity* boxEntity);
    void SetCurTouchPos(Engine::Vec3 pos);
    void UpDoneBox(float delay);
    // The release while the tutorial runs: a merge or a return, never a move.
    void GuideDone(float delay);

    // Switches and camera.
    void SetCanTouch(bool enable);
    void SetTouchController(TouchController* touch);
    // A controller going with its scene lets go of the camera it brought.
    void ForgetTouchController(const TouchController* touch) { if (touchController == touch) SetTouchController(nullptr); }
    void SetZoom(float size, float time);
    void CameraMoveTo(Engine::Vec3 pos, float time);
    void SetCurCameraPos();
    void ResetCameraPos();
    void SetCameraPos(float x, float y) override;
    Engine::Vec3 CameraPos() const;

    MapTile* curTouchTile = nullptr;
    // Stays set after the release until the next pick-up, unless the piece
    // went away in a merge or a palace.
    BoxEntity* curBox = nullptr;
    MapTile* initTile = nullptr;
    bool canTouch = false;
    TouchController* touchController = nullptr;
    Engine::Camera* mCamera = nullptr;
    bool isMoved = false;
    bool canTouchBox = false;
    bool isFour = false;
    std::vector<MapTile*> curSames;
    std::vector<MapTile*> fourTiles;
    // The drag highlight shown under the picked-up single-tile piece.
    DragHighlight highlight;
    LongPressTimer press;
    Engine::Vec3 curCameraPos{};

protected:
    void Update() override;

private:
    MapManager* Map() const;
    bool Vip() const;
    void PlaySound(int soundId);
    void StopPress();
    void SetInitTileNull();
    void ResetSames();
    // The releases of a moved piece that is not a merge.
    void DropFour();
    bool EatByPalace();
    void DropSingle();
    void ReturnToStart();
    void StartMerge();

    Links links;
    std::optional<Engine::Vec3> pendingCameraPos;
};

}  // namespace Mossvale
