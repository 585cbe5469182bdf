// The shovel in the real game: put out and taken away as the main screen's
// button does, let go over a piece it asks in its form whether the piece may
// go, and on OK it digs the piece out, written with the board; pieces of an
// area still under its cloud are out of its reach, and a piece whose work
// runs gives its worker slot back.
#include "PickupsFixture.h"

#include "board/grid/ShovelForm.h"
#include "board/pieces/BoxType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/kits/CountManager.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "tov/data/LocalizationManager.h"
#include "tov/ui/UIManager.h"

namespace {

using Mossvale::BoxType;

// The opening quote belongs to the script's path, which holds spaces; the caller closes it after
// the button's name.
const std::string Forms = "\"UI Form Instances/UI Group - Default/";

TEST(ShovelKinds, OnlyPlantsBuildingsKeysAndMagicBallsCanBeRemoved) {
    // The table lists fourteen kinds, four of them removable; a kind without a row here is not
    // checked.
    const std::pair<BoxType, bool> cases[] = {
        {BoxType::Animal, false},      {BoxType::Plant, true},      {BoxType::Building, true},
        {BoxType::Resource, false},    {BoxType::Key, true},        {BoxType::Food, false},
        {BoxType::Palace, false},      {BoxType::TreasureBox, false}, {BoxType::Money, false},
        {BoxType::Attack, true},       {BoxType::Suger, false},     {BoxType::Tree, false},
        {BoxType::Explore, false},     {BoxType::ActivityAnimal, false}};
    for (const auto& [type, removable] : cases) {
        EXPECT_EQ(Mossvale::ShovelForm::CanRemove(type), removable) << static_cast<int>(type);
    }
}

class Shovel : public PickupsFixture {
protected:
    // The cast gives null for a form of another type as well as for none, so callers assert the
    // result before use. It is looked up anew on each call, after the shovel has been let go.
    Mossvale::ShovelForm* Form() const {
        return dynamic_cast<Mossvale::ShovelForm*>(Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI,
                                                                                     Mossvale::UIFormId::ShovelForm));
    }
    // A missing label reads as empty text, which makes the comparison fail instead of crashing the
    // run.
    static std::string Shown(const Engine::Text* text) { return text ? text->GetText() : std::string(); }
    static std::string Localized(const std::string& key) { return TovFramework::Game::Localization->GetString(key); }
};

TEST_F(Shovel, TheButtonPutsTheShovelOutAtTheMiddleOfTheViewAndTakesItAway) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    Mossvale::DropManager& drops = Drops();
    const Engine::Vec3 c = Mossvale::Mossvale::InputManager->CameraPos();
    // ShowShovel works as a switch: it returns true when the shovel is put out and false when it
    // is taken away. The point passed in is off centre, so the check at the view's middle shows
    // that the shovel does not stay there.
    EXPECT_TRUE(drops.ShowShovel({c.x - 3, c.y - 6, -1}));
    ASSERT_TRUE(Script("wait 0.7\nexpect shovel-out"));
    const Engine::Vec3 at = drops.Shovel()->GetTransform().Position();
    EXPECT_NEAR(at.x, c.x, 1e-3);
    EXPECT_NEAR(at.y, c.y, 1e-3);
    EXPECT_NEAR(at.z, -1.2f, 1e-3);
    EXPECT_TRUE(Script("expect sprite \"" + drops.Shovel()->GetGameObject().Path() + "\" == Shovel"));

    EXPECT_FALSE(drops.ShowShovel(c));
    ASSERT_TRUE(Script("wait 0.1\nexpect shovel-out == false"));
    EXPECT_FALSE(drops.WasShowShovel());
    // Pressed twice within a frame: the one still loading never turns up.
    EXPECT_TRUE(drops.ShowShovel(c));
    EXPECT_FALSE(drops.ShowShovel(c));
    ASSERT_TRUE(Script("wait 0.5\nexpect shovel-out == false"));
}

TEST_F(Shovel, OverAPlantItAsksAndOnOkDigsThePieceOutWithTheBoardWritten) {
    Put(1201, AreaRow, AreaCol);
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(ShovelOver(AreaRow, AreaCol));
    ASSERT_TRUE(Script("expect form-open 147"));
    Mossvale::ShovelForm* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Removable());
    EXPECT_EQ(Shown(form->Description()), Localized("Are you sure you want to remove it permanently?"));
    EXPECT_EQ(Shown(form->NoLabel()), Localized("No"));
    EXPECT_TRUE(form->OkButton()->ActiveSelf());
    EXPECT_EQ(form->Icon()->Sprite(), At(AreaRow, AreaCol)->Data()->Image());

    // The look comes after 0.2 seconds, between the form closing and the dig, to pin down that OK
    // does not remove the piece by itself.
    ASSERT_TRUE(Script("tap ui " + Forms + "ShovelForm/Panel/Bg/OkBtn\"\nwait 0.2\nexpect form-open 147 == false"));
    EXPECT_NE(At(AreaRow, AreaCol), nullptr) << "the dig waits for the idle loop";
    ASSERT_TRUE(Script("wait 2.5"));
    EXPECT_EQ(At(AreaRow, AreaCol), nullptr);
    EXPECT_FALSE(SavedAt(AreaRow, AreaCol).has_value()) << "the removal is written at once";
    EXPECT_TRUE(Script("expect shovel-out")) << "the shovel stays out";
}

TEST_F(Shovel, OverAPieceOfAnotherKindItSaysItCannotBeRemoved) {
    Put(1401, AreaRow, AreaCol);  // a resource
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(ShovelOver(AreaRow, AreaCol));
    Mossvale::ShovelForm* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->Removable());
    EXPECT_EQ(Shown(form->Description()), Localized("This resource cannot be removed."));
    // With the OK button hidden this one is all that is left, so its label changes from No to Ok
    // and a tap on it just closes the form.
    EXPECT_EQ(Shown(form->NoLabel()), Localized("Ok"));
    EXPECT_FALSE(form->OkButton()->ActiveSelf());
    // Three seconds is longer than the dig is given in the test above, so a piece dug out by
    // mistake would be gone by now.
    ASSERT_TRUE(Script("tap ui " + Forms + "ShovelForm/Panel/Bg/NoBtn\"\nwait 3\nexpect form-open 147 == false"));
    ASSERT_NE(At(AreaRow, AreaCol), nullptr);
    EXPECT_EQ(At(AreaRow, AreaCol)->BoxId(), 1401);
}

TEST_F(Shovel, OverOpenGroundOrWaterNothingHappens) {
    // Cleared before Boot so that the shovel is let go over a tile with no piece; ShovelOver needs
    // only the tile's position.
    Remove(AreaRow, AreaCol);
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(ShovelOver(AreaRow, AreaCol));
    EXPECT_TRUE(Script("wait 0.3\nexpect form-open 147 == false\nexpect shovel-out"));
}

// Under a cloud the piece belongs to an area not open yet; a grey piece of
// an open area is asked about by its kind.
TEST_F(Shovel, APieceUnderACloudIsOutOfReachAndAGreyPieceOfAnOpenAreaIsNot) {
    const int cloudRow = 43, cloudCol = 6;  // area 4's key, clouded
    Put(1201, AreaRow, AreaCol, 0, 0, -1);  // a grey seedling of area 3
    ASSERT_NO_FATAL_FAILURE(Boot());
    // A piece has to stand here, or the missing form would only show that empty ground is ignored.
    ASSERT_NE(At(cloudRow, cloudCol), nullptr);
    ASSERT_TRUE(Board().TileByRC(cloudRow, cloudCol)->isLock);
    Look(cloudRow, cloudCol);
    ASSERT_TRUE(ShovelOver(cloudRow, cloudCol));
    EXPECT_TRUE(Script("wait 0.3\nexpect form-open 147 == false"));

    // The shovel is still out at the clouded tile and ShovelOver would go on using it. This press
    // takes it away, so that the next one comes out in the new view.
    ASSERT_TRUE(Script("shovel\nwait 0.1"));
    Look(AreaRow, AreaCol);
    // This lock is the piece's own, a different flag from the tile's isLock above: a grey piece
    // can be asked about, a piece on a locked tile cannot.
    ASSERT_TRUE(At(AreaRow, AreaCol)->Data()->Lock());
    ASSERT_TRUE(ShovelOver(AreaRow, AreaCol));
    ASSERT_NE(Form(), nullptr);
    EXPECT_TRUE(Form()->Removable());
}

TEST_F(Shovel, RemovingABuildingUnderConstructionStopsItsCountdownAndFreesItsWorkerSlot) {
    // The work ends 600,000 ms, ten minutes, after the clock's start, so it is still running when
    // the shovel comes.
    Put(1301, AreaRow, AreaCol, 1, 0, StartClockMs + 600 * 1000LL);
    ASSERT_NO_FATAL_FAILURE(Boot());
    Mossvale::BoxEntity* building = At(AreaRow, AreaCol);
    ASSERT_NE(building, nullptr);
    ASSERT_NE(building->GetCountDown(), nullptr);
    Mossvale::GameManager& wallet = *Mossvale::Mossvale::GameManager;
    const int working = wallet.WorkNum();
    ASSERT_GE(working, 1);
    // Slots and countdowns are both compared with their numbers before the dig, so other work
    // already running on the island does not disturb the check.
    const size_t counts = Mossvale::Mossvale::CountManager->Count();

    ASSERT_TRUE(ShovelOver(AreaRow, AreaCol));
    ASSERT_TRUE(Script("tap ui " + Forms + "ShovelForm/Panel/Bg/OkBtn\"\nwait 3"));

    EXPECT_EQ(At(AreaRow, AreaCol), nullptr);
    EXPECT_EQ(wallet.WorkNum(), working - 1);
    EXPECT_EQ(Mossvale::Mossvale::CountManager->Count(), counts - 1);
}

}  // namespace
