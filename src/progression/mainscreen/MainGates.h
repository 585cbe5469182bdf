// What the main screen shows by the player's level and open areas: the
// feature buttons with their gates, the grey lock looks of the collection,
// shop, daily-task and badge buttons and their unlock at a level-up, and
// the endless swing of the lucky, subscription and remove-adverts icons.
#pragma once

namespace Engine {
class Transform;
}

namespace Mossvale {

struct MainFormParts;
class MainTips;

class MainGates {
public:
    static constexpr int SignDays = 15;
    static constexpr int LuckyAreasAbove = 3;
    static constexpr int SubAreas = 5;
    static constexpr int EventAreasAbove = 4;
    static constexpr int ShovelLevelAbove = 9;
    static constexpr int LevelGiftLevel = 8;
    static constexpr int ExploreLevelAbove = 10;
    // Feature i (0 collection, 1 shop, 2 daily tasks, 3 badges) opens at level FirstLockLevel + i.
    static constexpr int FirstLockLevel = 3;
    static constexpr float SwingDegrees = 10, SwingSeconds = 4;
    static constexpr int SwingVibrato = 3;

    MainGates(MainFormParts& parts, MainTips& tips) : parts(parts), tips(tips) {}

    static bool Locked(int item, int level) { return level < FirstLockLevel + item; }

    void SetSignBtn();
    void SetLuckyBtn();
    // The lucky dot's event while the button shows.
    void LuckyTip(bool show);
    void SetSubBtn();
    void SetVipTip();
    void SetGift(int layer);
    void ShowActivity(int layer);
    void SetSuger(int layer);
    void SetSugerGift(int layer);
    void SetRemoveAdBtn();
    void SetShovel();
    void SetWeekBtn();
    void SetAddLevelBtn();
    void HideCaptions();
    void SetLevelGift();
    void SetExplore();
    void SetEventObj(int layer);
    void SetTwoGift();
    void HideRank();

    void InitLockState();
    // Item i opens at a level-up: its normal look, and an arrow at its button.
    void UnlockItems(int index);

    void SetSubAnim();
    void SetRemoveAdAnim();
    // Stops every endless swing and pulse of the screen.
    void KillSwings();
    // The shovel icon pulses while the shovel is out.
    void ShovelPulse(bool out);

private:
    void SetLook(int item, bool locked);
    static void Swing(Engine::Transform* image);
    static void StopSwing(Engine::Transform* image);

    MainFormParts& parts;
    MainTips& tips;
};

}  // namespace Mossvale
