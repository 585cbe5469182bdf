// What the guidance arrows need from the board besides its grid: the
// camera glide, the world arrow panels, and the grey palaces and animals it
// keeps. The base has no camera, shows no panel and knows no piece.
#pragma once
#include "engine/core/Math.h"

namespace Mossvale {

class BoxEntity;

class IBoardArrows {
public:
    virtual ~IBoardArrows() = default;

    // Glides the board camera to `pos` (kept inside the map) in `seconds`.
    virtual void CameraMoveTo(Engine::Vec3 pos, float seconds) { (void)pos, (void)seconds; }
    // A world arrow over `box`, `offset` from it, for `seconds` (negative: until taken away).
    virtual void ShowArrowPanel(BoxEntity& box, Engine::Vec3 offset, float seconds) {
        (void)box, (void)offset, (void)seconds;
    }
    // A world arrow at boxPos + offset with no owner, for `seconds`.
    virtual void ShowArrowExplore(Engine::Vec3 boxPos, Engine::Vec3 offset, float seconds) {
        (void)boxPos, (void)offset, (void)seconds;
    }
    // The still-unbuilt palace of that palace box id, or none.
    virtual BoxEntity* GetGrayPalace(int id) const { (void)id; return nullptr; }
    // The animal piece of that box id, or none.
    virtual BoxEntity* GetAnimalEntity(int id) const { (void)id; return nullptr; }
};

}  // namespace Mossvale
