// An island's animal. Caged, it sits behind bars, now and then says a line
// and opens the caged-animal form when tapped; the island's top key frees
// it. Free, it places food orders: a bubble shows the first food wanted,
// an hourglass while it eats and the first reward when the order is done,
// and a tap opens the order form or hands the reward out. Drawn as its
// island's animal model with an idle loop.
#pragma once
#include <any>
#include <string>
#include <vector>

#include "board/pieces/BoxEntity.h"

namespace Engine {
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace Engine

namespace Mossvale {

class AnimalPanel;
class Order;
class SealCageEntity;

class AnimalBoxEntity : public BoxEntity {
public:
    static constexpr int ModelSortingOrder = 3;
    static constexpr float MinIdle = 10;
    static constexpr float MaxIdle = 30;
    static constexpr int MinDialogSeconds = 15;
    static constexpr int MaxDialogSeconds = 39;
    static constexpr float DialogShowSeconds = 5;
    static constexpr int ExpPerOrderRow = 5;
    static constexpr int HourglassAnim = 1;
    static constexpr int BounceAnim = 0;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnAttached(TovFramework::EntityLogic& child, Engine::GameObject& parentTransform,
                    const std::any& userData) override;
    void OnDetached(TovFramework::EntityLogic& child, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void NewUnlcok() override;
    void UnlockCloud() override;
    void ShowWui() override;
    void HideWui() override;
    void Unlock() override;
    void Click() override;
    // An animal has no long press.
    void LongPressStart() override {}
    void GetReward(std::vector<int>& rewards) override;

    // Takes the animal's order from the orders and shows it.
    void CreateOrder();
    // Redraws the bubble and the animation from the order's state.
    void ChangeState() override;
    // Hands the done order out: the rewards onto the nearest free tiles,
    // experience, the next order. False (and nothing changes) without a
    // done order or without room ("NoSpace").
    bool GetReward() override;
    // Frees the animal (the top key has reached it).
    void UnlockAnim();
    // The tutorial shuts the animal in again; its data stay as they are.
    void Lock() override;
    void ShowCage(int type, bool isLock);
    void Stand();
    void EatFood();
    std::string RandomDialog();
    void UpdateAnim(float elapseSeconds);
    void HideAnimalPanel();
    // The panel manager hands over the speech bubble.
    void SetAnimalPanel(AnimalPanel& panel);
    void SetDialogTime();
    void ResetTime();

    Order* CurOrder() const { return order; }
    SealCageEntity* Cage() const { return cageEntity; }
    Engine::SkeletonAnimation* Armature() const { return armature; }
    Engine::GameObject* Model() const { return model; }
    Engine::Transform* EatEffect() const { return eatEffect; }
    AnimalPanel* GetAnimalPanel() const { return animalPanel; }
    bool CanShowDialog() const { return canShowDialog; }
    bool IsShowedDialog() const { return isShowedDialog; }
    bool IsEatting() const { return isEatting; }
    bool IsStand2() const { return isStand2; }
    int NextDialogTime() const { return nextDialogTime; }

private:
    void ShowModel();
    void SetGrayScale(float value);
    void HideCage();
    void FlyExp(int exp);
    void UpdateDialog(float elapseSeconds);
    int RandomInt(int minValue, int maxValue);
    float RandomFloat(float minValue, float maxValue);

    Order* order = nullptr;
    SealCageEntity* cageEntity = nullptr;
    int cageId = 0;  // the cage asked for last, while it may still be loading
    Engine::GameObject* model = nullptr;
    Engine::SkeletonAnimation* armature = nullptr;
    float time = 0;
    float randomDelay = MinIdle;
    bool isStand2 = false;
    int stand2Left = 0;  // plays of the variant idle still to come
    bool isEatting = false;
    Engine::Transform* eatEffect = nullptr;
    AnimalPanel* animalPanel = nullptr;
    bool canShowDialog = false;
    float dialogTime = 0;
    int nextDialogTime = MinDialogSeconds;
    bool isShowedDialog = false;
    bool isHideWui = false;
};

}  // namespace Mossvale
