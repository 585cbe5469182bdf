/*
 * Resolves the template's fixed paths into the pointers that the counters, gates and buttons work
 * with. Bind sends its lookups through a small finder, which returns null for a miss and records
 * the path, so one absent part does not stop the rest. Several path tables are read by index
 * elsewhere, so their order is part of the contract. Bind also saves the icons' normal materials,
 * so it has to run before any lock look is applied.
 */
#include "progression/mainscreen/MainFormParts.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/mainscreen/MainScreenViews.h"
#include "progression/tasks/TaskViewController.h"

namespace Mossvale {

namespace {

// The order must match TopEnergy, TopWork and TopLevel: entry 0 is the energy bar, 3 the worker
// bar and 5 the level bar. The two side columns come last and are hidden and shown along with the
// bars.
constexpr std::string_view TopPaths[] = {"Top/EnergyBar", "Top/GoldBar", "Top/DiamondBar", "Top/WorkBar",
                                         "Top/SettingBtn", "Top/LevelBar", "LeftSide", "RightSide"};
// By reward kind: gold, diamonds, energy, experience, liveness, candy, gingerbread, food.
constexpr std::string_view EffectPaths[] = {"",
                                            "Top/GoldBar/GoldIcon",
                                            "Top/DiamondBar/DiamondIcon",
                                            "Top/EnergyBar/EnergyIcon",
                                            "Top/LevelBar/Star",
                                            "Bottom/DailyBtn",
                                            "RightSide/SugerBtn",
                                            "RightSide/SugerBtn",
                                            "Bottom/OrderBtn"};
// The position in this table is the tip's number: entry 5 is the sign button's dot, entry 7 the
// lucky button's. A new path therefore goes at the end, with TipCount raised to match, or the
// later dots change their numbers.
constexpr std::string_view TipPaths[MainFormParts::TipCount] = {
    "Bottom/DailyBtn/TipRoot/Tip", "Bottom/OrderBtn/Tip",      "Bottom/ObjectBtn/TipRoot/Tip",
    "Bottom/ShopBtn/TipRoot/Tip",  "Top/EnergyBar/Tip",        "LeftSide/SignBtn/Tip",
    "Bottom/RewardBtn/TipRoot/Tip", "RightSide/LuckyBtn/Tip",  "RightSide/SubBtn/Tip",
    "Top/SettingBtn/Tip",          "Tips/Tip10",               "Tips/Tip11",
    "RightSide/LevelGiftBtn/Tip",  "RightSide/TwoGiftBtn/Tip"};
// The locked features in their order: collection, shop, daily tasks, badges.
constexpr std::string_view LockPaths[MainFormParts::LockCount] = {"Bottom/ObjectBtn", "Bottom/ShopBtn",
                                                                  "Bottom/DailyBtn", "Bottom/RewardBtn"};

// Looks paths up under one root and notes the misses. It holds both arguments by reference, so it
// must not outlive the Bind call that makes it.
class Finder {
public:
    Finder(Engine::GameObject& root, std::vector<std::string>& missing) : root(root), missing(missing) {}

    Engine::GameObject* Object(std::string_view path) {
        Engine::GameObject* found = root.Find(path);
        if (!found) missing.emplace_back(path);
        return found;
    }
    // Goes through Object, so a miss is recorded there, and null is returned rather than the
    // transform of nothing.
    Engine::Transform* Place(std::string_view path) {
        Engine::GameObject* found = Object(path);
        return found ? &found->GetTransform() : nullptr;
    }
    // Tells two misses apart: an absent object is recorded by Object under its plain path, while
    // an object without the wanted component gets the suffix. Either way there is one entry per
    // failed lookup, and the result is null.
    template <class T>
    T* Part(std::string_view path) {
        Engine::GameObject* found = Object(path);
        T* part = found ? found->GetComponent<T>() : nullptr;
        if (found && !part) missing.emplace_back(std::string(path) + " (its component)");
        return part;
    }

private:
    Engine::GameObject& root;
    std::vector<std::string>& missing;
};

}  // namespace

void MainFormParts::Bind(Engine::GameObject& root, std::vector<std::string>& missing) {
    Finder find(root, missing);
    // The lists are emptied before they are filled, so that binding again does not append a second
    // set and shift the indexes. The list of missing names is not emptied here; it only grows.
    TopObject.clear();
    for (std::string_view path : TopPaths) TopObject.push_back(find.Object(path));
    BottomObject = find.Object("Bottom");
    EffectPositions.clear();
    // An empty path takes a null slot and is not reported as missing, which keeps the later
    // entries at their reward kind's index. Misses also push null, so readers have to check the
    // entry.
    for (std::string_view path : EffectPaths) EffectPositions.push_back(path.empty() ? nullptr : find.Place(path));

    GoldText = find.Part<Engine::Text>("Top/GoldBar/GoldText");
    DiamondText = find.Part<Engine::Text>("Top/DiamondBar/DiamondText");
    LevelText = find.Part<Engine::Text>("Top/LevelBar/Star/LevelText");
    LevelImage = find.Part<Engine::Image>("Top/LevelBar/ExpBg/LevelImage");
    EnergyText = find.Part<Engine::Text>("Top/EnergyBar/EnergyText");
    WorkText = find.Part<Engine::Text>("Top/WorkBar/Count/WorkText");
    EnergyCountText = find.Part<Engine::Text>("Top/EnergyBar/EnergyCountText");
    WorkAddIcon = find.Object("Top/WorkBar/WorkAddIcon");

    SignBtnObj = find.Object("LeftSide/SignBtn");
    for (int i = 0; i < TipCount; ++i) TipObjects[static_cast<size_t>(i)] = find.Object(TipPaths[i]);

    OrderBtn = find.Place("Bottom/OrderBtn");
    ShopBtn = find.Place("Bottom/ShopBtn");
    AddEnergyBtn = find.Place("Top/EnergyBar");
    ObjectBtn = find.Place("Bottom/ObjectBtn");
    DailyBtn = find.Place("Bottom/DailyBtn");
    RewardBtn = find.Place("Bottom/RewardBtn");

    LuckyBtn = find.Object("RightSide/LuckyBtn");
    // The icon is bound apart from its button so that the swing turns only the picture and leaves
    // the button itself still.
    LuckyBtnImage = find.Place("RightSide/LuckyBtn/Icon");
    SubBtn = find.Object("RightSide/SubBtn");
    SubBtnImage = find.Place("RightSide/SubBtn/Icon");
    RemoveAdBtn = find.Object("RightSide/RemoveAdBtn");
    RemoveAdBtnImage = find.Place("RightSide/RemoveAdBtn/Icon");

    MainTaskView = find.Part<TaskViewController>("TaskColumn");
    GiftBtnObj = find.Part<GiftBtnView>("RightSide/GiftBtn");
    ActivityBtnObj = find.Part<ActivityBtnView>("LeftSide/ActivityBtn");
    SugerBtnObj = find.Part<SugerBtnView>("RightSide/SugerBtn");
    SugerGiftObj = find.Part<SugerGiftView>("RightSide/SugerGiftBtn");
    EventBtnObj = find.Part<EventBtnView>("RightSide/EventBtn");

    // One index ties together the icon, background, dot root and saved materials of a feature; the
    // gates use the same index for its opening level.
    for (int i = 0; i < LockCount; ++i) {
        const std::string button(LockPaths[i]);
        const auto at = static_cast<size_t>(i);
        LockItems[at] = find.Part<Engine::Image>(button + "/Icon");
        LockBgs[at] = find.Part<Engine::Image>(button + "/Bg");
        // This is the parent of the button's red dot, so hiding it hides the dot whatever state
        // the dot itself is in.
        LockTips[at] = find.Object(button + "/TipRoot");
        // Saved while the icon still has its template look. Binding after a lock look was applied
        // would store the grey material as the normal one, and unlocking would then change
        // nothing. When the image is missing, the material keeps its default and is not applied.
        if (LockItems[at]) ItemMats[at] = LockItems[at]->GetMaterial();
        if (LockBgs[at]) BgMats[at] = LockBgs[at]->GetMaterial();
    }
    // The "+" signs on the gold and diamond bars follow the shop's lock, not one of their own.
    LockShops = {find.Object("Top/GoldBar/Plus"), find.Object("Top/DiamondBar/Plus")};

    BottomImageBg = {find.Part<Engine::Image>("Bottom/BottomBg")};
    SubLeaveDay = find.Part<Engine::Text>("RightSide/SubBtn/SubLeaveDay");
    ShovelBtnObj = find.Object("LeftSide/ShovelBtn");
    ShovelImage = find.Place("LeftSide/ShovelBtn/Icon");
    RankBtnObj = find.Object("RightSide/RankBtn");
    AddLevelObj = find.Object("RightSide/AddLevelBtn");
    WeekBtnObj = find.Object("RightSide/WeekBtn");
    LevelGiftObj = find.Object("RightSide/LevelGiftBtn");
    ExploreBtnObj = find.Object("LeftSide/ExploreBtn");
    TwoGiftObj = find.Object("RightSide/TwoGiftBtn");
    BtnNameTexts.clear();
    // Captions of the four lockable buttons, with the order button's added after them, since that
    // one has no lock entry.
    for (std::string_view path : LockPaths) BtnNameTexts.push_back(find.Object(std::string(path) + "/Name"));
    BtnNameTexts.push_back(find.Object("Bottom/OrderBtn/Name"));
}

}  // namespace Mossvale
