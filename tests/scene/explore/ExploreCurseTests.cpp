// The cursed obstacles and the end form in the real game headless, through
// touches: deliveries to thorns and small objects through the delivery
// panel, the curse overlays, the house's end form with its targets and the
// hand-over that finishes the map, and what a restart or a quick exit keeps.
#include <gtest/gtest.h>

#include <algorithm>

#include "ExploreBoxFixture.h"
#include "board/panels/WuiManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "explore/LevelTile.h"
#include "explore/MapData.h"
#include "explore/entities/LevelBoxEntity.h"
#include "explore/entities/ObsEntity.h"
#include "explore/forms/ExploreEndForm.h"
#include "explore/forms/ExploreTargetView.h"
#include "explore/obstacles/ObsCurseKinds.h"
#include "explore/panels/WRemovePanel.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/SaveKeys.h"
#include "frame/startup/Mossvale.h"
#include "startup/FrameCapture.h"
#include "tov/ui/UIManager.h"

namespace {

using Mossvale::ObsData;
using Mossvale::ObsEntity;

constexpr const char* FinishButton = "GameManagers/WCanvas/WRemovePanel/DoneBtnObj";
// The group name has spaces, so scripts have to put this path in quotes.
constexpr const char* EndForm = "UI Form Instances/UI Group - Default/ExploreEndForm";

constexpr int Small = 8001, House = 9001, Thorn = 10001;
// Gem lifts the curse of a small object and Shears clears a thorn; Enchanted and Crown count
// towards the house's targets.
constexpr int Gem = 101002, Shears = 105002, Enchanted = 106006, Crown = 101004;

class ExploreCurses : public ExploreBoxFixture {
protected:
    static constexpr Cell HouseCell{5, 11};
    // The order matters: NearEnd lifts from the front, so the tests deliver to the later ones.
    static constexpr Cell Smalls[] = {{1, 5}, {1, 7}, {7, 7}, {8, 6}};
    static constexpr Cell GemCell{6, 8};

    // Level 1 near its end: the house, four small objects of which `lifted`
    // have their curse lifted, and the boxes the test names.
    static Mossvale::MapData NearEnd(int lifted, std::vector<Mossvale::DataBoxAttr> boxes) {
        Mossvale::MapData map = Seeded(boxes);
        // The house goes in first; a test that lifts it reaches it through Obss.front().
        map.Obss.push_back({House, HouseCell.row, HouseCell.col, {}, 0});
        for (int i = 0; i < 4; ++i) {
            // With lifted at 2 the objects at 1,5 and 1,7 are done, and those at 7,7 and 8,6 still
            // carry their curse.
            map.Obss.push_back({Small, Smalls[i].row, Smalls[i].col, {}, i < lifted ? ObsData::DoneTime : 0});
        }
        return map;
    }
    // Every target of level 1 met: `roses` of the first, three crowns, and three lifted curses.
    static std::vector<Mossvale::DataBoxAttr> Targets(int roses) {
        std::vector<Mossvale::DataBoxAttr> boxes;
        // Five cells, so roses may be 0 to 5. They keep clear of the crowns in row 3 and of the
        // cat.
        const Cell roseCells[] = {{2, 6}, {2, 8}, {2, 10}, {4, 6}, {4, 8}};
        for (int i = 0; i < roses; ++i) boxes.push_back({Enchanted, roseCells[i].row, roseCells[i].col});
        // The lifted curses are not made here; the caller asks NearEnd for three.
        for (const Cell c : {Cell{3, 5}, Cell{3, 7}, Cell{3, 9}}) boxes.push_back({Crown, c.row, c.col});
        return boxes;
    }
    ObsEntity* ObsAt(Cell cell) {
        for (ObsEntity* obs : Explore().AllObsEntities()) {
            // Matches the obstacle's own cell only, so the house is found at HouseCell and not at
            // the other cells it covers. Entities without data are passed over.
            if (obs->Data() && obs->Data()->Row() == cell.row && obs->Data()->Col() == cell.col) return obs;
        }
        return nullptr;
    }
    bool InRecord(int id, Cell cell) {
        // Looks in the record, where a delivered thorn is gone at once, while ObsAt still finds
        // its entity for half a second.
        const auto& obss = Explore().CurMapData().Obss;
        return std::any_of(obss.begin(), obss.end(),
                           [&](const auto& o) { return o.Id == id && o.Row == cell.row && o.Col == cell.col; });
    }
    int Talks(int id) const { return static_cast<int>(std::count(ui.talks.begin(), ui.talks.end(), id)); }
    ::testing::AssertionResult Deliver(Cell to) {
        // The wait gives the panel time to open. None follows the button, so on return the half
        // second before the effect has just begun.
        return Script("tap " + At(to) + "\nwait 0.2\ntap ui " + std::string(FinishButton));
    }
    Mossvale::ExploreEndForm* End() {
        auto* form = Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ExploreEndForm);
        return dynamic_cast<Mossvale::ExploreEndForm*>(form);
    }
    std::string TargetText(int i) {
        Mossvale::ExploreEndForm* form = End();
        // An empty text for a closed form or an index past the end makes the comparison fail
        // instead of crashing the test.
        if (!form || i >= static_cast<int>(form->TargetView().size())) return "";
        return form->TargetView()[static_cast<size_t>(i)]->RewardText()->GetText();
    }
};

TEST_F(ExploreCurses, TheLiftThatCompletesTheSecondTargetOpensItsDialogueAndNoOtherDoes) {
    // Two curses are lifted in the seed, so the first delivery makes three and the next four. One
    // gem is there for each.
    ASSERT_TRUE(Play(NearEnd(2, {{Gem, GemCell.row, GemCell.col}, {Gem, 6, 4}})));
    auto* small = dynamic_cast<Mossvale::ObsSmallEntity*>(ObsAt(Smalls[2]));
    ASSERT_NE(small, nullptr);
    ASSERT_NE(small->ThornGo(), nullptr) << "a cursed object wears its overlay";
    EXPECT_EQ(small->ThornGo()->GetTransform().LocalPosition(), (Engine::Vec3{0, 0, -0.01f}));
    ASSERT_TRUE(Deliver(Smalls[2]));
    ASSERT_TRUE(Script("wait 0.3"));
    // 1000 + 2000601 is 2001601, the same dialogue as the one counted below.
    EXPECT_EQ(Talks(1 * 1000 + 2000601), 0) << "not before the half second";
    EXPECT_NE(small->ThornGo(), nullptr);
    ASSERT_TRUE(Script("wait 0.3"));
    EXPECT_EQ(Talks(2001601), 1) << "the third lifted curse";
    EXPECT_EQ(small->ThornGo(), nullptr);
    EXPECT_EQ(small->Data()->Attr()->Time, ObsData::DoneTime);
    ASSERT_TRUE(EndTalk());
    ASSERT_TRUE(Script("tap " + At(Smalls[2]) + "\nwait 0.2"));
    EXPECT_EQ(Mossvale::Mossvale::WuiManager->CurExploreBase(), nullptr) << "a lifted object takes no box";
    ASSERT_TRUE(Deliver(Smalls[3]));
    ASSERT_TRUE(Script("wait 0.7"));
    // The dialogue belongs to the step from two to three, so going from three to four must not
    // open it again.
    EXPECT_EQ(Talks(2001601), 1) << "a fourth lift opens nothing";
    EXPECT_EQ(CountOf(Gem), 0);
}

TEST_F(ExploreCurses, ADeliveredBoxLeavesItsCellAtOnceAndItsPictureHalfASecondLater) {
    ASSERT_TRUE(Play(NearEnd(0, {{Gem, GemCell.row, GemCell.col}})));
    Mossvale::LevelBoxEntity* gem = EntityAt(GemCell.row, GemCell.col);
    ASSERT_NE(gem, nullptr);
    // Kept as a number because the entity goes away during the test and the pointer must not be
    // used after that.
    const int id = gem->Id();
    ASSERT_TRUE(Deliver(Smalls[2]));
    EXPECT_EQ(BoxAt(GemCell.row, GemCell.col), 0) << "its cell is free at once";
    EXPECT_TRUE(Explore().GetTile(GemCell.row, GemCell.col)->IsEmpty());
    EXPECT_TRUE(std::none_of(Explore().CurMapData().Boxs.begin(), Explore().CurMapData().Boxs.end(),
                             [](const auto& b) { return b.Id == Gem; }));
    // The cell and the record let go of the box at once; the entity outlives them until its
    // picture has arrived.
    EXPECT_TRUE(TovFramework::Game::Entity->HasEntity(id)) << "still on its way";
    ASSERT_TRUE(Script("wait 0.6"));
    EXPECT_FALSE(TovFramework::Game::Entity->HasEntity(id));
}

TEST_F(ExploreCurses, AThornGoesWithItsBoxAndItsCellIsGroundAgain) {
    const Cell thorn{7, 9};
    Mossvale::MapData map = NearEnd(0, {{Shears, 6, 10}});
    map.Obss.push_back({Thorn, thorn.row, thorn.col, {}, 0});
    ASSERT_TRUE(Play(map));
    ASSERT_NE(ObsAt(thorn), nullptr);
    ASSERT_TRUE(Deliver(thorn));
    EXPECT_FALSE(InRecord(Thorn, thorn)) << "out of the record with the delivery";
    EXPECT_EQ(CountOf(Shears), 0);
    // The record changes with the delivery, the entity only after the half second, so a save in
    // between already holds the final state.
    ASSERT_NE(ObsAt(thorn), nullptr) << "its picture waits";
    ASSERT_TRUE(Script("wait 0.6"));
    EXPECT_EQ(ObsAt(thorn), nullptr);
    const Mossvale::LevelTile* cell = Explore().GetTile(thorn.row, thorn.col);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->IsEmpty()) << "the flood reached the freed cell";
}

TEST_F(ExploreCurses, LeavingRightAfterAThornDeliveryKeepsNeitherTheThornNorItsBox) {
    const Cell thorn{7, 9};
    Mossvale::MapData map = NearEnd(0, {{Shears, 6, 10}});
    map.Obss.push_back({Thorn, thorn.row, thorn.col, {}, 0});
    ASSERT_TRUE(Play(map));
    ASSERT_TRUE(Deliver(thorn));
    // 0.2 s is inside the half second, so the level is left while the thorn's picture still
    // stands.
    ASSERT_TRUE(Script("wait 0.2"));
    ASSERT_TRUE(Leave());
    ASSERT_TRUE(Enter(1));
    // Thorn and shears have to go together: a thorn that came back without the shears would have
    // cost the box for nothing.
    EXPECT_EQ(ObsAt(thorn), nullptr);
    EXPECT_FALSE(InRecord(Thorn, thorn));
    EXPECT_EQ(CountOf(Shears), 0);
    // The file is read too, since the record in memory alone would not show what was saved.
    const auto disk = OnDisk(Mossvale::SaveKeys::ExploreMap);
    ASSERT_TRUE(disk);
    EXPECT_TRUE(std::none_of(disk->Obss.begin(), disk->Obss.end(), [](const auto& o) { return o.Id == Thorn; }));
    EXPECT_TRUE(std::none_of(disk->Boxs.begin(), disk->Boxs.end(), [](const auto& b) { return b.Id == Shears; }));
}

TEST_F(ExploreCurses, ALiftedHouseOrObjectIsShownAgainWithoutItsOverlay) {
    // One small object is lifted by NearEnd and the house by hand, which leaves Smalls[1] as the
    // cursed one to compare with.
    Mossvale::MapData map = NearEnd(1, {});
    map.Obss.front().Time = ObsData::DoneTime;  // the house
    ASSERT_TRUE(Play(map));
    auto* house = dynamic_cast<Mossvale::ObsHouseEntity*>(ObsAt(HouseCell));
    auto* lifted = dynamic_cast<Mossvale::ObsSmallEntity*>(ObsAt(Smalls[0]));
    auto* cursed = dynamic_cast<Mossvale::ObsSmallEntity*>(ObsAt(Smalls[1]));
    ASSERT_TRUE(house && lifted && cursed);
    EXPECT_EQ(house->ThornGo(), nullptr);
    EXPECT_EQ(lifted->ThornGo(), nullptr);
    ASSERT_NE(cursed->ThornGo(), nullptr);
    const auto* overlay = cursed->ThornGo()->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Sprite(), Explore().LevelSprite("Curse_1_Small"));
    // Without this, two empty names would pass the comparison above.
    EXPECT_FALSE(overlay->Sprite().empty()) << "the level atlas holds the curse";
    EXPECT_EQ(overlay->SortingOrder(), cursed->Renderer()->SortingOrder());
    EXPECT_EQ(overlay->GetMaterial().name, cursed->Renderer()->GetMaterial().name);
}

TEST_F(ExploreCurses, ACursedHouseWearsTheBigCurseOverItsFourCells) {
    ASSERT_TRUE(Play(NearEnd(0, {})));
    auto* house = dynamic_cast<Mossvale::ObsHouseEntity*>(ObsAt(HouseCell));
    ASSERT_NE(house, nullptr);
    ASSERT_NE(house->ThornGo(), nullptr);
    // A small object's overlay sits at x 0; the house's is moved by 0.95 to lie over its several
    // cells.
    EXPECT_EQ(house->ThornGo()->GetTransform().LocalPosition(), (Engine::Vec3{0.95f, 0, -0.01f}));
    EXPECT_EQ(house->ThornGo()->GetComponent<Engine::SpriteRenderer>()->Sprite(), Explore().LevelSprite("Curse_1_Big"));
}

// The house's picture is centred on its own cell: a finger on its lower
// left reaches it, one to the right of the picture does not.
TEST_F(ExploreCurses, ATapOnTheHousesPictureOpensTheEndFormAndOneBesideItDoesNot) {
    // The camera is put over the house so that both taps fall inside the view.
    ASSERT_TRUE(Play(NearEnd(0, {}), false, HouseCell));
    const Engine::Vec3 at = Explore().GetTile(HouseCell.row, HouseCell.col)->Pos;
    auto world = [](float x, float y) { return "tap world " + std::to_string(x) + " " + std::to_string(y) + "\nwait 0.3"; };
    // The miss comes first, so the form found after the second tap can only come from that tap.
    ASSERT_TRUE(Script(world(at.x + 2.0f, at.y + 1.0f)));
    EXPECT_EQ(End(), nullptr) << "beside the picture";
    ASSERT_TRUE(Script(world(at.x - 0.9f, at.y - 0.6f)));
    ASSERT_NE(End(), nullptr) << "the picture's lower left";
    EXPECT_EQ(End()->House(), ObsAt(HouseCell));
    // CaptureFrame hands over the surface, so it is freed here. Its pixels are not compared in
    // this test.
    SDL_FreeSurface(CaptureFrame(*backend, "explore-end-form", [this] { Frames(1); }));
}

TEST_F(ExploreCurses, FromTheHouseFiveRosesShowFiveOfThreeAndExactlyThreeAreHandedOver) {
    // Three lifted curses from NearEnd and five roses with three crowns from Targets meet all
    // three targets, with two roses to spare.
    ASSERT_TRUE(Play(NearEnd(3, Targets(5)), false, HouseCell));
    ASSERT_TRUE(Script("tap " + At(HouseCell) + "\nwait 0.3"));
    ASSERT_NE(End(), nullptr);
    EXPECT_EQ(TargetText(0), "5/3");
    EXPECT_EQ(TargetText(1), "3/3");
    EXPECT_EQ(TargetText(2), "3/3");
    EXPECT_FALSE(End()->DoneTextShown());
    ASSERT_TRUE(End()->DoneShown());
    ASSERT_TRUE(Script("tap ui \"" + std::string(EndForm) + "/Panel/Bg/DoneBtnObj\"\nwait 0.1"));
    EXPECT_EQ(CountOf(Enchanted), 2) << "three of five";
    EXPECT_EQ(CountOf(Crown), 0);
    EXPECT_EQ(Explore().CurMapData().DoneId, 1) << "the map is finished";
    EXPECT_TRUE(Explore().LevelDone());
    EXPECT_EQ(ObsAt(HouseCell)->Data()->Attr()->Time, ObsData::DoneTime);
    // 0.1 s after the button the record is finished already, but the dialogue waits for the half
    // second, which the next wait passes at 0.6 s.
    EXPECT_EQ(Talks(2001701), 0);
    ASSERT_TRUE(Script("wait 0.5"));
    EXPECT_EQ(Talks(2001701), 1) << "the closing dialogue";
    EXPECT_EQ(dynamic_cast<Mossvale::ObsHouseEntity*>(ObsAt(HouseCell))->ThornGo(), nullptr);
    ASSERT_TRUE(EndTalk());

    // The finished map's house opens the targets again, without the hand-over.
    ASSERT_TRUE(Script("tap " + At(HouseCell) + "\nwait 0.3"));
    ASSERT_NE(End(), nullptr);
    EXPECT_TRUE(End()->DoneTextShown());
    EXPECT_FALSE(End()->DoneShown());
    ASSERT_TRUE(Script("tap ui \"" + std::string(EndForm) + "/Panel/Bg/CloseBtn\"\nwait 0.3"));
    // Still the two left over: looking at a finished map's targets takes nothing.
    EXPECT_EQ(CountOf(Enchanted), 2);
}

TEST_F(ExploreCurses, FromTheScreenTheTargetsAreShownButNeverHandedOver) {
    // The targets are met exactly, so the missing button can only be due to the missing house.
    ASSERT_TRUE(Play(NearEnd(3, Targets(3))));
    ASSERT_TRUE(Script("tap ui \"" + std::string(ExploreScene::Screen) + "/TargetBtn\"\nwait 0.3"));
    ASSERT_NE(End(), nullptr);
    EXPECT_EQ(End()->House(), nullptr);
    EXPECT_EQ(TargetText(0), "3/3");
    EXPECT_FALSE(End()->DoneShown()) << "every target is reached, but no house asked";
    EXPECT_TRUE(Script("expect object-active \"" + std::string(EndForm) + "/Panel/Bg/DoneDesObj\" == true"));
}

TEST_F(ExploreCurses, AShortTargetShowsItsFindButtonWhichPointsTheCamera) {
    // One rose and one lifted curse give 1/3 on each of the first two targets.
    ASSERT_TRUE(Play(NearEnd(1, {{Enchanted, 2, 6}})));
    ASSERT_TRUE(Script("tap ui \"" + std::string(ExploreScene::Screen) + "/TargetBtn\"\nwait 0.3"));
    ASSERT_NE(End(), nullptr);
    EXPECT_EQ(TargetText(0), "1/3");
    EXPECT_EQ(TargetText(1), "1/3");
    const auto& views = End()->TargetView();
    EXPECT_TRUE(views[1]->FindBtnObj()->ActiveSelf());
    EXPECT_FALSE(views[1]->DoneObj()->ActiveSelf());
    EXPECT_EQ(views[1]->FindType(), Mossvale::ExploreTargetView::FindSmall);
    ASSERT_TRUE(Script("tap ui \"" + std::string(EndForm) + "/Panel/Bg/Targets/Target1/FindBtnObj\"\nwait 1.2"));
    EXPECT_EQ(End(), nullptr) << "the form closed";
    // Smalls[0] is lifted, so the first object still cursed is Smalls[1].
    const Engine::Vec3 cursed = Explore().GetTile(Smalls[1].row, Smalls[1].col)->Pos;
    const Engine::Vec3 camera = *Explore().Input().CameraPos();
    EXPECT_NEAR(camera.x, cursed.x, 0.05f) << "the camera went to the first cursed object";
    EXPECT_NEAR(camera.y, cursed.y, 0.05f);
}

}  // namespace
