// An animal's cell in the order form: its head, its frame and one status
// mark per order state. A freed animal's cell selects its order when
// tapped; a cell of an animal not yet freed shows the locked frame. Its
// parts are the children "BgImage", "AnimIcon" and "Status/0".."Status/3".
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Mossvale {

class Order;
class OrderForm;

class OrderAnim : public Engine::Component {
public:
    static constexpr const char* LockedFrame = "UI_picframe_3";

    void Init(OrderForm& form, Order& order);
    // Status mark `state` shows, the others hide.
    void SetState(int state);
    // The marks follow the order's state again.
    void ChangeState();
    void Lock();
    void Click();

    Order* CurOrder() const { return curOrder; }
    bool Locked() const;
    std::string HeadSprite() const;
    std::string FrameSprite() const;
    // The status mark shown, or -1.
    int StateShown() const;

protected:
    void Awake() override;

private:
    Engine::Image* AnimIcon = nullptr;
    Engine::Image* BgImage = nullptr;
    std::vector<Engine::GameObject*> Status;
    Order* curOrder = nullptr;
    OrderForm* orderForm = nullptr;
    std::string openFrame;  // the frame's sprite of a freed animal, from the template
};

}  // namespace Mossvale
