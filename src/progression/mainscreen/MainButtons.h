// What the main screen's buttons do: the feature forms they open (by form
// id, so a form not built yet is refused by the form kit with one log
// line), the level toasts of locked features, the settings' login dot, the
// shovel and the activity button.
#pragma once
#include <any>
#include <optional>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Mossvale {

struct MainFormParts;
class MainGates;
class MainTips;
class UGuiForm;

class MainButtons {
public:
    // The shop's tabs the buttons open.
    static constexpr int ShopFirstTab = 0, ShopEnergyTab = 2, ShopGoldTab = 3, ShopDiamondTab = 4;
    // Analytics page numbers.
    static constexpr int PageMain = 0, PageDaily = 1, PageBadges = 2, PageBook = 4, PageSign = 10, PageLucky = 11;

    MainButtons(UGuiForm& form, MainFormParts& parts, MainGates& gates, MainTips& tips)
        : form(form), parts(parts), gates(gates), tips(tips) {}

    // Hooks every button of the template to its action.
    void Wire(Engine::GameObject& root);

    void SignBtnClick();
    void AddWorkBtnClick();
    void MissionBtnClick();
    void TaskBtnClick();
    void ShopBtnClick();
    void OrderBtnClick();
    void ObjectBtnClick();
    void AddEnergyBtnClick();
    void AddGoldBtnClick();
    void AddDiamondBtnClick();
    void LuckyBtnClick();
    void SoundBtnClick();
    void SubBtnClick();
    void GfitBtnClick();
    void SugerBtnClick();
    void SugerGiftClick();
    void RemoveAdBtnClick();
    void RankBtnClick();
    void WeekBtnClick();
    void AddLevelBtnClick();
    void LevelGiftBtnClick();
    void ExploreBtnClick();
    void EventBtnClick();
    void TwoGiftBtnClick();
    void ShovelBtnClick();
    void ActivityBtnClick();

    // The board point under a button of the screen, or none without a board camera.
    std::optional<Engine::Vec3> BoardPoint(const Engine::Transform* button) const;

private:
    static void Tab();
    // Opens the form after the tap sound.
    static void OpenWithSound(int formId, std::any userData = {});

    UGuiForm& form;
    MainFormParts& parts;
    MainGates& gates;
    MainTips& tips;
};

}  // namespace Mossvale
