/*
 * Gives the main screen one place to reach the other managers, so callers need a null check only
 * for the wallet. The registry is read afresh on each call, so a manager registered later is
 * picked up at the next one. The sound and form kits are instead function statics, built on first
 * use and shared by all callers. Open goes through that form kit, and LevelToast goes through
 * Open.
 */
#include "progression/mainscreen/MainScreenLinks.h"

#include <string>

#include "activity/ActivityManager.h"
#include "board/grid/DropManager.h"
#include "board/grid/MapInfo.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/IUIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserData.h"
#include "frame/player/UserInfo.h"
#include "progression/GuideManager.h"
#include "services/EventSDKController.h"
#include "store/LuckyManager.h"
#include "store/ShopManager.h"
#include "store/SugerManager.h"
#include "tov/core/Game.h"
#include "tov/data/LocalizationManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

// Each pair of types has its own static fallback, built on the first call even when a manager is
// found. Callers share it, so anything written to it lasts until the program ends.
template <class Base, class Found>
Base& Or(Found* found) {
    static Base base;
    if (found) return *found;
    return base;
}

}  // namespace

GameManager* MainScreenLinks::Wallet() { return Mossvale::GameManager; }
ILuckyManager& MainScreenLinks::Lucky() { return Or<ILuckyManager>(Mossvale::LuckyManager); }
IShopManager& MainScreenLinks::Shop() { return Or<IShopManager>(Mossvale::ShopManager); }
ISugerManager& MainScreenLinks::Suger() { return Or<ISugerManager>(Mossvale::SugerManager); }
IActivityManager& MainScreenLinks::Activity() { return Or<IActivityManager>(Mossvale::ActivityManager); }
IDropManager& MainScreenLinks::Drops() { return Or<IDropManager>(Mossvale::DropManager); }
IGuideManager& MainScreenLinks::Guide() { return Or<IGuideManager>(Mossvale::GuideManager); }

// The wallet's controller comes before the registered one; the interface's base is used only when
// both are absent.
IEventSDKController& MainScreenLinks::Analytics() {
    if (GameManager* wallet = Wallet()) return wallet->Analytics();
    return Or<IEventSDKController>(Mossvale::EventSDKController);
}

namespace {
// Not owned: whoever sets it must keep it alive until another value or null replaces it.
ISoundExtension* soundOverride = nullptr;
}  // namespace

ISoundExtension& MainScreenLinks::Sound() {
    static ISoundExtension sound;
    return soundOverride ? *soundOverride : sound;
}

void MainScreenLinks::SetSound(ISoundExtension* value) { soundOverride = value; }

IUIExtension& MainScreenLinks::UI() {
    static IUIExtension ui;
    return ui;
}

bool MainScreenLinks::IsGuide() { return Guide().IsGuide(); }
int MainScreenLinks::Level() { return UserInfo::CurUser().Level; }
int MainScreenLinks::UnlockTile() { return UserInfo::CurMapInfo().UnlockTile; }

void MainScreenLinks::Open(int formId, std::any userData) { UI().OpenUIForm(formId, std::move(userData)); }

// Without a localization manager the English text is built here, so level 12 gives "Unlock at
// level 12". The text travels as a std::string inside std::any, so the form must read it back as
// exactly that type.
void MainScreenLinks::LevelToast(int level) {
    const auto* texts = TovFramework::Game::Localization;
    const std::string text = texts ? texts->GetString("Unlock at level", level) : "Unlock at level " + std::to_string(level);
    Open(static_cast<int>(UIFormId::TipForm), text);
}

}  // namespace Mossvale
