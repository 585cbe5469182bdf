// The mine panel over a tapped explore obstacle: the energy mining costs,
// or the free icon, and the button that pays and mines. Short of energy it
// offers the gift pack, else the explore shop's energy page. Its parts are
// the template's children "EnergyObj" with "EnergyObj/EnergyText",
// "GiftObj" and "CutBtn" (a button).
#pragma once
#include <string>

#include "board/panels/BaseWuiPanel.h"
#include "engine/core/Liveness.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Mossvale {

class ObsEntity;

class WMinePanel : public BaseWuiPanel {
public:
    using BaseWuiPanel::Show;
    void Show(ObsEntity& entity);
    void CutBtnClick();

    ObsEntity* Obstacle() const { return obsEntity.Get(); }
    std::string EnergyShown() const;
    bool FreeShown() const;

protected:
    void Awake() override;

private:
    Engine::Text* EnergyText = nullptr;
    Engine::WeakRef<ObsEntity> obsEntity;
    Engine::GameObject* EnergyObj = nullptr;
    Engine::GameObject* GiftObj = nullptr;
};

}  // namespace Mossvale
