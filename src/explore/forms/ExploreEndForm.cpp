/*
 * Shows how far the map's targets are met and passes their boxes to the house. OnInit finds the
 * views and buttons, OnOpen takes the optional house, and ShowTargets sets the button from
 * CanHandOver, which refreshes the views as well as deciding. DoneBtnClick repeats that check,
 * gathers the boxes from the views and gives them to the house's DoneTask.
 */
#include "explore/forms/ExploreEndForm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "explore/ExploreManager.h"
#include "explore/entities/LevelBoxEntity.h"
#include "explore/entities/ObsEntity.h"
#include "explore/forms/ExploreTargetView.h"
#include "frame/kits/SoundID.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void ExploreEndForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    auto& form = GetGameObject();
    if (auto* targets = form.Find("Panel/Bg/Targets")) {
        for (const auto& child : targets->Children()) {
            // Views are kept in child order, and CanHandOver pairs them with the level's targets
            // by index, so the order in the form matters.
            if (auto* view = child->GetComponent<ExploreTargetView>()) {
                view->Bind();
                targetViews.push_back(view);
            }
        }
    }
    doneBtnObj = form.Find("Panel/Bg/DoneBtnObj");
    doneDesObj = form.Find("Panel/Bg/DoneDesObj");
    doneTextObj = form.Find("Panel/Bg/DoneTextObj");
    tagetObj = form.Find("Panel/Bg/TagetObj");
    auto wire = [&form](const char* path, auto action) {
        Engine::GameObject* object = form.Find(path);
        auto* button = object ? object->GetComponent<Engine::Button>() : nullptr;
        if (button) button->OnClick().AddListener(action);
        else Engine::Log::Warning(std::string("The end form has no button '") + path + "'.");
    };
    wire("Panel/Bg/DoneBtnObj", [this] { DoneBtnClick(); });
    wire("Panel/Bg/CloseBtn", [this] { CloseBtnClick(); });
    if (targetViews.empty()) Engine::Log::Warning("The end form has no target views.");
}

void ExploreEndForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    obsHouseEntity = {};
    // The cast answers null unless the stored type is exactly ObsEntity*; a pointer stored as a
    // derived type would open the form without a house.
    if (const auto* house = std::any_cast<ObsEntity*>(&userData); house && *house) obsHouseEntity = *house;
    const bool done = Explore() && Explore()->LevelDone();
    if (doneTextObj) doneTextObj->SetActive(done);
    if (tagetObj) tagetObj->SetActive(!done);
    ShowTargets();
}

void ExploreEndForm::OnClose(bool isShutdown, const std::any& userData) {
    obsHouseEntity = {};
    UGuiForm::OnClose(isShutdown, userData);
}

ExploreManager* ExploreEndForm::Explore() const { return Mossvale::Explore; }

bool ExploreEndForm::CanHandOver() {
    ExploreManager* explore = Explore();
    // Starting from false without a manager also guards the return below, which reads explore only
    // when all is true.
    bool all = explore != nullptr;
    if (explore) {
        const auto& targets = explore->CurLevelInfo().Targets;
        for (size_t i = 0; i < targetViews.size(); ++i) {
            const bool shown = i < targets.size();
            targetViews[i]->GetGameObject().SetActive(shown);
            // Show stands left of all so that it runs for each shown target: with the first one
            // unmet, the second and third are still counted and drawn.
            if (shown) all = targetViews[i]->Show(*this, targets[i].x, targets[i].y) && all;
        }
    }
    // A finished map's house opens the form too; its targets are not taken again.
    return all && House() && !explore->LevelDone();
}

void ExploreEndForm::ShowTargets() {
    const bool offer = CanHandOver();
    if (doneBtnObj) doneBtnObj->SetActive(offer);
    if (doneDesObj) doneDesObj->SetActive(!offer);
}

// Counted again at the tap: only boxes still on the map are handed over.
void ExploreEndForm::DoneBtnClick() {
    ExploreManager* explore = Explore();
    // Kept in a local because OnClose empties obsHouseEntity, and the house is still needed after
    // Close.
    ObsEntity* house = House();
    if (!CanHandOver() || !house) {
        ShowTargets();
        return;
    }
    // Gathered before Close from the views CanHandOver has just refreshed; the pointers are used
    // within this call and not stored by the form.
    std::vector<LevelBoxEntity*> boxes;
    for (ExploreTargetView* view : targetViews) {
        for (LevelBoxEntity* box : view->NeedBoxs()) boxes.push_back(box);
    }
    Close();
    house->DoneTask(boxes);
    if (explore) explore->Sound().PlayUISound(SoundID::UI_Click);
}

void ExploreEndForm::CloseBtnClick() {
    if (ExploreManager* explore = Explore()) explore->Sound().PlayUISound(SoundID::UI_Close);
    Close();
}

bool ExploreEndForm::DoneShown() const { return doneBtnObj && doneBtnObj->ActiveSelf(); }
bool ExploreEndForm::DoneTextShown() const { return doneTextObj && doneTextObj->ActiveSelf(); }

}  // namespace Mossvale
