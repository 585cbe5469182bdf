// The first island's palace on the small board with the shipped Box and
// Castle tables: grey until built, built by its merge (and built again),
// fed for stars, its production offered at once or counted down by the
// time left when loaded, and collected in one write with the board.
#include "WorkersFixture.h"

#include <algorithm>

#include "board/panels/StarPanel.h"
#include "engine/core/Clock.h"
#include "board/pieces/EffectEntity.h"
#include "board/pieces/PalaceBoxEntity.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/kits/CountDown.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "store/GoldEffectArgs.h"

namespace WorkersTest {
namespace {

using Mossvale::BoxStatus;
using Mossvale::PalaceBoxEntity;
using Mossvale::UIFormId;
using Mossvale::UserInfo;

constexpr int Palace = 1701, Seedling = 1201;
constexpr int Row = 25, Col = 8;
// The palace's other three tiles.
const std::vector<std::pair<int, int>> PalaceTiles{{26, 9}, {24, 9}, {25, 9}};

class PalaceBoxTest : public WorkersFixture {
protected:
    // The palace saved so, alone on the board (a board built before is taken down first).
    PalaceBoxEntity* Saved(int leftCut, int maxCut = 0, std::int64_t bTime = 0, bool fill = false) {
        // Some tests call this in a loop. The old pieces are hidden and given a frame to go before
        // the next board is built.
        if (board) {
            entities->HideAllLoadedEntities();
            Frames(1);
        }
        // Without this the palace of an earlier round would still be in the save beside the new
        // one.
        UserInfo::CurBoxInfo().Boxs.clear();
        // SavedCuts takes maxCut before leftCut, the reverse of this helper. For a palace, leftCut
        // holds the stars plus one: 0 is grey, 1 built without stars, 4 three stars. maxCut holds
        // the experience towards the next star.
        SavedCuts(Palace, Row, Col, maxCut, leftCut, bTime);
        // Has to come before the board is built. The palace's other tiles are left out, so no
        // filler stands where the palace does.
        if (fill) FillBut(PalaceTiles);
        BuildWithCounts();
        return At<PalaceBoxEntity>(Row, Col);
    }
    // A finished building of `id` standing on (row, col).
    Mossvale::BoxEntity* House(int id, int row = 27, int col = 11) {
        // The piece is put on the live board, not in the save, and gets three frames to appear
        // before it is looked up.
        board->ShowBox(id, row, col, Mossvale::BoxData::ShowOnTile);
        Frames(3);
        return At(row, col);
    }
    // The material's name tells grey from coloured: BoxGray until built, Box afterwards.
    std::string Material(const PalaceBoxEntity& palace) const {
        return palace.GetGameObject().GetComponent<Engine::SpriteRenderer>()->GetMaterial().name;
    }
    // Reads the settings afresh on each call, so it shows what was really written and not what the
    // game holds in memory. It is empty when the file can't be loaded or holds no palace.
    std::optional<Mossvale::BoxAttr> OnDisk() const {
        Mossvale::TovSettingHelper disk(root / "settings");
        if (!disk.Load()) return std::nullopt;
        for (const auto& b : disk.GetObject<Mossvale::BoxInfo>(Mossvale::SaveKeys::BoxInfo).value_or(Mossvale::BoxInfo{}).Boxs) {
            if (b.BoxId == Palace) return b;
        }
        return std::nullopt;
    }
    int GoldFlights() const {
        int flights = 0;
        for (const auto& [id, args] : forms.forms) {
            // The pointer form of any_cast gives null for arguments of another type instead of
            // throwing, so forms opened with other arguments are passed over.
            const auto* flight = std::any_cast<std::shared_ptr<Mossvale::GoldEffectArgs>>(&args);
            // The condition adds 1 or 0. The null check stands before the dereference and must
            // stay there.
            flights += id == static_cast<int>(UIFormId::GoldEffectForm) && flight && (*flight)->EffectType == Mossvale::EffectType::Gold;
        }
        return flights;
    }
};

TEST_F(PalaceBoxTest, AGreyPalaceIsDrawnGreyAndATapShowsWhatBuildsIt) {
    PalaceBoxEntity* palace = Saved(0);
    ASSERT_NE(palace, nullptr) << "palaces are shown as their own kind";
    EXPECT_TRUE(palace->IsGray());
    EXPECT_EQ(Material(*palace), "BoxGray");
    for (auto [r, c] : PalaceTiles) EXPECT_EQ(At(r, c), palace) << "it stands on its 2 x 2 place";
    palace->Click();
    EXPECT_EQ(forms.Opened(static_cast<int>(UIFormId::PlaceLockForm)), 1);
    EXPECT_EQ(palace->Status(), BoxStatus::Normal);
}

TEST_F(PalaceBoxTest, LoadedWithTenSecondsLeftItOffersItsProductionWithElevenItCountsDown) {
    struct Case {
        int secondsLeft;
        BoxStatus status;
    };
    // 10 and 11 lie on either side of the limit; 0 stands for a save without a time.
    for (const Case& c : {Case{10, BoxStatus::ShowInfo}, Case{11, BoxStatus::CountDown}, Case{0, BoxStatus::ShowInfo}}) {
        SCOPED_TRACE(c.secondsLeft);
        // The extra half second keeps the whole seconds left at the intended number: 10 s is saved
        // as 10,500 ms, which still reads as 10. The zero case must stay a plain 0, since adding
        // it to the clock would make a real end time.
        PalaceBoxEntity* palace = Saved(1, 0, c.secondsLeft ? NowMs() + c.secondsLeft * 1000 + 500 : 0);
        ASSERT_NE(palace, nullptr);
        EXPECT_EQ(palace->Status(), c.status);
        // Compares two truths: a countdown exists exactly when the status says so.
        EXPECT_EQ(palace->PlaceCountDown() != nullptr, c.status == BoxStatus::CountDown);
        EXPECT_EQ(Material(*palace), "Box");
        ASSERT_NE(palace->GetStarPanel(), nullptr);
        EXPECT_FLOAT_EQ(palace->GetStarPanel()->Fill(0), 0);
    }
}

TEST_F(PalaceBoxTest, FedBelowTheNextStarItKeepsTheExperience) {
    PalaceBoxEntity* palace = Saved(1);
    Mossvale::BoxEntity* house = House(1303);
    ASSERT_NE(house, nullptr);
    // A level-3 house is worth 9 experience, three to the power of 2. The first star needs 60, so
    // the bar fills to 0.15.
    palace->EatBuild(*house);
    Frames(2);
    EXPECT_EQ(palace->CurXp(), 9);
    EXPECT_EQ(palace->Star(), 0);
    EXPECT_EQ(At(27, 11), nullptr);
    EXPECT_EQ(sounds.Count(Mossvale::SoundID::BuildXp), 1);
    EXPECT_EQ(forms.Opened(static_cast<int>(UIFormId::PlaceStarForm)), 0);
    EXPECT_NEAR(palace->Progress(), 9.0f / 60, 1e-6);
    EXPECT_NEAR(palace->GetStarPanel()->Fill(0), 9.0f / 60, 1e-6);
    ASSERT_TRUE(OnDisk());
    EXPECT_EQ(OnDisk()->MaxCut, 9) << "the feed is written with the building taken";
}

TEST_F(PalaceBoxTest, SurplusExperienceRaisesOneStarAndCarriesOver) {
    // Starts with far more experience than the first star's 60, to show that one feed doesn't
    // raise several stars. 300 + 81 - 60 leaves 321, about twice the 160 the second star asks for.
    PalaceBoxEntity* palace = Saved(1, 300);
    palace->EatBuild(*House(1305));  // 81 more: 381 against 60
    Frames(5);
    EXPECT_EQ(palace->Star(), 1) << "one star per feed";
    EXPECT_EQ(palace->CurXp(), 321);
    EXPECT_GT(palace->Progress(), 1.0f) << "above the next star's 160 until the next feed";
    EXPECT_EQ(palace->AttackAdd(), 20);
    // The palace was saved as built but never entered in UnlockBuild, so its own 20 doesn't reach
    // the board's total.
    EXPECT_EQ(board->GetAttackAdd(), 100) << "the bonus counts palaces on the built list only";
    EXPECT_EQ(sounds.Count(Mossvale::SoundID::BuildLevelup), 1);
    EXPECT_EQ(forms.Opened(static_cast<int>(UIFormId::PlaceStarForm)), 1);
    EXPECT_EQ(EffectsOn<Mossvale::EffectUpEntity>(*palace), 1);
    EXPECT_FLOAT_EQ(palace->GetStarPanel()->Fill(0), 1);
    EXPECT_FLOAT_EQ(palace->GetStarPanel()->Fill(1), 1) << "a fill above 1 shows full";
    // Two in the save is one star, as a built palace starts from 1.
    EXPECT_EQ(OnDisk()->LeftCut, 2);
    EXPECT_EQ(OnDisk()->MaxCut, 321);
}

TEST_F(PalaceBoxTest, AtThreeStarsEveryHouseFedPaysThreeToTheLevelLessOneInGold) {
    // A saved 4 is three stars, and 400 is the full bar at that stage.
    PalaceBoxEntity* palace = Saved(4, 400);
    const int gold = UserInfo::CurUser().Gold;
    palace->EatBuild(*House(1303));
    EXPECT_EQ(UserInfo::CurUser().Gold, gold + 9);
    EXPECT_EQ(GoldFlights(), 1);
    EXPECT_EQ(palace->CurXp(), 400) << "the bar stays full";
    EXPECT_EQ(palace->Star(), 3);
    EXPECT_FLOAT_EQ(palace->Progress(), 1);
    // The first house was taken off the board by its feed, so the second can stand on the same
    // default tile. At level 1 it pays three to the power of 0, which is 1, for 10 in all.
    palace->EatBuild(*House(1301));
    EXPECT_EQ(UserInfo::CurUser().Gold, gold + 10);
}

TEST_F(PalaceBoxTest, CollectingPaysSeedlingsGoldAndDiamondsAndStartsTheNextProduction) {
    for (int newPlayer : {0, 1}) {
        SCOPED_TRACE(newPlayer);
        // The flag is set before the palace is loaded and decides the diamonds: 2 for a new
        // player, otherwise 1.
        UserInfo::CurUser().NewPlayer = newPlayer;
        PalaceBoxEntity* palace = Saved(1);
        ASSERT_EQ(palace->Status(), BoxStatus::ShowInfo);
        const int gold = UserInfo::CurUser().Gold, diamonds = UserInfo::CurUser().Diamond;
        palace->Click();
        Frames(3);
        const auto ids = IdsOnBoard();
        // Saved clears the board on each round, so the two seedlings of the first round aren't
        // counted in the second.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), Seedling), 2);
        EXPECT_EQ(UserInfo::CurUser().Gold, gold + 20);
        EXPECT_EQ(UserInfo::CurUser().Diamond, diamonds + (newPlayer ? 2 : 1));
        EXPECT_EQ(palace->Status(), BoxStatus::CountDown);
        ASSERT_NE(palace->PlaceCountDown(), nullptr);
        EXPECT_EQ(palace->PlaceCountDown()->LeftTime(), 1800);
        EXPECT_EQ(palace->GetInfoPanel(), nullptr);
        ASSERT_TRUE(OnDisk());
        // The exact match relies on the wall clock standing still between the tap and this line;
        // frames alone don't move it.
        EXPECT_EQ(OnDisk()->BTime, NowMs() + 1800 * 1000) << "the next wait is written with the pay";
        EXPECT_TRUE(analytics.gold.back() == std::make_pair(2, 20));
        // A tap while it produces opens the palace form.
        palace->Click();
        // The record of opened forms runs on through both rounds, so the count is 1 after the
        // first and 2 after the second.
        EXPECT_EQ(forms.Opened(static_cast<int>(UIFormId::PlaceForm)), newPlayer + 1);
    }
}

TEST_F(PalaceBoxTest, WithNoRoomForTheSeedlingsNothingIsPaidAndTheOfferStays) {
    // With every other tile filled there is no place for the two seedlings. Gold and diamonds must
    // then be held back too, or repeated taps would pay them again and again.
    PalaceBoxEntity* palace = Saved(1, 0, 0, true);
    const int gold = UserInfo::CurUser().Gold, diamonds = UserInfo::CurUser().Diamond;
    palace->Click();
    Frames(3);
    EXPECT_EQ(forms.tips, std::vector<std::string>{"NoSpace"});
    EXPECT_EQ(UserInfo::CurUser().Gold, gold);
    EXPECT_EQ(UserInfo::CurUser().Diamond, diamonds);
    EXPECT_EQ(palace->Status(), BoxStatus::ShowInfo);
    EXPECT_EQ(palace->PlaceCountDown(), nullptr);
    EXPECT_NE(palace->GetInfoPanel(), nullptr);
}

TEST_F(PalaceBoxTest, BuildingItListsItRaisesTheAttackAndWritesTheBoard) {
    PalaceBoxEntity* palace = Saved(0);
    // Building has two steps. UnlockPlace changes the data and writes it; ChangeUnlock, called
    // further down, brings the new look, the stars and the first offer.
    palace->UnlockPlace();
    EXPECT_EQ(palace->Star(), 0);
    EXPECT_EQ(palace->Data()->Time(), 0);
    EXPECT_EQ(UserInfo::CurMapInfo().UnlockBuild, std::vector<int>{1});
    // The board gives 100 with no palace listed, so a palace without stars adds 10.
    EXPECT_EQ(board->GetAttackAdd(), 110);
    EXPECT_TRUE(tasks.Has("Main 1 1701 1"));
    ASSERT_TRUE(OnDisk());
    EXPECT_EQ(OnDisk()->LeftCut, 1);
    // OnDisk returns only the palace's own entry, so the built list is read through a second
    // helper.
    Mossvale::TovSettingHelper disk(root / "settings");
    ASSERT_TRUE(disk.Load());
    EXPECT_EQ(disk.GetObject<Mossvale::MapInfo>(Mossvale::SaveKeys::MapInfo)->UnlockBuild, std::vector<int>{1});

    // The new palace lands: coloured, its stars and its first production at once.
    palace->ChangeUnlock();
    Frames(3);
    EXPECT_EQ(Material(*palace), "Box");
    EXPECT_EQ(palace->Status(), BoxStatus::ShowInfo);
    EXPECT_NE(palace->GetStarPanel(), nullptr);
    EXPECT_EQ(palace->HouseEffects(), 1);
}

TEST_F(PalaceBoxTest, BuiltAgainItKeepsItsStarsAndOffersOneProductionWithoutASecondWait) {
    // The palace is already listed, so that building it again can be seen not to add a second 1.
    UserInfo::CurMapInfo().UnlockBuild = {1};
    // A saved 3 is two stars. 1000 s is well above the 10 s limit, so the palace loads with a
    // running countdown that the rebuild has to drop.
    PalaceBoxEntity* palace = Saved(3, 50, NowMs() + 1000 * 1000);
    ASSERT_EQ(palace->Status(), BoxStatus::CountDown);
    palace->UnlockPlace();
    EXPECT_EQ(palace->Star(), 2);
    EXPECT_EQ(palace->CurXp(), 50);
    EXPECT_EQ(palace->PlaceCountDown(), nullptr) << "the running wait is dropped, not finished";
    EXPECT_EQ(palace->GetInfoPanel(), nullptr);
    EXPECT_EQ(UserInfo::CurMapInfo().UnlockBuild, std::vector<int>{1});
    EXPECT_TRUE(tasks.Has("Main 1 1701 1"));
    // A zero time in the save means an offer that is ready. Had the old end time stayed, a restart
    // would bring the dropped wait back.
    EXPECT_EQ(OnDisk()->BTime, 0);

    // Landing twice in a row checks that the second call doesn't ask for another bubble.
    palace->ChangeUnlock();
    palace->ChangeUnlock();
    Frames(3);
    EXPECT_EQ(palace->Status(), BoxStatus::ShowInfo);
    EXPECT_EQ(wui->FreeInfoPanels(), 0u) << "one bubble, asked for once";
    // Past the end the dropped wait had: nothing more comes of it.
    auto& clock = dynamic_cast<Engine::ManualWallClock&>(app->Clock());
    // 110 steps of 10 s make 1100 s, past the 1000 s of the dropped wait. The wall clock and the
    // frame time are moved together, so a countdown left running on either would show itself.
    for (int i = 0; i < 110; ++i) {
        clock.AdvanceMs(10'000);
        Frame(10);
    }
    EXPECT_EQ(palace->Status(), BoxStatus::ShowInfo);
    EXPECT_EQ(palace->PlaceCountDown(), nullptr);
    // One from the first show and two from the landings.
    EXPECT_EQ(palace->HouseEffects(), 3) << "the first show's and one more per landing";
}

}  // namespace
}  // namespace WorkersTest
