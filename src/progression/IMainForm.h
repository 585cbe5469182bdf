// The main screen's refresh operations that the wallet, the tutorial, the
// store and the board call. They are called only while a main screen is
// open; the base refreshes nothing.
#pragma once

#include "progression/MainTaskInfo.h"

namespace Engine {
class Transform;
}

namespace Mossvale {

class IMainForm {
public:
    virtual ~IMainForm() = default;

    // Tutorial hooks.
    virtual void ShowLevel() {}
    virtual void ShowWork() {}
    virtual void WorkShowDone() {}
    virtual void ShowEnergy() {}
    virtual void SetTopBottom(bool enable) { (void)enable; }
    // Task column.
    virtual void ShowTask(const MainTaskInfo& info) { (void)info; }
    virtual void HideTask(int type) { (void)type; }
    // Buttons and badges that follow the wallet.
    virtual void SetWorkAdd() {}
    virtual void SetSubBtn() {}
    virtual void SetVip() {}
    virtual void SetVipTip() {}
    virtual void SetWeekBtn() {}
    virtual void SetLuckyBtn() {}
    virtual void SetSuger() {}
    virtual void SetRemoveAdBtn() {}
    virtual void SetEventObj() {}
    // Level-up unlocks.
    virtual void ShowActivity() {}
    virtual void UnlockItems(int index) { (void)index; }
    virtual void SetLevelGift() {}
    virtual void SetExplore() {}
    // Offers of the store.
    virtual void SetSugerGift() {}
    virtual void SetAddLevelBtn() {}
    // The side-mode entries (the island's portals tap them too).
    virtual void ActivityBtnClick() {}
    virtual void ExploreBtnClick() {}
    // Where a flying reward of that kind lands, or none.
    virtual Engine::Transform* EffectPos(int kind) {
        (void)kind;
        return nullptr;
    }
};

}  // namespace Mossvale
