// The parts of the main screen's template, found once when the form is
// made: counters, bars, buttons, red dots, lock looks and the landing
// points of flying rewards. A part the template lacks stays empty and is
// skipped; the form logs each missing one once.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/render/Material.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
class RectTransform;
}  // namespace Engine

namespace Mossvale {

class ActivityBtnView;
class EventBtnView;
class GiftBtnView;
class SugerBtnView;
class SugerGiftView;
class TaskViewController;

struct MainFormParts {
    static constexpr int TipCount = 14;
    static constexpr int LockCount = 4;  // collection, shop, daily tasks, badges
    // Top widgets the tutorial reveals.
    static constexpr int TopEnergy = 0, TopWork = 3, TopLevel = 5;

    // Finds every part under the form's root; the names of missing ones go to `missing`.
    void Bind(Engine::GameObject& root, std::vector<std::string>& missing);

    std::vector<Engine::GameObject*> TopObject;
    Engine::GameObject* BottomObject = nullptr;
    std::vector<Engine::Transform*> EffectPositions;

    Engine::Text* GoldText = nullptr;
    Engine::Text* DiamondText = nullptr;
    Engine::Text* LevelText = nullptr;
    Engine::Image* LevelImage = nullptr;
    Engine::Text* EnergyText = nullptr;
    Engine::Text* WorkText = nullptr;
    Engine::Text* EnergyCountText = nullptr;
    Engine::GameObject* WorkAddIcon = nullptr;

    Engine::GameObject* SignBtnObj = nullptr;
    std::array<Engine::GameObject*, TipCount> TipObjects{};

    Engine::Transform* OrderBtn = nullptr;
    Engine::Transform* ShopBtn = nullptr;
    Engine::Transform* AddEnergyBtn = nullptr;
    Engine::Transform* ObjectBtn = nullptr;
    Engine::Transform* DailyBtn = nullptr;
    Engine::Transform* RewardBtn = nullptr;

    Engine::GameObject* LuckyBtn = nullptr;
    Engine::Transform* LuckyBtnImage = nullptr;
    Engine::GameObject* SubBtn = nullptr;
    Engine::Transform* SubBtnImage = nullptr;
    Engine::GameObject* RemoveAdBtn = nullptr;
    Engine::Transform* RemoveAdBtnImage = nullptr;

    TaskViewController* MainTaskView = nullptr;
    GiftBtnView* GiftBtnObj = nullptr;
    ActivityBtnView* ActivityBtnObj = nullptr;
    SugerBtnView* SugerBtnObj = nullptr;
    SugerGiftView* SugerGiftObj = nullptr;
    EventBtnView* EventBtnObj = nullptr;

    std::array<Engine::Image*, LockCount> LockItems{};
    std::array<Engine::Image*, LockCount> LockBgs{};
    std::array<Engine::GameObject*, LockCount> LockTips{};
    std::vector<Engine::GameObject*> LockShops;
    // The materials the lock looks return to.
    std::array<Engine::Material, LockCount> ItemMats{};
    std::array<Engine::Material, LockCount> BgMats{};

    std::vector<Engine::Image*> BottomImageBg;
    Engine::Text* SubLeaveDay = nullptr;
    Engine::GameObject* ShovelBtnObj = nullptr;
    Engine::Transform* ShovelImage = nullptr;
    Engine::GameObject* RankBtnObj = nullptr;
    Engine::GameObject* AddLevelObj = nullptr;
    Engine::GameObject* WeekBtnObj = nullptr;
    Engine::GameObject* LevelGiftObj = nullptr;
    Engine::GameObject* ExploreBtnObj = nullptr;
    Engine::GameObject* TwoGiftObj = nullptr;
    std::vector<Engine::GameObject*> BtnNameTexts;
};

}  // namespace Mossvale
