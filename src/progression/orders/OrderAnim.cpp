/*
 * Draws one animal's cell and passes its taps to the order form. Awake must run first, because it
 * finds the parts and saves the open frame. After that the form calls Lock to empty the cell, or
 * Init to bind it to an order, and ChangeState whenever that order moves on. The head icon's
 * active flag doubles as the lock state.
 */
#include "progression/orders/OrderAnim.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "progression/orders/Order.h"
#include "progression/orders/OrderForm.h"
#include "progression/orders/OrderPictures.h"

namespace Mossvale {

void OrderAnim::Awake() {
    Engine::GameObject& root = GetGameObject();
    AnimIcon = WuiParts::Get<Engine::Image>(root, "AnimIcon");
    BgImage = WuiParts::Get<Engine::Image>(root, "BgImage");
    // Saved before the first Lock replaces the sprite, as Init has no other source for the open
    // frame.
    if (BgImage) openFrame = BgImage->Sprite();
    // A missing mark is still stored as null, so the position in the list stays equal to the state
    // number.
    for (int k = 0; k < 4; ++k) Status.push_back(root.Find("Status/" + std::to_string(k)));
    WuiParts::OnClick(root, "BgImage", [this] { Click(); });
}

// The order is only pointed to, so the cell must be locked or bound again before that order is
// destroyed.
void OrderAnim::Init(OrderForm& form, Order& order) {
    orderForm = &form;
    curOrder = &order;
    if (BgImage) BgImage->SetSprite(openFrame);
    if (AnimIcon) {
        AnimIcon->GetGameObject().SetActive(true);
        AnimIcon->SetSprite(OrderPictures::Head(order.AnimalId()));
    }
    ChangeState();
}

void OrderAnim::SetState(int state) {
    for (int k = 0; k < static_cast<int>(Status.size()); ++k) {
        if (Status[static_cast<size_t>(k)]) Status[static_cast<size_t>(k)]->SetActive(k == state);
    }
}

// The enum value is used as the index of the mark, so the order of OrderState and the "Status"
// children must match.
void OrderAnim::ChangeState() {
    if (curOrder) SetState(static_cast<int>(curOrder->State()));
}

void OrderAnim::Lock() {
    curOrder = nullptr;
    if (BgImage) BgImage->SetSprite(LockedFrame);
    if (AnimIcon) AnimIcon->GetGameObject().SetActive(false);
    // No mark has index -1, so this hides them all.
    SetState(-1);
}

void OrderAnim::Click() {
    if (Locked() || !orderForm || !curOrder) return;
    orderForm->AnimalClick(curOrder->AnimalId());
}

// A cell without a head icon counts as locked and can't be selected.
bool OrderAnim::Locked() const { return !AnimIcon || !AnimIcon->GetGameObject().ActiveSelf(); }

std::string OrderAnim::HeadSprite() const { return AnimIcon ? AnimIcon->Sprite() : std::string(); }
std::string OrderAnim::FrameSprite() const { return BgImage ? BgImage->Sprite() : std::string(); }

int OrderAnim::StateShown() const {
    for (size_t k = 0; k < Status.size(); ++k) {
        if (Status[k] && Status[k]->ActiveSelf()) return static_cast<int>(k);
    }
    return -1;
}

}  // namespace Mossvale
