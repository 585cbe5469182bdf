// Lays out one form group: its own canvas, sorted by the group's depth far
// enough apart that no form of a lower group reaches a higher one, and
// fitted to the screen's safe area except at the bottom edge.
#pragma once
#include "tov/ui/UIGroupHelper.h"

namespace Engine { class Canvas; }

namespace Mossvale {

class UGuiGroupHelper : public TovFramework::UIGroupHelper {
public:
    static constexpr int DepthFactor = 10000;

    void SetDepth(int depth) override;
    Engine::Canvas* Canvas() const { return m_CachedCanvas; }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Canvas* m_CachedCanvas = nullptr;
};

}  // namespace Mossvale
