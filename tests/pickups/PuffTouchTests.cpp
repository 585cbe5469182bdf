// Touching the fly-over puffs in the real game: a tap plants a seedling of a
// freed island on the nearest free tile (written with the board at once), a
// long hold leaves the puff standing, a drag sends it on at its own speed,
// the advert puff turns into the advert offer, and a full island says so.
#include "PickupsFixture.h"

#include <algorithm>

#include "board/grid/MapTile.h"
#include "board/pieces/BoxInfo.h"
#include "frame/kits/UIFormId.h"

namespace {

// With one freed animal every seedling is island 1's.
constexpr int Seedling = 1201;

class PuffTouch : public PickupsFixture {
protected:
    static std::string Drop(int n) { return "drop " + std::to_string(n); }
    // Boots, waits for a group and for a puff of that kind over the view.
    int BootToPuff(bool ads = false) {
        Boot();
        if (ads) MakeAdvertsReady();
        EXPECT_TRUE(WaitForGroup(Drops().StartTime + 1));
        const int n = PuffInView(ads);
        EXPECT_NE(n, 0) << "no puff crossed the view";
        return n;
    }
    Mossvale::DropEntity* Puff(int n) const { return Puffs()[static_cast<size_t>(n - 1)]; }
    // Pebbles on every free tile of the open areas.
    void FillOpenAreas() {
        const auto text = Engine::Files::ReadAll(Engine::AssetPaths().DataRoot() / "GameMain/Level/Tile.asset.json");
        ASSERT_TRUE(text);
        const auto cells = nlohmann::json::parse(*text).at("Levels");
        for (size_t i = 0; i < cells.size(); ++i) {
            const int area = cells[i].at("TileType");
            const int row = static_cast<int>(i / 30), col = static_cast<int>(i % 30);
            if (area >= 1 && area <= openAreas && !Piece(row, col)) Put(1401, row, col);
        }
    }
};

// A player with three areas open waits for a group, taps a puff and finds
// its seedling on the island, also after a restart.
TEST_F(PuffTouch, ATappedPuffPlantsASeedlingOnTheNearestFreeTile) {
    const int n = BootToPuff();
    ASSERT_NE(n, 0);
    const int before = OnIsland(Seedling);
    const int puffs = static_cast<int>(Puffs().size());
    Mossvale::DropEntity* puff = Puff(n);
    const Engine::Vec3 at = puff->GetTransform().Position();
    const Mossvale::MapTile* expected = Board().GetClosedTile(at);
    ASSERT_NE(expected, nullptr);

    ASSERT_TRUE(Script("touch-down " + Drop(n) + "\nwait 0.5\ntouch-up\nwait 0.7"));

    EXPECT_EQ(static_cast<int>(Puffs().size()), puffs - 1);
    EXPECT_EQ(OnIsland(Seedling), before + 1);
    ASSERT_NE(expected->Box, nullptr);
    EXPECT_EQ(expected->Box->BoxId(), Seedling);
    EXPECT_EQ(expected->Box->GetTransform().Position(), expected->Pos) << "it glided in from the puff";
    EXPECT_TRUE(SavedAt(expected->Row, expected->Col).has_value()) << "the seedling is written as it lands";
    const int row = expected->Row, col = expected->Col;
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(Board().TileByRC(row, col)->Box ? Board().TileByRC(row, col)->Box->BoxId() : 0, Seedling);
}

TEST_F(PuffTouch, AHoldOfASecondAndAHalfLeavesThePuffStanding) {
    const int n = BootToPuff();
    ASSERT_NE(n, 0);
    const int before = OnIsland(Seedling);
    Mossvale::DropEntity* puff = Puff(n);

    ASSERT_TRUE(Script("touch-down " + Drop(n) + "\nwait 1.5\ntouch-up\nwait 0.2"));
    const Engine::Vec3 stood = puff->GetTransform().Position();
    ASSERT_TRUE(Script("wait 5"));
    EXPECT_EQ(puff->GetTransform().Position(), stood);
    EXPECT_TRUE(puff->IsKill());
    EXPECT_EQ(OnIsland(Seedling), before);

    // A later tap still plants it.
    ASSERT_TRUE(Script("tap " + Drop(n) + "\nwait 0.7"));
    EXPECT_EQ(OnIsland(Seedling), before + 1);
}

TEST_F(PuffTouch, ADraggedPuffDriftsOnFromWhereItWasDroppedAtItsOwnSpeed) {
    const int n = BootToPuff();
    ASSERT_NE(n, 0);
    Mossvale::DropEntity* puff = Puff(n);
    const float speed = puff->Speed();
    const Engine::Vec3 target = puff->GetDropData()->Target;
    const Engine::Vec3 from = puff->GetTransform().Position();
    const std::string to = "world " + std::to_string(from.x) + " " + std::to_string(from.y - 0.6f);

    ASSERT_TRUE(Script("touch-down " + Drop(n) + "\nwait 0.1\ntouch-move " + to + "\nwait 0.1\ntouch-up"));
    const Engine::Vec3 dropped = puff->GetTransform().Position();
    EXPECT_NEAR(dropped.y, from.y - 0.6f, 0.05f);
    EXPECT_FALSE(puff->IsKill());
    ASSERT_TRUE(Script("wait 10"));
    const Engine::Vec3 later = puff->GetTransform().Position();
    EXPECT_NEAR(Engine::Vec3::Distance(dropped, later), speed * 10, 0.05f);
    EXPECT_LT(Engine::Vec3::Distance(later, target), Engine::Vec3::Distance(dropped, target));
    EXPECT_EQ(puff->Speed(), speed);
}

TEST_F(PuffTouch, TheAdvertPuffGoesAndOpensTheAdvertOffer) {
    const int n = BootToPuff(true);
    ASSERT_NE(n, 0);
    const int before = OnIsland(Seedling);
    const int puffs = static_cast<int>(Puffs().size());

    ASSERT_TRUE(Script("tap " + Drop(n) + "\nwait 0.5"));

    EXPECT_EQ(static_cast<int>(Puffs().size()), puffs - 1);
    EXPECT_EQ(OnIsland(Seedling), before) << "the offer pays, not the puff";
    EXPECT_EQ(Asked("DropAdsForm"), 1);
    ASSERT_FALSE(unbuiltForms.empty());
    EXPECT_FALSE(unbuiltForms.back().userData.has_value()) << "opened without arguments";
}

TEST_F(PuffTouch, WithoutAFreeTileThePuffSaysNoSpaceAndStays) {
    FillOpenAreas();
    const int n = BootToPuff();
    ASSERT_NE(n, 0);
    const int puffs = static_cast<int>(Puffs().size());
    Mossvale::DropEntity* puff = Puff(n);

    ASSERT_TRUE(Script("tap " + Drop(n) + "\nwait-until form-open 105 within 1"));
    const Engine::Vec3 stood = puff->GetTransform().Position();
    ASSERT_TRUE(Script("wait 3"));
    EXPECT_EQ(static_cast<int>(Puffs().size()), puffs);
    EXPECT_EQ(puff->GetTransform().Position(), stood) << "it waits where it was stopped";
}

}  // namespace
