// The base of every explore obstacle's entity: its picture from the level
// atlas, its touch outline, and the grey look while it is out of reach.
// The obstacle kinds' taps, mining and panels build on it.
#pragma once
#include "explore/ObsData.h"
#include "explore/entities/MapEntity.h"

namespace Engine { class PolygonCollider2D; }

namespace Mossvale {

class ObsEntity : public MapEntity {
public:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

    // A tap on the obstacle; true when it did something. The base does nothing.
    virtual bool Click() { return false; }
    // Grey while out of reach (time word -1), else the plain look.
    virtual void SetMat();
    void SetGrayMat();
    void SetDefaultMat();

    ObsData* Data() const { return data; }
    int BoxId() const { return data ? data->BoxId() : 0; }
    Engine::SpriteRenderer* Renderer() const { return spriteRenderer; }

protected:
    ObsData* data = nullptr;
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    Engine::PolygonCollider2D* pCollider2D = nullptr;
};

}  // namespace Mossvale
