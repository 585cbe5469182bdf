/*
 * Fills the celebration panel for a palace or an animal and keeps its rays turning until it is
 * stopped. Show derives the island from the task id, looks up the energy and the picture, and
 * starts one of two celebrations through Celebrate. It also leaves type and RewardEnergy behind
 * for the owning form, which pays from them. SortAbove works on whichever celebration is active,
 * so it belongs after Show, and Stop ends the endless rotation when the form closes.
 */
#include "progression/tasks/TaskCompleteSpecial.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/GameConstant.h"
#include "progression/MainTaskType.h"
#include "progression/tasks/TaskForms.h"
#include "tov/core/Game.h"
#include "tov/data/DataTableManager.h"

#include <array>

namespace Mossvale {

namespace {

// Null when the tables, this table or the row is missing; Show then goes on with an empty picture
// name.
const DRBox* BoxRow(int id) {
    auto* tables = TovFramework::Game::DataTable;
    const auto* table = tables ? tables->GetDataTable<DRBox>() : nullptr;
    return table ? table->GetDataRow(id) : nullptr;
}

// Islands count from 1 and the array from 0, so island 3 reads table[2]. Island 0 or one past the
// end gives 0 instead of reading outside the array.
template <size_t N>
int ByIsland(const std::array<int, N>& table, int island) {
    return island >= 1 && island <= static_cast<int>(N) ? table[static_cast<size_t>(island - 1)] : 0;
}

}  // namespace

void TaskCompleteSpecial::Awake() { Bind(); }

void TaskCompleteSpecial::Bind() {
    // Both Awake and Show call this, in whichever order they come; the flag makes the lookup
    // happen once.
    if (bound) return;
    bound = true;
    const Engine::GameObject& root = GetGameObject();
    CurCanvas = WuiParts::Get<Engine::Canvas>(root, "CurCanvas");
    GoldImage = WuiParts::Get<Engine::Image>(root, "CurCanvas/GoldImage");
    DiamondImage = WuiParts::Get<Engine::Image>(root, "CurCanvas/DiamondImage");
    EnergyImage = WuiParts::Get<Engine::Image>(root, "CurCanvas/EnergyImage");
    GoldText = WuiParts::Get<Engine::Text>(root, "CurCanvas/GoldText");
    DiamondText = WuiParts::Get<Engine::Text>(root, "CurCanvas/DiamondText");
    EnergyText = WuiParts::Get<Engine::Text>(root, "CurCanvas/EnergyText");
    ItemImage = WuiParts::Get<Engine::Image>(root, "CurCanvas/ItemImage");
    // The positions are the indices Celebrate takes, 0 for the palace and 1 for the animal. A
    // missing child stays as a null entry so that the other keeps its index.
    AnimationObjs = {root.Find("CurCanvas/Celebrations/0"), root.Find("CurCanvas/Celebrations/1")};
}

void TaskCompleteSpecial::Show(int taskType, int id, const TaskReward& reward) {
    Bind();
    type = taskType;
    if (GoldText) GoldText->SetText(std::to_string(reward.y));
    if (DiamondText) DiamondText->SetText(std::to_string(reward.height));
    // Id 2701 / 1000 = 2, so the second entry of the energy table applies.
    const int island = id / 1000;
    const DRBox* row = BoxRow(id);
    const std::string image = row ? row->Image() : std::string();
    ISoundExtension sound;
    if (taskType == static_cast<int>(MainTaskType::Build)) {
        RewardEnergy = ByIsland(GameConstant::UnlockRewardEnergy, island);
        TaskForms::ShowNative(ItemImage, image);
        if (ItemImage) ItemImage->GetTransform().SetLocalScale({PalaceScale, PalaceScale, 1});
        Celebrate(0);
        sound.PlayUISound(SoundID::UI_Firework);
    } else {
        RewardEnergy = ByIsland(GameConstant::UnlockAnimalRewardEnergy, island);
        // The animal's table image goes through PicName first, while the palace's is used as it
        // stands.
        TaskForms::ShowNative(ItemImage, GameConstant::PicName(image));
        if (ItemImage) ItemImage->GetTransform().SetLocalScale({AnimalScale, AnimalScale, 1});
        Celebrate(1);
        sound.PlayUISound(SoundID::UI_AnimalUnlock);
    }
    // Written last, because RewardEnergy is settled only in the branches above.
    if (EnergyText) EnergyText->SetText(std::to_string(RewardEnergy));
}

void TaskCompleteSpecial::Celebrate(int index) {
    for (size_t i = 0; i < AnimationObjs.size(); ++i) {
        Engine::GameObject* celebration = AnimationObjs[i];
        if (!celebration) continue;
        const bool shown = static_cast<int>(i) == index;
        celebration->SetActive(shown);
        Engine::Transform& rays = celebration->GetTransform();
        // Kills the old rotation on the hidden celebration as well, so that an endless tween is
        // neither left running unseen nor doubled on a repeated Show.
        Engine::Tweens::Kill(rays);
        if (!shown) continue;
        rays.SetLocalRotation(0);
        // Starting from 0, a full turn ends where it began, and linear easing keeps the speed even
        // across the seam. The loop count -1 never ends by itself, so Stop has to kill it.
        Engine::Tweens::LocalRotate(rays, 360, RaySeconds)->SetEase(Engine::Ease::Linear)->SetLoops(-1);
    }
}

void TaskCompleteSpecial::SortAbove(int formOrder) {
    // With a form order of 100 the canvas gets 102 and the particles 101, which puts the particles
    // between the form and the pictures and texts.
    if (CurCanvas) CurCanvas->SetSortingOrder(formOrder + 2);
    const int shown = CelebrationShown();
    if (shown < 0) return;
    Engine::ParticleSystem::SortAllBelow(*AnimationObjs[static_cast<size_t>(shown)], formOrder + 1);
}

void TaskCompleteSpecial::Stop() {
    for (Engine::GameObject* celebration : AnimationObjs) {
        if (celebration) Engine::Tweens::Kill(celebration->GetTransform());
    }
}

// Only the object's own active flag counts, and null entries are skipped, so an index returned
// here can be dereferenced by SortAbove.
int TaskCompleteSpecial::CelebrationShown() const {
    for (size_t i = 0; i < AnimationObjs.size(); ++i) {
        if (AnimationObjs[i] && AnimationObjs[i]->ActiveSelf()) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Mossvale
