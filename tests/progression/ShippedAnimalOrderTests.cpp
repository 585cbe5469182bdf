// The shipped game, played through touches: a returning player merges the
// second island's keys, frees its animal with the top key, feeds it from the
// food stock through the order form, collects the reward, starts the next
// order and finds it still eating after a restart.
#include <optional>

#include "board/panels/InfoPanel.h"
#include "board/pieces/SealCageEntity.h"
#include "frame/kits/CountDown.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserData.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/DROrder.h"
#include "progression/AnimalOrdersFixture.h"
#include "progression/orders/Order.h"
#include "frame/startup/Mossvale.h"

namespace {

constexpr const char* OrderButtons = "\"UI Form Instances/UI Group - Default/OrderForm/Panel/Bg/OrderView/RewardBg/";

using ShippedAnimalOrders = AnimalOrdersFixture;

int Stock(int food) {
    for (const auto& f : Mossvale::UserInfo::CurFoodInfo().Foods) {
        if (f.Id == food) return f.Num;
    }
    return 0;
}

// The saved record of that animal's order, as the settings file on disk holds it.
std::optional<Mossvale::OrderAttr> OnDisk(const std::filesystem::path& folder, int animal) {
    Mossvale::TovSettingHelper disk(folder);
    if (!disk.Load()) return std::nullopt;
    const auto info = disk.GetObject<Mossvale::OrderInfo>(Mossvale::SaveKeys::OrderInfo);
    if (!info) return std::nullopt;
    for (const auto& attr : info->Orders) {
        if (attr.AnimalId == animal) return attr;
    }
    return std::nullopt;
}

TEST_F(ShippedAnimalOrders, FreedByItsKeyTheSecondAnimalIsFedRewardsThePlayerAndKeepsEatingAcrossARestart) {
    for (auto [row, col] : {std::pair{48, 6}, {47, 6}, {49, 5}}) pieces.push_back({row, col, 2503, 0, 0, 0});
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    Mossvale::AnimalBoxEntity* animal = Animal(SecondAnimal);
    ASSERT_NE(animal, nullptr);
    EXPECT_EQ(animal->Data()->LeftCut(), 1);
    EXPECT_NE(animal->Cage(), nullptr);
    EXPECT_EQ(Orders().GetOrder(SecondAnimal), nullptr);
    Look(SecondRow, SecondCol);

    // Three keys of the third level merge into the island's top key.
    ASSERT_TRUE(Script("drag tile 47 6 to tile 48 6\nwait 1.5\nexpect tile-box 48 6 == 2504"));
    // The top key flies to the animal and frees it; every key of the island goes.
    ASSERT_TRUE(Script(TapTile(48, 6) + "wait 1"));
    EXPECT_EQ(animal->Data()->LeftCut(), 0);
    EXPECT_EQ(animal->Cage(), nullptr);
    EXPECT_EQ(KeysOf(2), 0);
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().UnlockAnim, 2);
    Mossvale::Order* order = Orders().GetOrder(SecondAnimal);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->State(), Mossvale::OrderState::ReCreate);
    const auto held = OnDisk(root / "save", SecondAnimal);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Time, Mossvale::Order::HeldBack);

    // Ten seconds later it asks for its first food.
    ASSERT_TRUE(Script("wait 10.2"));
    ASSERT_EQ(order->State(), Mossvale::OrderState::CanStart);
    ASSERT_NE(animal->GetInfoPanel(), nullptr);
    EXPECT_EQ(animal->GetInfoPanel()->ImageShown(), "UI_pic_Food_2");

    // Its order form, started with foods from the stock.
    ASSERT_TRUE(Script(TapTile(SecondRow, SecondCol) + "wait 0.5\nexpect form-open 109"));
    const std::vector<Mossvale::OrderNum> needs = order->Foods();
    std::vector<int> before;
    for (const auto& need : needs) before.push_back(Stock(need.FoodId));
    ASSERT_TRUE(Script(std::string("tap ui ") + OrderButtons + "ButtonStart\"\nwait 1"));
    ASSERT_EQ(order->State(), Mossvale::OrderState::Doing);
    for (size_t i = 0; i < needs.size(); ++i) EXPECT_EQ(Stock(needs[i].FoodId), before[i] - needs[i].Num) << needs[i].FoodId;
    EXPECT_EQ(animal->GetInfoPanel()->ImageShown(), "UI_state_hourglass");

    // It eats for the order's time; then the form offers the reward.
    const int eat = order->Table()->Time();
    Idle(eat + 1);
    ASSERT_EQ(order->State(), Mossvale::OrderState::Done);
    const int exp = Mossvale::UserInfo::CurUser().Exp;
    const int rewardRow = order->OrderId();
    int rewardPieces = 0;
    for (const auto& reward : order->Rewards()) rewardPieces += reward.Num;
    const size_t piecesBefore = Board().BoxDatas().size();
    ASSERT_TRUE(Script(std::string("tap ui ") + OrderButtons + "ButtonGet\"\nwait 1\nexpect form-open 109 == false"));
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Exp, exp + (rewardRow % 1000) * 5);
    EXPECT_EQ(Board().BoxDatas().size(), piecesBefore + static_cast<size_t>(rewardPieces));
    EXPECT_EQ(order->State(), Mossvale::OrderState::ReCreate);

    // The next order, started and then the game closed while the animal eats.
    ASSERT_TRUE(Script("wait 10.2"));
    ASSERT_EQ(order->State(), Mossvale::OrderState::CanStart);
    ASSERT_TRUE(Script(TapTile(SecondRow, SecondCol) + "wait 0.5\n" + "tap ui " + OrderButtons + "ButtonStart\"\nwait 1"));
    ASSERT_EQ(order->State(), Mossvale::OrderState::Doing);
    const int next = order->Table()->Time();
    ASSERT_NO_FATAL_FAILURE(Restart(StartClockMs + 5000));

    Mossvale::Order* restored = Orders().GetOrder(SecondAnimal);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->State(), Mossvale::OrderState::Doing);
    ASSERT_NE(restored->CurCount(), nullptr);
    EXPECT_NEAR(restored->CurCount()->LeftTime(), next - 5, 1);
    Mossvale::AnimalBoxEntity* again = Animal(SecondAnimal);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Data()->LeftCut(), 0);
    EXPECT_EQ(again->Cage(), nullptr);
    EXPECT_EQ(KeysOf(2), 0);
}

}  // namespace
