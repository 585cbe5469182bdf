// The map's three targets: finished or still open, each target's count
// with a find button, and, when the cursed house opened the form on a map
// not yet finished, the hand-over of the target boxes to the house once
// every target is reached. Opened by the screen's target button without a
// house, or by a tap on the house with the house.
#pragma once
#include <vector>

#include "engine/core/Liveness.h"
#include "frame/kits/UGuiForm.h"

namespace Engine { class GameObject; }

namespace Mossvale {

class ExploreManager;
class ExploreTargetView;
class ObsEntity;

class ExploreEndForm : public UGuiForm {
public:
    bool ClickBgClose() const override { return true; }
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // Counts every target again; the hand-over shows when it is offered.
    void ShowTargets();
    // Counts again and hands the target boxes to the house, which finishes the map.
    void DoneBtnClick();
    void CloseBtnClick();

    ExploreManager* Explore() const;
    ObsEntity* House() const { return obsHouseEntity.Get(); }
    const std::vector<ExploreTargetView*>& TargetView() const { return targetViews; }
    bool DoneShown() const;
    bool DoneTextShown() const;

private:
    // Every target reached, and a house of an unfinished map opened the form.
    bool CanHandOver();

    std::vector<ExploreTargetView*> targetViews;
    Engine::GameObject* doneBtnObj = nullptr;
    Engine::GameObject* doneDesObj = nullptr;
    Engine::GameObject* doneTextObj = nullptr;
    Engine::GameObject* tagetObj = nullptr;
    Engine::WeakRef<ObsEntity> obsHouseEntity;
};

}  // namespace Mossvale
