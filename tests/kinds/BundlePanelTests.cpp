// The bundle panel and the bag in the real game: grants gather in the panel
// while their form is open, the panel then moves away and leaves the bag at
// the camera, and the player unpacks or drags the bag with a finger.
#include <gtest/gtest.h>

#include <cstdio>

#include "board/bundles/ShopBoxEntity.h"
#include "board/bundles/ShopBoxForm.h"
#include "board/pieces/BoxEntity.h"
#include "engine/core/GameObject.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/UserInfo.h"
#include "startup/IslandSaveFixture.h"
#include "store/ShopManager.h"
#include "tov/core/Game.h"

namespace {

using Mossvale::ShopBoxType;

// Runs the real game over a saved island. Grant hands a piece to the ShopManager, whose panel
// collects the bundle; MoveBox, called when the granting form closes, sends the panel away and
// puts a bag on the island. Tests look at three places that must agree: the panel, the bags in
// MapBoxes, and the saved records in RewardBoxs. BootSaved has to come first in a test, as the
// helpers reach into the running game.
class BundlePanel : public IslandSaveFixture {
protected:
    BundlePanel() { LookAt(17, 7); }
    Mossvale::ShopManager& Shop() const { return *Mossvale::Mossvale::ShopManager; }
    // Looked up afresh at each call, since the panel comes and goes during a test. Null if the
    // form found is not a ShopBoxForm.
    Mossvale::ShopBoxForm* Panel() const {
        return dynamic_cast<Mossvale::ShopBoxForm*>(Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ShopBoxForm));
    }
    // The type decides where the panel stands: Daily puts it at DailyPos and Shop at ShopPos.
    void Grant(int id, ShopBoxType type = ShopBoxType::Shop) {
        Shop().MoveToBox(id, Board().GetPicSprite(id), {0, 0, 0}, type);
    }
    // A place in the form the scripts read, such as "world 1.50 -1.00". Rounding to two decimals
    // moves it by at most 0.005, well inside the 0.05 that the drag test allows.
    static std::string World(Engine::Vec3 at) {
        char text[64];
        std::snprintf(text, sizeof text, "world %.2f %.2f", at.x, at.y);
        return text;
    }
    // The saved island may hold such pieces already, so tests compare the count before and after
    // instead of expecting a fixed number.
    int OnBoard(int id) const {
        int found = 0;
        for (const auto& data : Board().BoxDatas()) found += data->BoxId() == id;
        return found;
    }
};

TEST_F(BundlePanel, GrantsGatherInThePanelWhichThenLeavesTheBagAtTheCamera) {
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    for (int id : {1301, 1302, 1303}) Grant(id, ShopBoxType::Daily);
    // The first wait is for the panel to open, the second for the three icons to finish flying to
    // their slots.
    ASSERT_TRUE(Script("wait-until form-open 117 within 1\nwait 0.6"));
    Mossvale::ShopBoxForm* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->PanelPosition(), Mossvale::ShopBoxForm::DailyPos);
    EXPECT_EQ(panel->SlotsShown(), (std::vector<std::string>{"UI_pic_Build_1_1", "UI_pic_Build_1_2", "UI_pic_Build_1_3"}));
    for (const char* slot : {"1", "2", "3"}) {
        Engine::GameObject* icon = panel->GetGameObject().Find(std::string("Bg/Item") + slot);
        Engine::GameObject* end = panel->GetGameObject().Find(std::string("Bg/End") + slot);
        ASSERT_TRUE(icon && end);
        EXPECT_NEAR(Engine::Vec3::Distance(icon->GetTransform().Position(), end->GetTransform().Position()), 0, 1e-3)
            << "icon " << slot << " lands on its slot of the laid-out panel";
    }
    EXPECT_TRUE(Shop().MapBoxes().empty());

    Shop().MoveBox();  // the granting form closed
    ASSERT_TRUE(Script("wait 0.7\nexpect form-open 117 == false"));
    ASSERT_EQ(Shop().MapBoxes().size(), 1u);
    Mossvale::ShopBoxEntity* bag = Shop().MapBoxes().front();
    EXPECT_EQ(bag->Ids(), (std::vector<int>{1301, 1302, 1303}));
    const Engine::Vec3 camera = Mossvale::Mossvale::InputManager->CameraPos();
    EXPECT_NEAR(bag->GetTransform().Position().x, camera.x, 1e-3);
    EXPECT_NEAR(bag->GetTransform().Position().y, camera.y, 1e-3);
    // With no current bundle left, the next grant can't join the one whose bag is already on the
    // island.
    EXPECT_EQ(Shop().CurRewardInfo(), nullptr);

    // The next grant starts a bundle of its own.
    Grant(1401);
    // The second record is there right after the grant, with no frame run and no panel open yet.
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().RewardBoxs.size(), 2u);
}

TEST_F(BundlePanel, FiveGrantsEndWithTheFifthInTheThirdSlotAndTheBagShowsTheFirstTheSecondAndTheFifth) {
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    Grant(1301);
    ASSERT_TRUE(Script("wait-until form-open 117 within 1\nwait 0.1"));
    // There are three slots, so 1302 and 1303 fill the second and third, and later grants land in
    // the third again. NextSlot therefore stays at index 2, and the slot ends up showing 1305.
    for (int id : {1302, 1303, 1304, 1305}) Grant(id);
    ASSERT_TRUE(Script("wait 0.6"));
    EXPECT_EQ(Panel()->PanelPosition(), Mossvale::ShopBoxForm::ShopPos);
    EXPECT_EQ(Panel()->SlotsShown()[2], "UI_pic_Build_1_5");
    EXPECT_EQ(Panel()->NextSlot(), 2);
    Shop().MoveBox();
    ASSERT_TRUE(Script("wait 0.7"));
    ASSERT_EQ(Shop().MapBoxes().size(), 1u);
    EXPECT_EQ(Shop().MapBoxes().front()->SlotsShown(),
              (std::vector<std::string>{"UI_pic_Build_1_1", "UI_pic_Build_1_2", "UI_pic_Build_1_5"}));
    // The bag draws three pieces, but the record keeps all five, so none of the grants is lost.
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().RewardBoxs[0].Ids.size(), 5u);
}

TEST_F(BundlePanel, ARestartWhileThePanelIsOpenFindsTheBundleOnTheIsland) {
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    Grant(1301);
    Grant(1601);
    ASSERT_TRUE(Script("wait-until form-open 117 within 1"));
    // MoveBox is never called here. The bundle survives because its record is saved while the
    // panel is still open, and the start of the game turns records into bags.
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_EQ(Shop().MapBoxes().size(), 1u);
    EXPECT_EQ(Shop().MapBoxes().front()->Ids(), (std::vector<int>{1301, 1601}));
    EXPECT_TRUE(Script("expect form-open 117 == false"));
}

TEST_F(BundlePanel, AGrantingFormThatClosesWhileThePanelIsStillOpeningStillSendsTheBundleToTheIsland) {
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    // Closed in the grant's own frame the panel is not there yet; a frame on
    // it is there with its icons still to fly.
    const std::vector<int> granted{1301, 1302};
    // The loop counter is both the number of frames to wait and the index of the piece granted:
    // 1301 is closed after 0 frames and 1302 after 1.
    for (size_t frames = 0; frames < granted.size(); ++frames) {
        SCOPED_TRACE("closed " + std::to_string(frames) + " frame(s) after the grant");
        Grant(granted[frames], ShopBoxType::DropAds);
        Frames(static_cast<int>(frames));
        if (frames == 0) {
            ASSERT_EQ(Shop().BoxForm(), nullptr) << "the panel is still opening";
        }
        Shop().MoveBox();  // the granting form closed
        // Has to cover the whole course: the panel opening, the icon's flight and the panel moving
        // away.
        ASSERT_TRUE(Script("wait 1.5\nexpect form-open 117 == false"));
        ASSERT_EQ(Shop().MapBoxes().size(), frames + 1);
        // The newest bag is the last one and holds just its own piece, so the second grant did not
        // slip into the first bundle.
        EXPECT_EQ(Shop().MapBoxes().back()->Ids(), std::vector<int>{granted[frames]});
    }
}

TEST_F(BundlePanel, TheBagIsDraggedWithAFingerAndATapUnpacksItOntoTheNearestTiles) {
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    const Engine::Vec3 camera = Mossvale::Mossvale::InputManager->CameraPos();
    Mossvale::UserInfo::CurMapInfo().RewardBoxs.push_back({camera.x, camera.y, {1301, 1302}});
    // Makes the bags from the saved records, which is why the record is put into the save first.
    Shop().InitRewardBox();
    ASSERT_TRUE(Script("wait 0.2"));
    ASSERT_EQ(Shop().MapBoxes().size(), 1u);
    const int houses = OnBoard(1301), workshops = OnBoard(1302);
    const Engine::Vec3 to{camera.x + 1.5f, camera.y - 1.0f, 0};
    ASSERT_TRUE(Script("drag " + World(camera) + " to " + World(to) + " over 0.6\nwait 0.2"));
    // A reference into the saved list. The tap below empties that list, so it must not be read
    // after the tap.
    const auto& record = Mossvale::UserInfo::CurMapInfo().RewardBoxs[0];
    EXPECT_NEAR(record.PosX, to.x, 0.05);
    EXPECT_NEAR(record.PosY, to.y, 0.05);
    EXPECT_EQ(OnBoard(1302), workshops) << "a drag unpacks nothing";

    ASSERT_TRUE(Script("tap " + World(to) + "\nwait 0.8"));
    EXPECT_TRUE(Shop().MapBoxes().empty());
    EXPECT_TRUE(Mossvale::UserInfo::CurMapInfo().RewardBoxs.empty());
    EXPECT_EQ(OnBoard(1301), houses + 1);
    EXPECT_EQ(OnBoard(1302), workshops + 1);
    // The bag was unpacked where the drag had left it, so the tile to look at is the one at the
    // drag's end and not the one at the camera.
    const Mossvale::MapTile* under = Board().GetTile(to);
    ASSERT_NE(under, nullptr);
    ASSERT_NE(under->Box, nullptr);
    EXPECT_EQ(under->Box->BoxId(), 1301) << "the first id lands under the bag";
}

}  // namespace
