// The reward flight: icons of a reward burst from where it was earned and
// fly to its counter on the screen; 1.3 s after opening the form closes and
// fires the change event that makes the counters redraw. Opened through the
// form kit (form 107) with a shared GoldEffectArgs, which goes back to its
// pool when the form closes. Several flights may run at once.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/kits/FlyingIcons.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UGuiForm.h"
#include "store/GoldEffectArgs.h"

namespace Mossvale {

class GoldEffectForm : public UGuiForm {
public:
    static constexpr float EffectTime = 1.3f;
    // By kind - 1: the burst goes down for gold to liveness, up for the candy
    // currencies and food.
    static constexpr std::array<int, 8> YDir = {-1, -1, -1, -1, -1, 1, 1, 1};
    static constexpr std::array<int, 8> SoundId = {SoundID::UI_Gold,    SoundID::UI_Diamond, SoundID::UI_Diamond,
                                                   SoundID::UI_Diamond, SoundID::UI_Diamond, SoundID::UI_Diamond,
                                                   SoundID::UI_Diamond, SoundID::UI_Diamond};

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // Template settings: "EffectSprites" (the icon of kinds 1 to 7, in order),
    // "ActivityExpSprite", "ActivityEnergySprite".
    void Configure(const nlohmann::json& fields) override;

    const std::vector<Engine::Image*>& Images() const { return icons.Images(); }
    // The record of the running flight; none once closed.
    const GoldEffectArgs* Args() const { return args.get(); }
    // The icon a flight of that record shows; empty when it has none.
    std::string IconOf(const GoldEffectArgs& flight) const;

private:
    void FireLanding(EffectType type, int gold, bool isActivity);

    std::vector<std::string> EffectSprites;
    std::string ActivityExpSprite;
    std::string ActivityEnergySprite;
    FlyingIcons icons;
    std::shared_ptr<GoldEffectArgs> args;
    float time = 0;
    std::int64_t openedFrame = -1;  // the opening frame's time passed before the flight began
};

}  // namespace Mossvale
