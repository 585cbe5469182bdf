// The screen over an explore level: gold, diamonds and energy with the
// energy countdown, the level's picture and its cursed house, four red dots,
// the buttons to the explore forms and shops, the adventure gift button and
// the way home. It tells the reward flight and the drop flight where their
// icons land. Opened by the explore procedure with itself as user data.
#pragma once
#include <array>
#include <utility>
#include <vector>

#include "engine/core/Liveness.h"
#include "frame/kits/UGuiForm.h"
#include "tov/core/EventPool.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Mossvale {

class ExploreGiftBtnView;
class ExploreManager;
class GameManager;
class ProcedureExplore;

class ExploreForm : public UGuiForm {
public:
    // Dots: 0 and 1 the shop's free energy, 2 a star to claim, 3 an order to do.
    static constexpr int TipCount = 4;
    static constexpr int FreeEnergyTip = 4;  // the main screen's free-energy slot

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    // The gift button's effects follow the screen's depth.
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    void SetGoldText();
    void SetDiamondText();
    void SetEnergy();
    // Shows the time to the next energy point while the countdown runs.
    void SetEnergyCount();
    void EnergyCount(int seconds);
    void InitTipState();
    void SetGift();

    // The buttons.
    void TaskBtnClick();
    void ShopBtnClick();
    void OrderBtnClick();
    void AddEnergyBtnClick();
    void AddGoldBtnClick();
    void AddDiamondBtnClick();
    void TargetBtnClick();
    void GiftBtnClick();
    void MainBtnClick();

    Engine::Text* GoldText() const { return goldText; }
    Engine::Text* DiamondText() const { return diamondText; }
    Engine::Text* EnergyText() const { return energyText; }
    Engine::Text* EnergyCountText() const { return energyCountText; }
    Engine::Image* LevelImage() const { return levelImage; }
    Engine::Image* TargetImage() const { return targetImage; }
    Engine::GameObject* GiftObject() const { return giftObject; }
    ExploreGiftBtnView* GiftView() const { return giftView; }
    Engine::GameObject* TipObject(int index) const { return tipObjects[static_cast<size_t>(index)]; }

private:
    void Subscribe();
    void Unsubscribe();
    void OpenForm(int formId, std::any userData);
    void SetTip(int index, bool show);
    static void SetText(Engine::Text* text, const std::string& value);
    // "mm:ss" into the text, while it is there.
    static void WriteCount(const Engine::WeakRef<Engine::Text>& text, int seconds);

    ProcedureExplore* procedureExplore = nullptr;
    Engine::Text* goldText = nullptr;
    Engine::Text* diamondText = nullptr;
    Engine::Text* energyText = nullptr;
    Engine::Text* energyCountText = nullptr;
    Engine::WeakRef<Engine::Text> countText;  // what a late per-second callback may still write
    Engine::Image* levelImage = nullptr;
    Engine::Image* targetImage = nullptr;
    Engine::GameObject* giftObject = nullptr;
    ExploreGiftBtnView* giftView = nullptr;
    Engine::GameObject* giftNameHolder = nullptr;
    Engine::Text* giftNameText = nullptr;
    std::array<Engine::GameObject*, TipCount> tipObjects{};
    std::vector<Engine::Transform*> effectPositions;
    Engine::Transform* orderBtnTrans = nullptr;
    std::vector<std::pair<int, TovFramework::EventSubscription>> subscriptions;
    bool countSubscribed = false;
};

}  // namespace Mossvale
