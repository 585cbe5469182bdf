/*
 * Holds the two reward tables that are built at run time and puts together sprite keys and asset
 * paths. Pair packs two rewards into one rectangle, and both tables are made of such pairs. Each
 * table is created on its first request and then shared by reference. The path functions join a
 * fixed folder, a name or number and an extension from AssetUtility, without checking that the
 * asset exists.
 */
#include "frame/tables/GameConstant.h"

#include "tov/data/AssetUtility.h"

namespace Mossvale {

namespace {
// Pair(Diamonds, 568, Energy, 1088) gives x 2, y 568, width 3 and height 1088. Floats hold whole
// numbers exactly up to 16777216, so these ids and counts survive the conversion.
constexpr Engine::Rect Pair(int kind1, int count1, int kind2, int count2) {
    return {float(kind1), float(count1), float(kind2), float(count2)};
}
// These must agree with the positions in RewardImage, where index 1 is gold, 2 is diamonds and 3
// is power.
constexpr int Diamonds = 2;
constexpr int Gold = 1;
constexpr int Energy = 3;
}  // namespace

// The keys rise but have gaps, so search by key rather than index: key 5 is the second entry.
const std::vector<std::pair<int, Engine::Rect>>& GameConstant::LevelGiftReward() {
    static const std::vector<std::pair<int, Engine::Rect>> table = {
        {0, Pair(Diamonds, 568, Energy, 1088)},  {5, Pair(Energy, 268, 20002, 1)},
        {8, Pair(Diamonds, 168, 20003, 1)},      {11, Pair(Energy, 368, 20002, 1)},
        {13, Pair(Diamonds, 268, 20003, 1)},     {16, Pair(Energy, 288, 20002, 1)},
        {18, Pair(Diamonds, 168, 20003, 1)},     {21, Pair(Energy, 368, 20002, 1)},
        {23, Pair(Diamonds, 268, 20003, 1)},     {26, Pair(Energy, 288, 20002, 1)},
        {28, Pair(Diamonds, 168, 20003, 1)},     {31, Pair(Energy, 368, 20002, 1)},
        {33, Pair(Diamonds, 268, 20003, 1)},     {35, Pair(Energy, 368, 20002, 1)},
        {37, Pair(Diamonds, 168, 20003, 1)},     {39, Pair(Energy, 368, 20002, 1)},
        {41, Pair(Diamonds, 268, 20003, 1)},     {43, Pair(Energy, 368, 20002, 1)},
        {45, Pair(Diamonds, 568, Energy, 1088)},
    };
    return table;
}

const std::array<Engine::Rect, 10>& GameConstant::TwoGifts() {
    static const std::array<Engine::Rect, 10> table = {
        Pair(20002, 1, Gold, 20),     Pair(20002, 1, Diamonds, 9),   Pair(20003, 1, Energy, 128),
        Pair(20002, 1, Gold, 40),     Pair(20002, 1, 23002, 1),      Pair(20002, 1, 23003, 1),
        Pair(Diamonds, 328, Energy, 188), Pair(20003, 1, Diamonds, 18), Pair(20003, 1, 23004, 1),
        Pair(20004, 1, 23004, 1),
    };
    return table;
}

// For "Elk" this gives "UI_pic_Elk", and PicHeadName gives "UI_pic_Elk_Head".
std::string GameConstant::PicName(std::string_view name) { return "UI_pic_" + std::string(name); }
std::string GameConstant::PicHeadName(std::string_view name) { return "UI_pic_" + std::string(name) + "_Head"; }

using TovFramework::AssetUtility;

std::string GameConstant::GetLevelAsset() {
    return "Assets/GameMain/Level/Tile" + std::string(AssetUtility::DataAssetExtension);
}
// The number is added without padding, so index 2 ends in "ActivityTile2" before the extension.
std::string GameConstant::GetActivityAsset(int index) {
    return "Assets/GameMain/Level/ActivityTile" + std::to_string(index) + std::string(AssetUtility::DataAssetExtension);
}
std::string GameConstant::GetExploreAsset(int index) {
    return "Assets/GameMain/Level/Level_" + std::to_string(index) + std::string(AssetUtility::DataAssetExtension);
}
std::string GameConstant::GetColliderAsset() {
    return "Assets/GameMain/Level/BoxCollider" + std::string(AssetUtility::DataAssetExtension);
}
std::string GameConstant::GetActivityColliderAsset() {
    return "Assets/GameMain/Level/ActivityBoxCollider" + std::string(AssetUtility::DataAssetExtension);
}
std::string GameConstant::GetExploreColliderAsset() {
    return "Assets/GameMain/Level/LevelCollider" + std::string(AssetUtility::DataAssetExtension);
}
// Animals and prefabs take the template extension, unlike the level and collider assets above.
std::string GameConstant::GetAnimalData(int id) {
    return "Assets/GameMain/Animal/" + std::to_string(id) + std::string(AssetUtility::TemplateExtension);
}
std::string GameConstant::GetPrefabs(std::string_view name) {
    return "Assets/GameMain/Prefabs/" + std::string(name) + std::string(AssetUtility::TemplateExtension);
}

}  // namespace Mossvale
