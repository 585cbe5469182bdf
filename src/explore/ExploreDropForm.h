// The drop flight overlay: a handful of icons burst from a point (on the map
// or on a form), curve away and land on a target; 1.3 s after opening the
// overlay closes and its end action runs. Opened with a DropEffectArgs.
#pragma once
#include <cstdint>
#include <vector>

#include "explore/DropEffectArgs.h"
#include "frame/kits/FlyingIcons.h"
#include "frame/kits/UGuiForm.h"

namespace Mossvale {

class ExploreDropForm : public UGuiForm {
public:
    static constexpr float EffectTime = 1.3f;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    const std::vector<Engine::Image*>& Images() const { return icons.Images(); }

private:
    FlyingIcons icons;
    DropEffectArgs args;
    float time = 0;
    std::int64_t openedFrame = -1;  // the opening frame's time passed before the flight began
};

}  // namespace Mossvale
