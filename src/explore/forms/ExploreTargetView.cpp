/*
 * Measures one level target against the map and leads the player to what is missing. Bind finds
 * the parts, then Show counts, picks the picture and switches between the find button and the done
 * mark. It also leaves behind findType, which FindBtnClick uses to choose where the arrow points,
 * and the boxes that NeedBoxs returns. The form passed to Show is kept by pointer and supplies the
 * explore manager on both paths.
 */
#include "explore/forms/ExploreTargetView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "explore/ExploreManager.h"
#include "explore/LevelBoxType.h"
#include "explore/entities/LevelBoxEntity.h"
#include "explore/entities/ObsEntity.h"
#include "explore/forms/ExploreEndForm.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/tables/DRExploreBox.h"
#include "frame/tables/DRObstacle.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

namespace {

// Obstacle ids lie below this; box ids from it.
constexpr int FirstBoxId = 100000;

// Null when the path or the component is missing, which Bind warns about and Show tolerates.
template <class T>
T* Part(Engine::GameObject& view, const char* path) {
    Engine::GameObject* object = view.Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void ExploreTargetView::Bind() {
    auto& view = GetGameObject();
    rewardImage = Part<Engine::Image>(view, "RewardImage");
    rewardText = Part<Engine::Text>(view, "RewardText");
    findBtnObj = view.Find("FindBtnObj");
    doneObj = view.Find("DoneObj");
    if (auto* find = Part<Engine::Button>(view, "FindBtnObj")) find->OnClick().AddListener([this] { FindBtnClick(); });
    if (!rewardImage || !rewardText || !findBtnObj || !doneObj) {
        Engine::Log::Warning("End form target '" + view.Name() + "' lacks some of its parts.");
    }
}

bool ExploreTargetView::Show(ExploreEndForm& form, int id, int count) {
    endForm = &form;
    targetNeed = {id, count};
    // Cleared on each Show, so a target that now falls short keeps no boxes from an earlier count.
    needEntities.clear();
    ExploreManager* explore = form.Explore();
    int reached = 0;
    std::string image;
    if (id < FirstBoxId) {
        findType = FindSmall;
        if (const DRObstacle* row = explore ? explore->GetObsTable(id) : nullptr) image = row->Image();
        // The id chooses only the picture here; the count takes in all small objects
        // GetSmall(true) returns, of whatever id.
        reached = explore ? static_cast<int>(explore->GetSmall(true).size()) : 0;
    } else {
        const DRExploreBox* row = explore ? explore->GetBoxTable(id) : nullptr;
        // An id without a row gets -1, which matches no case in FindBtnClick, so no arrow appears.
        findType = row ? row->Type() : -1;
        if (row) image = row->Image();
        const std::vector<LevelBoxEntity*> boxes = explore ? explore->GetBoxEntity(id) : std::vector<LevelBoxEntity*>{};
        reached = static_cast<int>(boxes.size());
        // With count 3 and five boxes the text reads 5/3 and the first three are kept; with two it
        // reads 2/3 and none are kept.
        if (reached >= count) {
            for (int n = 0; n < count; ++n) needEntities.emplace_back(boxes[static_cast<size_t>(n)]);
        }
    }
    if (rewardImage && explore && !image.empty()) rewardImage->SetSprite(explore->PicSprite(GameConstant::PicName(image)));
    if (rewardText) rewardText->SetText(std::to_string(reached) + "/" + std::to_string(count));
    if (findBtnObj) findBtnObj->SetActive(reached < count);
    if (doneObj) doneObj->SetActive(reached >= count);
    return reached >= count;
}

std::vector<LevelBoxEntity*> ExploreTargetView::NeedBoxs() const {
    std::vector<LevelBoxEntity*> boxes;
    for (const auto& box : needEntities) {
        // The references are weak, so boxes destroyed since Show drop out and the result can be
        // shorter than the target number.
        if (LevelBoxEntity* entity = box.Get()) boxes.push_back(entity);
    }
    return boxes;
}

void ExploreTargetView::FindBtnClick() {
    if (!endForm) return;
    // Taken before the form closes; from there on the arrow needs only the manager and findType.
    ExploreManager* explore = endForm->Explore();
    endForm->Close();
    if (explore) {
        const ArrowLinks links{nullptr, nullptr, nullptr, &explore->Arrows()};
        switch (findType) {
            case static_cast<int>(LevelBoxType::Normal):
                UIExtension::OpenArrowObs(links, ObsType::Level, ArrowSeconds);
                break;
            case static_cast<int>(LevelBoxType::Magic):
                // When no Perm obstacle could be pointed at, the arrow goes to the position
                // FirstPermPos gives instead.
                if (!UIExtension::OpenArrowObs(links, ObsType::Perm, ArrowSeconds)) {
                    UIExtension::OpenArrowPosition(links, explore->FirstPermPos(), ArrowSeconds);
                }
                break;
            case FindSmall: {
                // The opposite flag to the one Show counts with, so this lists the objects still
                // missing from the count. If there are none, the form has closed and only the
                // click sounds.
                const auto cursed = explore->GetSmall(false);
                if (!cursed.empty()) {
                    UIExtension::OpenArrowPosition(links, cursed.front()->GetTransform().Position(), ArrowSeconds);
                }
                break;
            }
            default: break;
        }
        explore->Sound().PlayUISound(SoundID::UI_Click);
    }
}

}  // namespace Mossvale
