// Gold and diamond pieces: a tap pays the level's amount into the wallet
// with a flight to the counter, and the piece goes.
#include "KindsFixture.h"
#include "board/pieces/MoneyBoxEntity.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "store/GoldEffectArgs.h"

namespace KindsTest {
namespace {

using Mossvale::UserInfo;

// One of the two amounts is zero in each case: the test picks the expected effect type by whether
// gold is set, and takes their sum as the number that flies.
struct PayCase {
    int id;
    int gold;
    int diamonds;
};

class MoneyBoxTest : public KindsFixture, public ::testing::WithParamInterface<PayCase> {};

TEST_P(MoneyBoxTest, ATapPaysTheLevelsAmountAndThePieceGoes) {
    const PayCase& pay = GetParam();
    // Both balances start above zero, so a payment that replaced the balance would fail: 27 gold
    // must give 32, not 27. The other currency must stay as it was.
    UserInfo::CurUser().Gold = 5;
    UserInfo::CurUser().Diamond = 2;
    Saved(pay.id, 25, 9);
    Build();
    auto* piece = At<Mossvale::MoneyBoxEntity>(25, 9);
    ASSERT_NE(piece, nullptr) << "currency pieces are shown as their own kind";
    // Kept before the tap, because the piece is gone once the flight can be compared with it.
    const Engine::Vec3 from = piece->GetTransform().Position();

    piece->Click();
    Frames(2);

    EXPECT_EQ(UserInfo::CurUser().Gold, 5 + pay.gold);
    EXPECT_EQ(UserInfo::CurUser().Diamond, 2 + pay.diamonds);
    EXPECT_EQ(board->TileByRC(25, 9)->Box, nullptr);
    EXPECT_TRUE(board->BoxDatas().empty());
    EXPECT_EQ(sounds.Count(Mossvale::SoundID::TileClick), 1);
    using Reports = std::vector<std::pair<int, int>>;
    // The currency that was not paid must have no report at all, not one with a zero amount.
    EXPECT_EQ(analytics.gold, (pay.gold ? Reports{{1, pay.gold}} : Reports{}));
    EXPECT_EQ(analytics.diamonds, (pay.diamonds ? Reports{{1, pay.diamonds}} : Reports{}));

    ASSERT_EQ(forms.Opened(static_cast<int>(Mossvale::UIFormId::GoldEffectForm)), 1);
    auto flight = std::any_cast<std::shared_ptr<Mossvale::GoldEffectArgs>>(forms.forms.back().second);
    EXPECT_EQ(flight->EffectType, pay.gold ? Mossvale::EffectType::Gold : Mossvale::EffectType::Diamond);
    EXPECT_EQ(flight->Num, pay.gold + pay.diamonds);
    EXPECT_TRUE(flight->isWorld);
    EXPECT_EQ(flight->Position, from);
}

// The amounts triple with each level: level 1 pays 1, level 3 pays 9, level 4 pays 27 and level 7
// pays 729.
INSTANTIATE_TEST_SUITE_P(Levels, MoneyBoxTest,
                         ::testing::Values(PayCase{22001, 1, 0}, PayCase{22004, 27, 0}, PayCase{22007, 729, 0},
                                           PayCase{21001, 0, 1}, PayCase{21003, 0, 9}, PayCase{21007, 0, 729}));

class MoneyBoxEdgeTest : public KindsFixture {};

TEST_F(MoneyBoxEdgeTest, AGreyPieceIgnoresTapsAndOneOnASpecialLandOpensTheLandForm) {
    UserInfo::CurUser().Gold = 0;
    Saved(22003, 25, 9, -1);
    Saved(22003, LandRow, LandCol, -1);
    Build();
    ASSERT_NE(At(25, 9), nullptr);
    ASSERT_NE(At(LandRow, LandCol), nullptr);

    At(25, 9)->Click();
    // Checked between the two taps, so the single form counted below can only come from the piece
    // on the special land.
    EXPECT_TRUE(forms.forms.empty());
    At(LandRow, LandCol)->Click();
    Frames(2);

    EXPECT_EQ(UserInfo::CurUser().Gold, 0);
    EXPECT_NE(At(25, 9), nullptr);
    EXPECT_NE(At(LandRow, LandCol), nullptr);
    EXPECT_TRUE(sounds.played.empty());
    ASSERT_EQ(forms.forms.size(), 1u);
    EXPECT_EQ(forms.forms[0].first, Mossvale::BoxEntity::LandFormId);
    EXPECT_EQ(std::any_cast<int>(forms.forms[0].second), 0);
}

// Amount takes the series and the level, the two parts of an id such as 22004, and needs no board.
// Level 0 and level 8 lie just outside the seven that pay, and series 20 is not a currency.
TEST(MoneyBoxAmount, OnlyGoldAndDiamondSeriesWithinTheirTablePay) {
    EXPECT_EQ(Mossvale::MoneyBoxEntity::Amount(22, 0), 0);
    EXPECT_EQ(Mossvale::MoneyBoxEntity::Amount(22, 8), 0);
    EXPECT_EQ(Mossvale::MoneyBoxEntity::Amount(21, 8), 0);
    EXPECT_EQ(Mossvale::MoneyBoxEntity::Amount(20, 1), 0);
}

}  // namespace
}  // namespace KindsTest
