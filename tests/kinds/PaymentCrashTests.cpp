// A game killed right after a piece paid out (a sale, a coin, a food): at the
// next start the wallet and the board agree, so nothing is paid twice and
// nothing paid for is lost.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "KindsFixture.h"
#include "board/pieces/FoodBoxEntity.h"
#include "board/pieces/MoneyBoxEntity.h"
#include "board/pieces/PieceSale.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserData.h"

namespace KindsTest {
namespace {

using Mossvale::UserInfo;

struct PayCase {
    const char* name;
    int id;
    std::function<void(Mossvale::BoxEntity& piece, Mossvale::MapManager& board)> pay;
    int gold;  // paid into the wallet
    int food;  // put into the food stock
};

void PrintTo(const PayCase& c, std::ostream* os) { *os << c.name; }

class PaymentCrashTest : public KindsFixture, public ::testing::WithParamInterface<PayCase> {
protected:
    // What a start finds on disk: the gold, the food of the case's piece and
    // whether that piece still stands on the board.
    struct Found {
        int gold = 0;
        int food = 0;
        bool piece = false;
    };
    Found AtStart(int id) const {
        TovFramework::SettingComponent disk(std::make_unique<Mossvale::TovSettingHelper>(root / "settings"));
        disk.Load();
        Found found;
        if (auto user = disk.GetObject<Mossvale::UserData>(Mossvale::SaveKeys::User)) found.gold = user->Gold;
        if (auto foods = disk.GetObject<Mossvale::FoodInfo>(Mossvale::SaveKeys::FoodInfo)) {
            for (const auto& f : foods->Foods) found.food += f.Id == id ? f.Num : 0;
        }
        if (auto boxes = disk.GetObject<Mossvale::BoxInfo>(Mossvale::SaveKeys::BoxInfo)) {
            found.piece = std::any_of(boxes->Boxs.begin(), boxes->Boxs.end(), [id](const auto& b) { return b.BoxId == id; });
        }
        return found;
    }
};

TEST_P(PaymentCrashTest, AKillRightAfterThePaymentLeavesWalletAndBoardAgreeing) {
    const PayCase& c = GetParam();
    UserInfo::CurUser().Gold = 110;
    UserInfo::CurFoodInfo().Foods.clear();
    Saved(c.id, 25, 9);
    Build();
    Mossvale::BoxEntity* piece = At(25, 9);
    ASSERT_NE(piece, nullptr);
    UserInfo::SaveUser();  // the game as it stands before the tap
    board->SaveBoxInfo();
    ASSERT_EQ(AtStart(c.id).piece, true);

    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        c.pay(*piece, *board);
        char paid = 1;
        (void)!::write(done[1], &paid, 1);
        for (;;) ::pause();  // killed here, before any later save
    }
    char paid = 0;
    ASSERT_EQ(::read(done[0], &paid, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(done[0]);
    ::close(done[1]);
    ASSERT_TRUE(WIFSIGNALED(status));

    const Found found = AtStart(c.id);
    EXPECT_EQ(found.gold, 110 + c.gold);
    EXPECT_EQ(found.food, c.food);
    EXPECT_FALSE(found.piece) << "the piece that paid is back on the board";
}

INSTANTIATE_TEST_SUITE_P(
    Payments, PaymentCrashTest,
    ::testing::Values(
        PayCase{"Sale", 24001, [](Mossvale::BoxEntity& p, Mossvale::MapManager& b) { Mossvale::PieceSale::Sell(p, b); },
                5, 0},
        PayCase{"Coin", 22001, [](Mossvale::BoxEntity& p, Mossvale::MapManager&) { p.Click(); }, 1, 0},
        PayCase{"Food", 1601, [](Mossvale::BoxEntity& p, Mossvale::MapManager&) { p.Click(); }, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace KindsTest
