// The ids the game plays its sounds by. World sounds are rows of the "Sound"
// table, interface sounds rows of the "UISound" table; the two ranges
// overlap because they are different tables.
#pragma once

namespace Mossvale {

// Named row ids for SoundExtension, 1000 to 1022 for world sounds and 1000 to 1014 for interface
// sounds. Plain names go to PlaySound and UI_ names to PlayUISound. Both calls take a bare int, so
// the compiler can't catch a swap: UI_AnimalUnlock is 1011, which PlaySound would look up as
// WitchAttacked. A number without a row in its table plays nothing and logs a warning.
class SoundID {
public:
    static constexpr int AnimalLock = 1000;
    static constexpr int BuildDone = 1001;
    static constexpr int Dandelion = 1002;
    static constexpr int FoodCreate = 1003;
    static constexpr int Magic = 1004;
    static constexpr int Merge = 1005;
    static constexpr int Mine = 1006;
    static constexpr int MineDone = 1007;
    static constexpr int TileClick = 1008;
    static constexpr int TileMove = 1009;
    static constexpr int WitchAttack = 1010;
    static constexpr int WitchAttacked = 1011;
    static constexpr int WitchDead = 1012;
    static constexpr int AnimalUnlock = 1013;
    static constexpr int WitchShock = 1014;
    static constexpr int BuildXp = 1015;
    static constexpr int BuildLevelup = 1016;
    static constexpr int OpenBox = 1017;
    static constexpr int BubbleClick = 1018;
    static constexpr int BubbleCreate = 1019;
    static constexpr int FoodGet = 1020;
    static constexpr int Thunder = 1021;
    static constexpr int WitchCome = 1022;

    // Numbering starts again at 1000, so a new id has to be unique only among the UI_ names.
    static constexpr int UI_Click = 1000;
    static constexpr int UI_Gold = 1001;
    static constexpr int UI_Diamond = 1002;
    static constexpr int UI_LevelUp = 1003;
    static constexpr int UI_OrderCreate = 1004;
    static constexpr int UI_OrderDone = 1005;
    static constexpr int UI_Tab = 1006;
    static constexpr int UI_TaskDone = 1007;
    static constexpr int UI_GetReward = 1008;
    static constexpr int UI_Close = 1009;
    static constexpr int UI_Firework = 1010;
    static constexpr int UI_AnimalUnlock = 1011;
    static constexpr int UI_StarUp = 1012;
    static constexpr int UI_LuckySpin = 1013;
    static constexpr int UI_LuckyReward = 1014;
};

}  // namespace Mossvale
