/*
 * Tracks whether the box an obstacle asks for stands on the map, and offers a hint or the delivery
 * to match. Init stores the obstacle, the needed id and its table row, then reflash counts the
 * boxes and sets the text and both buttons. While too few stand, Update drives Step to count
 * again; once enough do, counting rests until DoneBtnClick recounts and passes the boxes on.
 * Obstacle and boxes are held as weak references and looked up again at use.
 */
#include "explore/panels/WRemovePanel.h"

#include "board/panels/WuiParts.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "explore/ExploreManager.h"
#include "explore/LevelBoxType.h"
#include "explore/entities/LevelBoxEntity.h"
#include "explore/entities/ObsEntity.h"
#include "frame/kits/UIExtension.h"
#include "frame/tables/DRExploreBox.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

void WRemovePanel::Awake() {
    Engine::GameObject& root = GetGameObject();
    NeedText = WuiParts::Get<Engine::Text>(root, "NeedText");
    NeedImage = WuiParts::Get<Engine::Image>(root, "NeedImage");
    FindBtnObj = root.Find("FindBtnObj");
    DoneBtnObj = root.Find("DoneBtnObj");
    FindText = WuiParts::Get<Engine::Text>(root, "FindBtnObj/FindText");
    DoneText = WuiParts::Get<Engine::Text>(root, "DoneBtnObj/DoneText");
    WuiParts::OnClick(root, "FindBtnObj", [this] { FindBtnClick(); });
    WuiParts::OnClick(root, "DoneBtnObj", [this] { DoneBtnClick(); });
}

void WRemovePanel::Init(ObsEntity& entity) {
    obsEntity = &entity;
    if (FindText) FindText->SetText(WuiParts::Localised("Find"));
    if (DoneText) DoneText->SetText(WuiParts::Localised("Finish"));
    // Has to be set before reflash, which counts boxes by this id.
    needId = entity.Data() ? entity.Data()->NeedId() : 0;
    ExploreManager* explore = entity.Manager();
    table = explore ? explore->GetBoxTable(needId) : nullptr;
    if (NeedImage && table && explore) {
        NeedImage->SetSprite(explore->PicSprite(GameConstant::PicName(table->Image())));
        NeedImage->SetNativeSize();
    }
    reflashNum = false;
    reflash();
    time = 0;
}

void WRemovePanel::reflash() {
    datas.clear();
    ObsEntity* obs = obsEntity.Get();
    ExploreManager* explore = obs ? obs->Manager() : nullptr;
    if (explore) {
        for (LevelBoxEntity* box : explore->GetBoxEntity(needId)) datas.emplace_back(box);
    }
    const int count = static_cast<int>(datas.size());
    if (NeedText) NeedText->SetText(std::to_string(count) + "/" + std::to_string(needNum));
    if (FindBtnObj) FindBtnObj->SetActive(count < needNum);
    if (DoneBtnObj) DoneBtnObj->SetActive(count >= needNum);
    // Keeps Step counting while boxes are short. With needNum at 1, a count of 0 shows "0/1" and
    // is repeated, while a count of 1 shows "1/1" and stops the timer.
    reflashNum = count < needNum;
}

void WRemovePanel::Update() { Step(GetWorld().GetTime().DeltaTime()); }

void WRemovePanel::Step(float seconds) {
    if (!reflashNum) return;
    time += seconds;
    if (time <= 1) return;
    // The part above one second is dropped here; that costs no accuracy, as the boxes are counted
    // afresh.
    time = 0;
    reflash();
}

void WRemovePanel::FindBtnClick() {
    ObsEntity* obs = obsEntity.Get();
    ExploreManager* explore = obs ? obs->Manager() : nullptr;
    if (!explore || !table) return;
    const ArrowLinks links{nullptr, nullptr, nullptr, &explore->Arrows()};
    switch (static_cast<LevelBoxType>(table->Type())) {
        case LevelBoxType::Magic:
            // If this call opens no arrow at a Perm obstacle, the arrow goes to the position from
            // FirstPermPos instead.
            if (!UIExtension::OpenArrowObs(links, ObsType::Perm, ArrowSeconds)) {
                UIExtension::OpenArrowPosition(links, explore->FirstPermPos(), ArrowSeconds);
            }
            break;
        case LevelBoxType::Remove:
            if (LevelBoxEntity* cat = explore->CatEntity()) {
                UIExtension::OpenArrowPosition(links, cat->GetTransform().Position(), ArrowSeconds);
            }
            break;
        default: break;
    }
}

// The boxes are counted again at the tap: only boxes still on the map are
// handed over, not one merged away or used since the last count.
void WRemovePanel::DoneBtnClick() {
    ObsEntity* obs = obsEntity.Get();
    if (!obs) return;
    // The recount also sets the buttons, so if the box has gone, the panel returns to the find
    // button and Step resumes counting.
    reflash();
    std::vector<LevelBoxEntity*> boxes;
    for (const auto& box : datas) {
        if (static_cast<int>(boxes.size()) >= needNum) break;
        // A box that is gone or has lost its data is passed over, which is why the number is
        // tested once more below.
        if (LevelBoxEntity* entity = box.Get(); entity && entity->Data()) boxes.push_back(entity);
    }
    if (static_cast<int>(boxes.size()) < needNum) return;
    obs->DoneTask(boxes);
}

std::string WRemovePanel::NeedShown() const { return NeedText ? NeedText->GetText() : std::string(); }
bool WRemovePanel::FindShown() const { return FindBtnObj && FindBtnObj->ActiveSelf(); }
bool WRemovePanel::DoneShown() const { return DoneBtnObj && DoneBtnObj->ActiveSelf(); }

}  // namespace Mossvale
