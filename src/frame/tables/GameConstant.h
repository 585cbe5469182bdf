// The game's balance numbers, reward tables, sprite and text keys, store
// product names, asset paths and asset priorities. Fixed for the whole run,
// except ChannelType, which the preload replaces with the gateway's answer.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace Mossvale {

// Everything here is static, so the class is used without an object. Most values are compile-time
// constants; the two reward tables and the names and paths come from functions in the source file.
// The arrays are plain std::array, whose operator[] does not check bounds, so callers must apply
// the index rule noted at each one and stay within its length.
class GameConstant {
public:
    static constexpr int MaxLevel = 50;
    static constexpr int MaxPlantTime = 3;
    static constexpr int MaxWorkNum = 2;
    static constexpr int MaxEnergy = 80;
    // Equal to the length of AnimalNames; change both together when an animal is added.
    static constexpr int AnimalNum = 11;
    static constexpr int FreeEnergyNum = 3;
    static constexpr int FoodBuyDiamond = 3;
    static constexpr int FoodBuyGold = 15;
    static constexpr int AdsTimeMin = 30;
    static constexpr int AdsTimeMax = 1800;
    static constexpr int MaxDropNum = 8;
    static constexpr int EnergyTime = 180;
    // The one value here that can change, so read it when needed rather than keeping a copy: one
    // taken before the preload's answer would still say "guest".
    static inline std::string ChannelType = "guest";
    static constexpr int UnlockExploreLevel = 11;
    static constexpr int UnlockLevelGift = 8;
    static constexpr float ActivityXY = 100.0f;
    static constexpr float TileW = 1.9f;
    static constexpr float TileH = 1.1f;
    // Half of TileW, as HalfTH is half of TileH. They are written as separate numbers, so changing
    // a tile size means changing its half by hand.
    static constexpr float HalfTW = 0.95f;
    static constexpr float HalfTH = 0.55f;
    static constexpr std::string_view ProcedurePreload = "ProcedurePreload";
    static constexpr std::string_view ProcedurePreScene = "ProcedurePreScene";
    static constexpr std::string_view ProcedureNextScene = "ProcedureNextScene";

    // These strings identify products to the store, so an edit here names a different product
    // rather than renaming one.
    static constexpr std::string_view ProductRemoveAd = "quill_remove_ad";
    static constexpr std::string_view ProductNewGift = "quill_novice_gift";
    static constexpr std::string_view ProductEnergyGift = "quill_energy_pack";
    static constexpr std::string_view ProductWeek = "quill_weekly_vip";
    static constexpr std::string_view ProductMonth = "quill_monthly_vip";
    static constexpr std::string_view ProductYear = "quill_yearly_vip";
    static constexpr std::string_view ProductWeekGift = "quill_week_gift";
    static constexpr std::string_view ProductAddLevel = "quill_add_level";
    static constexpr std::string_view ProductLevelGift = "quill_level_gift";
    static constexpr std::string_view ProductExploreGift = "quill_explore_gift";
    static constexpr std::string_view ProductLuckyOne = "quill_lucky_one";
    static constexpr std::string_view ProductLuckyTwo = "quill_lucky_two";
    static constexpr std::string_view ProductAddWork = "quill_one_work";

    // Load priorities of the entity kinds.
    struct AssetPriority {
        // Box and Level share one priority, Tile has the largest number and Drop the smallest. All
        // are below the 100 that DataTableExtension gives to table loads.
        static constexpr int Box = 50;
        static constexpr int Level = 50;
        static constexpr int Cloud = 30;
        static constexpr int Witch = 20;
        static constexpr int Drop = 10;
        static constexpr int Effect = 15;
        static constexpr int Tile = 60;
    };
    struct Id {
        static constexpr int TreasureBox = 20000;
    };

    // Indexed by level - 1 unless noted.
    static constexpr std::array<int, 2> specialLockTile = {90, 91};
    // Each level is worth three of the one before, so level 4 reads index 3 and gives 27.
    static constexpr std::array<int, 7> DiamondLevelNum = {1, 3, 9, 27, 81, 243, 729};
    // The same seven values as for diamonds, kept apart so that either can be changed alone.
    static constexpr std::array<int, 7> GoldLevelNum = {1, 3, 9, 27, 81, 243, 729};
    // Starts at 3 rather than 1 and has only five levels: level 1 gives 3 and level 5 gives 243,
    // so a level valid for gold may be past the end here.
    static constexpr std::array<int, 5> EnergyLevelNum = {3, 9, 27, 81, 243};
    // By island - 1.
    static constexpr std::array<int, 12> KeyMaxLevel = {2, 4, 5, 6, 7, 8, 8, 9, 9, 10, 10, 11};
    // Island 1 reads index 0 and gets 6, and island 12 reads index 11 and gets 13.
    static constexpr std::array<int, 12> BuildMaxLevel = {6, 7, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13};
    static constexpr std::array<int, 11> UnlockRewardEnergy = {25, 30, 35, 40, 40, 50, 50, 60, 60, 70, 70};
    static constexpr std::array<int, 11> UnlockAnimalRewardEnergy = {20, 25, 30, 35, 40, 50, 60, 70, 80, 80, 80};
    // Each value is three times the one before it.
    static constexpr std::array<int, 5> AttackDamage = {10, 30, 90, 270, 810};
    // By the level itself: no piece has level 0.
    static constexpr std::array<int, 13> BuildExp = {0, 1, 3, 9, 27, 81, 243, 729, 2187, 6561, 19683, 19683, 19683};
    static constexpr std::array<int, 5> DailyRewards = {20001, 22002, 20002, 21002, 20003};
    static constexpr std::array<int, 3> WeeklyRewards = {22004, 21004, 20004};
    // By cuts already made.
    static constexpr std::array<int, 15> CutEnergys = {3, 5, 7, 10, 13, 15, 18, 21, 25, 28, 30, 33, 36, 38, 40};
    // By cuts in total - 1.
    static constexpr std::array<int, 15> CutTimes = {0, 3, 10, 40, 60, 120, 180, 300, 600, 1200, 1800, 1800, 1800, 3600, 3600};
    static constexpr std::array<int, 11> BuildUnlockTime = {0, 0, 30, 60, 180, 360, 900, 1800, 3600, 7200, 14400};
    // These steps follow no fixed ratio, unlike the tripling tables, so the values cannot be
    // computed from one another and each is set by hand.
    static constexpr std::array<int, 13> MergeExp = {0, 4, 6, 8, 16, 30, 60, 100, 300, 1000, 2500, 6000, 10000};
    static constexpr std::array<int, 5> ActivityLevel = {0, 9, 15, 20, 25};
    // By animal index.
    static constexpr std::array<float, 12> AnimalInfoY = {0.0f, 1.5f, 1.0f, 1.3f, 1.3f, 1.5f, 1.3f, 1.3f, 1.3f, 1.3f, 1.3f, 1.3f};

    // Eleven names, while AnimalInfoY has twelve entries, so an index that fits that array may not
    // fit this one.
    static constexpr std::array<std::string_view, 11> AnimalNames = {
        "Alpaca", "Sloth", "Parrot", "Squirrel", "Ostrich", "Panda", "Penguin", "Elk", "Dinosaur", "Butterfly", "Unicorn"};
    // By RewardType.
    static constexpr std::array<std::string_view, 7> RewardImage = {
        "", "UI_icon_gold", "UI_icon_Diamonds", "UI_icon_power", "UI_icon_exp", "UI_icon_Xmas_Candy", "UI_icon_Xmas_gingersnap"};
    static constexpr std::array<std::string_view, 10> MainTaskDes = {
        "Make new bulidings", "Get magic props", "Get one crop", "Feeding animals", "Attack the witch",
        "Use wands",          "Open chests",     "Merge 5 objects", "Collect food", "Collect gold"};
    static constexpr std::array<std::string_view, 6> BadgeTaskDes = {
        "Merge objects", "Use wands", "Feeding animals", "Open chests", "Discover new items", "Defeat the witch"};
    // Six images in the same order as the six texts of BadgeTaskDes; insert or move entries in
    // both.
    static constexpr std::array<std::string_view, 6> BadgeImage = {
        "UI_icon_merge1", "UI_icon_mine", "UI_icon_order", "UI_Treasure", "UI_icon_archive", "UI_witch"};
    static constexpr std::array<std::string_view, 4> ActivityImageHead = {
        "FlyingDragon5_Head", "KionKing_Head", "3Bird_Head", "D4_Raccoon_Head"};
    // By DataTimeType (the season skin).
    static constexpr std::array<std::string_view, 3> UIHeadImage = {"UI_banner", "UI_banner_saint", "UI_banner_christmas"};
    // Shares its index with UIHeadImage and UIDropImage: 0 is the plain skin, 1 "saint" and 2
    // "christmas". A new season needs an entry in all three.
    static constexpr std::array<std::string_view, 3> UIBottomImage = {"UI_Bottom", "UI_Bottom_saint", "UI_Bottom_christmas"};
    static constexpr std::array<std::string_view, 3> UIDropImage = {"Dandelion", "Dandelion_Saint", "Dandelion_Christmas"};

    // A reward pair (first kind, first count, second kind, second count) in a
    // rectangle's x, y, width and height. A kind of 10 or less is a RewardType;
    // a larger kind is a board item id.
    static const std::vector<std::pair<int, Engine::Rect>>& LevelGiftReward();  // in insertion order
    static const std::array<Engine::Rect, 10>& TwoGifts();
    // Has as many entries as TwoGifts. Index 2 repeats the text of ProductLuckyOne and index 6
    // that of ProductLuckyTwo, so a renamed product must be changed in both places.
    static constexpr std::array<std::string_view, 10> TwoGiftProducts = {
        "", "", "quill_lucky_one", "", "", "", "quill_lucky_two", "", "", ""};

    static std::string PicName(std::string_view name);
    static std::string PicHeadName(std::string_view name);
    // The asset functions build a new string on each call and only name the asset; loading it is
    // up to the caller.
    static std::string GetLevelAsset();
    static std::string GetActivityAsset(int index);
    static std::string GetExploreAsset(int index);
    static std::string GetColliderAsset();
    static std::string GetActivityColliderAsset();
    static std::string GetExploreColliderAsset();
    // The id becomes the file name itself, so it must be the number of an existing animal asset.
    static std::string GetAnimalData(int id);
    static std::string GetPrefabs(std::string_view name);

    // Diamonds to finish a wait: 0 up to 30 s, then one per started minute past 30 s.
    static constexpr int TimeToDiamond(int seconds) { return seconds <= 30 ? 0 : (seconds - 30) / 60 + 1; }
};

}  // namespace Mossvale
