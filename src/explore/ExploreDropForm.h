// The drop flight overlay: a handful of icons burst from a point (on the map
// or on a form), curve away and land on a target; 1.3 s after opening the
// overlay closes and its end action runs. Opened with a DropEffectArgs.
#pragma once
#include <vector>

#include "explore/DropEffectArgs.h"
#include "frame/kits/UGuiForm.h"

namespace Engine { class Image; }

namespace Mossvale {

class ExploreDropForm : public UGuiForm {
public:
    static constexpr float EffectTime = 1.3f;
    // Burst offsets are in map units; an overlay unit is a pixel of the
    // reference screen, a hundred of which make one map unit.
    static constexpr float UnitsPerMapUnit = 100.0f;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    const std::vector<Engine::Image*>& Images() const { return images; }

private:
    Engine::Vec3 FirstPoint() const;
    void Fly(Engine::Image& icon);

    std::vector<Engine::Image*> images;
    DropEffectArgs args;
    float time = 0;
};

}  // namespace Mossvale
