/*
 * Switches the main screen's red dots on and off from the state of the managers behind them.
 * InitTips and InitLoginTip ask the owners and pass each answer to SetTip, the one place that
 * touches the dot objects. Slots they don't name keep their present state until someone calls
 * SetTip for them.
 */
#include "progression/mainscreen/MainTips.h"

#include "engine/core/GameObject.h"
#include "frame/player/GameManager.h"
#include "progression/BadgeManager.h"
#include "progression/ObjectManager.h"
#include "progression/TaskManager.h"
#include "progression/mainscreen/MainFormParts.h"
#include "progression/mainscreen/MainScreenLinks.h"
#include "progression/orders/OrderManager.h"
#include "services/NetworkManager.h"
#include "store/IShopManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

// A missing manager counts as "nothing to show", so its dot is switched off rather than left as it
// was. The sign-in dot is the inverted one: it shows while the player has not signed in.
void MainTips::InitTips() {
    const TaskManager* tasks = Mossvale::TaskManager;
    const OrderManager* orders = Mossvale::OrderManager;
    const ObjectManager* book = Mossvale::ObjectManager;
    const BadgeManager* badges = Mossvale::BadgeManager;
    const GameManager* wallet = MainScreenLinks::Wallet();
    const IShopManager& shop = MainScreenLinks::Shop();
    SetTip(Daily, tasks && tasks->HasDailyReward());
    SetTip(Orders, orders && orders->ShowOrderTip());
    SetTip(Collection, book && book->HasReward());
    SetTip(Shop, shop.HasTip());
    SetTip(FreeEnergy, shop.HasFreeEnergy());
    SetTip(Sign, wallet && !wallet->IsSigned());
    SetTip(Badges, badges && badges->HasTip());
}

void MainTips::InitLoginTip() {
    const NetworkManager* network = Mossvale::NetworkManager;
    SetTip(Login, network && network->CanShowLogin());
}

// An index outside 0..TipCount-1 is ignored, and so is a slot without an object, so callers may
// pass spare slots.
void MainTips::SetTip(int index, bool show) {
    if (index < 0 || index >= MainFormParts::TipCount) return;
    if (Engine::GameObject* dot = parts.TipObjects[static_cast<size_t>(index)]) dot->SetActive(show);
}

bool MainTips::IsShown(int index) const {
    if (index < 0 || index >= MainFormParts::TipCount) return false;
    const Engine::GameObject* dot = parts.TipObjects[static_cast<size_t>(index)];
    return dot && dot->ActiveSelf();
}

}  // namespace Mossvale
