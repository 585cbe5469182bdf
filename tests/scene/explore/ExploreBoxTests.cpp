// What the explore boxes do in the real game, tapped through touches: a box
// that arrives gliding, magic balls sold or thrown at the monster, gold and
// diamond pickups, the cat, and the save after a kill at the worst moment.
#include <gtest/gtest.h>

#include "ExploreBoxFixture.h"
#include "board/panels/RemovePanel.h"
#include "board/panels/WuiManager.h"
#include "board/pieces/EffectEntity.h"
#include "engine/core/GameObject.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/LevelBoxData.h"
#include "explore/LevelTile.h"
#include "explore/boxes/LevelBoxAttackEntity.h"
#include "explore/boxes/LevelBoxCatEntity.h"
#include "explore/entities/EnemyEntity.h"
#include "explore/entities/LevelBoxEntity.h"
#include "frame/kits/UGuiForm.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/SaveKeys.h"
#include "frame/startup/Mossvale.h"
#include "tov/ui/EntityGroup.h"
#include "tov/ui/EntityManager.h"
#include "tov/ui/UIManager.h"

namespace {

using Cell = ExploreBoxFixture::Cell;

// The tests expect Ball3 to sell for 90 and to hit for 90, and Gold4 and Diamond4 to pay 27 each.
// Here is a diagonal neighbour of the default camera cell, so it lies near the middle of the view.
class ExploreBoxes : public ExploreBoxFixture {
protected:
    static constexpr Cell Here{4, 8};
    static constexpr int Ball3 = 102003;
    static constexpr int Gold4 = 103004;
    static constexpr int Diamond4 = 104004;
    static constexpr const char* SellButton = "GameManagers/WCanvas/RemovePanel/SellObject";

    // The landing rings shown on the box of a cell.
    int RingsOn(Cell cell) {
        Mossvale::LevelBoxEntity* box = EntityAt(cell.row, cell.col);
        int rings = 0;
        for (auto* logic : TovFramework::Game::Entity->GetEntityGroup("Effect")->Entities()) {
            auto* ring = dynamic_cast<Mossvale::ApertureEntity*>(logic);
            // A ring counts only while it is parented to this cell's box, so rings on other boxes
            // are left out and an empty cell gives 0.
            rings += ring && box && ring->GetGameObject().Parent() == &box->GetGameObject() ? 1 : 0;
        }
        return rings;
    }
    // The reward flights open now.
    int Flights() const {
        auto* forms = TovFramework::Game::UI;
        // One open form is looked up first to learn its asset name, by which the open ones are
        // then counted.
        auto* one = forms ? Mossvale::UIExtension::GetUIForm(*forms, Mossvale::UIFormId::GoldEffectForm) : nullptr;
        return one ? static_cast<int>(forms->GetUIForms(one->UIFormAssetName()).size()) : 0;
    }
    bool InRecord(int id) { return CountInRecord(id) > 0; }
    // Reads the map record in memory, not the entities, so a test can see whether both have lost
    // the box.
    int CountInRecord(int id) {
        int count = 0;
        for (const auto& box : Explore().CurMapData().Boxs) count += box.Id == id ? 1 : 0;
        return count;
    }
    static int CountOnDisk(const Mossvale::MapData& record, int id) {
        int count = 0;
        for (const auto& box : record.Boxs) count += box.Id == id ? 1 : 0;
        return count;
    }
};

// Follows one box in time: two frames after the call it is in the air without a ring, and 0.6 s
// later it stands exactly on the cell with one.
TEST_F(ExploreBoxes, ABoxThatArrivesGlidingShowsOneLandingRingWhereItLands) {
    ASSERT_TRUE(Play(Seeded({})));
    const Engine::Vec3 from = Explore().GetTile(CatCell.row, CatCell.col)->Pos;
    ASSERT_TRUE(Explore().ShowBoxs({Rose}, from, Here.row, Here.col));
    Frames(2);
    Mossvale::LevelBoxEntity* box = EntityAt(Here.row, Here.col);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(RingsOn(Here), 0) << "still on its way";
    ASSERT_TRUE(Script("wait 0.6"));
    EXPECT_EQ(box->GetTransform().Position(), Explore().GetTile(Here.row, Here.col)->Pos);
    EXPECT_EQ(box->Data()->ShowType, Mossvale::BoxShowType::Normal);
    EXPECT_EQ(RingsOn(Here), 1);
    // Moved again it lands without a ring.
    ASSERT_TRUE(Drag(Here, {4, 6}));
    // The ring is a child of the box and travels with it, so it is now counted at the new cell. A
    // second landing ring would make this 2.
    EXPECT_EQ(RingsOn({4, 6}), 1) << "only the first ring, still fading";
    ASSERT_TRUE(Script("wait 2"));
    EXPECT_EQ(RingsOn({4, 6}), 0);

    // Without room nothing is placed and the toast says so.
    EXPECT_FALSE(Explore().ShowBoxs(std::vector<int>(400, Rose), from, Here.row, Here.col));
    // The whole list is compared, so a toast from the first, successful arrival would fail here
    // too.
    EXPECT_EQ(ui.tips, (std::vector<std::string>{"NoSpace"}));
}

TEST_F(ExploreBoxes, ALevelThreeBallSellsForNinetyWhenNoMonsterStands) {
    // Six open areas leave no monster, so a tap on the ball offers a sale instead of a throw.
    ASSERT_TRUE(Play(Seeded({{Ball3, Here.row, Here.col}}, 6)));
    ASSERT_EQ(Explore().GetEnemyEntity(), nullptr) << "every area is open";
    const int gold = Gold();
    ASSERT_TRUE(Script("tap " + At(Here) + "\nwait 0.3\nexpect text GameManagers/WCanvas/RemovePanel/NumText == 90"));
    Mossvale::RemovePanel* panel = Mossvale::Mossvale::WuiManager->GetRemovePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Mossvale::Mossvale::WuiManager->CurExploreBase(), panel);
    // A unit above the ball, which bobs a tenth up and down.
    const Engine::Vec3 above = panel->GetTransform().Position() - Explore().GetTile(Here.row, Here.col)->Pos;
    EXPECT_NEAR(above.x, 0, 1e-4);
    // The bob runs from 0 to 0.1, so the panel sits between 1.0 and 1.1 above the tile; 1.05 with
    // 0.051 spans just that.
    EXPECT_NEAR(above.y, 1.05f, 0.051f);
    ASSERT_TRUE(Script("tap ui " + std::string(SellButton) + "\nwait 0.1"));
    EXPECT_EQ(Gold(), gold + 90);
    EXPECT_EQ(BoxAt(Here.row, Here.col), 0);
    // The ball must leave the record as well as the cell, or it would come back on the next entry
    // and could be sold again.
    EXPECT_FALSE(InRecord(Ball3));
    EXPECT_EQ(Flights(), 1);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
}

TEST_F(ExploreBoxes, ATapOnTheGroundClosesTheSellPanel) {
    ASSERT_TRUE(Play(Seeded({{Ball3, Here.row, Here.col}}, 6)));
    ASSERT_TRUE(Script("tap " + At(Here) + "\nwait 0.3"));
    Mossvale::RemovePanel* panel = Mossvale::Mossvale::WuiManager->GetRemovePanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->GetGameObject().ActiveSelf());
    ASSERT_TRUE(Script("tap cell 6 14\nwait 0.1"));
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(Mossvale::Mossvale::WuiManager->CurExploreBase(), nullptr);
    EXPECT_EQ(BoxAt(Here.row, Here.col), Ball3);
}

TEST_F(ExploreBoxes, AThrownBallHitsTheMonsterAfterASecondAndATapInFlightThrowsNothing) {
    ASSERT_TRUE(Play(Seeded({{Ball3, Here.row, Here.col}})));
    ASSERT_NE(Explore().GetEnemyEntity(), nullptr);
    auto* ball = dynamic_cast<Mossvale::LevelBoxAttackEntity*>(EntityAt(Here.row, Here.col));
    ASSERT_NE(ball, nullptr) << "a ball is shown as its own kind";
    const Engine::Vec3 target = Explore().GetEnemyEntity()->GetTransform().Position();
    // Screen point of the ball before the throw. The camera moves during the flight, so the second
    // tap is given in screen coordinates, like a finger that stayed in place.
    const Engine::Vec2 under = Explore().Input().InputCamera()->WorldToScreenPoint(ball->GetTransform().Position()).XY();
    ASSERT_TRUE(Script("tap " + At(Here)));
    EXPECT_TRUE(ball->IsFlying());
    // 0.6 s of the flight pass here and 0.5 s more below, so the hit at one second falls between
    // the two checks.
    ASSERT_TRUE(Script("wait 0.3\ntap screen " + std::to_string(under.x) + " " + std::to_string(under.y) + "\nwait 0.3"));
    EXPECT_TRUE(monster.hits.empty());
    ASSERT_TRUE(Script("wait 0.5"));
    EXPECT_EQ(monster.hits, (std::vector<int>{90}));
    EXPECT_EQ(BoxAt(Here.row, Here.col), 0);
    EXPECT_FALSE(InRecord(Ball3));
    const Engine::Vec3 eye = Explore().Input().InputCamera()->GetTransform().Position();
    EXPECT_NEAR(eye.x, target.x, 1e-3) << "the camera followed the ball";
    EXPECT_NEAR(eye.y, target.y, 1e-3);
}

TEST_F(ExploreBoxes, WithoutAFakeTheHitComesOffTheMapsHitPoints) {
    ASSERT_TRUE(Play(Seeded({{Ball3, Here.row, Here.col}})));
    // Play has set the recording monster, so it is taken away again to let the explore mode handle
    // the hit itself.
    Explore().SetEnemy(nullptr);
    ASSERT_TRUE(Script("tap " + At(Here) + "\nwait 1.1"));
    EXPECT_EQ(Explore().CurMapData().WitchHp, 200 - 90);
    EXPECT_EQ(BoxAt(Here.row, Here.col), 0);
}

TEST_F(ExploreBoxes, ABallThatArrivesAfterTheMonsterWentGlidesBackAndStays) {
    ASSERT_TRUE(Play(Seeded({{Ball3, Here.row, Here.col}})));
    ASSERT_TRUE(Script("tap " + At(Here) + "\nwait 0.5"));
    // Removed halfway through the flight of one second. The wait of 1.2 s covers the other half
    // and leaves about 0.7 s for the way back.
    Explore().RemoveEnemy();
    ASSERT_TRUE(Script("wait 1.2"));
    EXPECT_TRUE(monster.hits.empty());
    EXPECT_EQ(BoxAt(Here.row, Here.col), Ball3);
    Mossvale::LevelBoxEntity* ball = EntityAt(Here.row, Here.col);
    ASSERT_NE(ball, nullptr);
    // The idle bob lifts the ball by up to 0.1, so the distance cannot be held to zero.
    EXPECT_LT((ball->GetTransform().Position() - Explore().GetTile(Here.row, Here.col)->Pos).Length(), 0.11f) << "bobbing on its cell";
    EXPECT_FALSE(static_cast<Mossvale::LevelBoxAttackEntity*>(ball)->IsFlying());
}

TEST_F(ExploreBoxes, ALevelFourPickupPaysTwentySevenWithOneFlight) {
    const Cell other{4, 10};
    ASSERT_TRUE(Play(Seeded({{Gold4, Here.row, Here.col}, {Diamond4, other.row, other.col}})));
    const int gold = Gold();
    const int diamonds = Diamonds();
    ASSERT_TRUE(Script("tap " + At(Here) + "\nwait 0.1"));
    EXPECT_EQ(Gold(), gold + 27);
    EXPECT_EQ(Flights(), 1);
    EXPECT_EQ(BoxAt(Here.row, Here.col), 0);
    EXPECT_FALSE(InRecord(Gold4));
    ASSERT_TRUE(Script("wait 2\ntap " + At(other) + "\nwait 0.1"));
    EXPECT_EQ(Diamonds(), diamonds + 27);
    EXPECT_EQ(Gold(), gold + 27);
    EXPECT_EQ(BoxAt(other.row, other.col), 0);
}

TEST_F(ExploreBoxes, TheCatStandsAsItsAnimatedFigureAndATapOpensTheOrderForm) {
    ASSERT_TRUE(Play(Seeded({})));
    auto* cat = dynamic_cast<Mossvale::LevelBoxCatEntity*>(Explore().CatEntity());
    ASSERT_NE(cat, nullptr);
    ASSERT_NE(cat->AnimalObj(), nullptr) << "the figure \"Cat\" is loaded";
    EXPECT_FALSE(cat->Renderer()->Enabled()) << "its own picture is off";
    ASSERT_NE(cat->AnimalSA(), nullptr);
    EXPECT_EQ(cat->AnimalSA()->CurrentClip(), "stand1");
    // The clip to come is already chosen, one of two, so the loop below knows which name to wait
    // for.
    const std::string next = cat->NextStand();
    EXPECT_TRUE(next == "stand2" || next == "stand3") << next;
    ASSERT_TRUE(Script("wait 19.5"));
    EXPECT_EQ(cat->AnimalSA()->CurrentClip(), "stand1");
    bool played = false;
    // 19.5 s have gone, and 22 steps of 60 frames reach 41.5 s, past the upper bound of 40. The
    // clip is looked at once per step, so one shorter than a step could be missed.
    for (int second = 0; second < 22 && !played; ++second) {
        Frames(60);
        played = cat->AnimalSA()->CurrentClip() == next;
    }
    EXPECT_TRUE(played) << "within 20 to 40 s";
    ASSERT_TRUE(Script("wait 2.5"));
    EXPECT_EQ(cat->AnimalSA()->CurrentClip(), "stand1") << "and then stands again";

    ASSERT_TRUE(Script("tap " + At(CatCell) + "\nwait 0.1"));
    EXPECT_EQ(ui.forms, (std::vector<int>{153}));
}

// A kill at the worst moment: straight after the write that pays.
TEST_F(ExploreBoxes, ARestartAfterAPickupFindsItGoneAndTheGoldPaidOnce) {
    ASSERT_TRUE(Play(Seeded({{Gold4, Here.row, Here.col}})));
    const int gold = Gold();
    // No wait follows the tap, so Kill keeps the folder as the pickup itself left it. If only the
    // removal or only the payment had been saved by then, the checks below would show it.
    ASSERT_TRUE(Script("tap " + At(Here)));
    Kill();
    const auto record = OnDisk(Mossvale::SaveKeys::ExploreMap);
    ASSERT_TRUE(record);
    EXPECT_EQ(CountOnDisk(*record, Gold4), 0);
    BootOnSave();
    // Checked before and after entering the level, so a second payment on entry would show as 54
    // instead of 27.
    EXPECT_EQ(Gold(), gold + 27);
    ASSERT_TRUE(Enter(1));
    EXPECT_EQ(BoxAt(Here.row, Here.col), 0);
    EXPECT_EQ(Gold(), gold + 27);
}

TEST_F(ExploreBoxes, ARestartAfterASaleFindsTheBallGoneAndTheGoldPaidOnce) {
    ASSERT_TRUE(Play(Seeded({{Ball3, Here.row, Here.col}}, 6)));
    const int gold = Gold();
    ASSERT_TRUE(Script("tap " + At(Here) + "\nwait 0.3\ntap ui " + std::string(SellButton)));
    Kill();
    BootOnSave();
    EXPECT_EQ(Gold(), gold + 90);
    ASSERT_TRUE(Enter(1));
    EXPECT_EQ(BoxAt(Here.row, Here.col), 0);
    EXPECT_EQ(CountInRecord(Ball3), 0);
}

TEST_F(ExploreBoxes, ARestartAfterAHitFindsTheBallGoneAndTheDamageCountedOnce) {
    ASSERT_TRUE(Play(Seeded({{Ball3, Here.row, Here.col}})));
    // The fake now takes the damage off the record and writes it at once, so the ball must be out
    // of the record before the hit is reported, or that write would hold both.
    monster.stores = true;
    // Just past the second of flight, so the kill comes about 0.05 s after the hit.
    ASSERT_TRUE(Script("tap " + At(Here) + "\nwait 1.05"));
    ASSERT_EQ(monster.hits, (std::vector<int>{90}));
    Kill();
    const auto record = OnDisk(Mossvale::SaveKeys::ExploreMap);
    ASSERT_TRUE(record);
    // 200 - 90; a hit counted twice would leave 20.
    EXPECT_EQ(record->WitchHp, 110);
    EXPECT_EQ(CountOnDisk(*record, Ball3), 0) << "no ball left to throw again";
    BootOnSave();
    ASSERT_TRUE(Enter(1));
    EXPECT_EQ(BoxAt(Here.row, Here.col), 0);
    EXPECT_EQ(Explore().CurMapData().WitchHp, 110);
}

}  // namespace
