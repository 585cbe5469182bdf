// The side-mode portals on the island: a touch on the explore portal below
// its level shows the level it opens at, and from that level opens the
// explore entry; a level-up to 9 glides the camera to the activity portal
// and points at it, and the main screen shows its activity button.
#include "board/grid/ActivityEnter.h"
#include "board/grid/InputManager.h"
#include "board/panels/ArrowPanel.h"
#include "board/grid/TouchController.h"
#include "engine/core/Transform.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "engine/ui/Text.h"
#include "progression/TipForm.h"
#include "progression/mainscreen/MainScreenFixture.h"

namespace {

constexpr int TipFormId = 105, ExploreChoice = 151, LevelUp = 101;
constexpr float ExploreX = 12.1f, ExploreY = -9.8f;

class Portals : public MainScreenFixture {
protected:
    // Moves the camera so that the portal's world point can be touched, runs two frames, and then
    // hands back the script text for the tap. The touch itself happens when the caller passes that
    // text to Script; calling this alone just moves the camera.
    std::string TapExplorePortal() {
        Mossvale::Mossvale::InputManager->SetCameraPos(ExploreX, ExploreY);
        Frames(2);
        return "tap world " + std::to_string(ExploreX) + " " + std::to_string(ExploreY) + "\nwait 0.3";
    }
    // Gives an empty string when the tip form is not there, is of another type or has no text
    // object, so a missing toast fails the comparison and does not crash the test.
    std::string Toast() const {
        auto* toast = dynamic_cast<Mossvale::TipForm*>(
            Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::TipForm));
        return toast && toast->TipText() ? toast->TipText()->GetText() : "";
    }
};

TEST_F(Portals, TheExplorePortalAtLevelTenNamesLevelElevenAndAtElevenOpensTheExploreEntry) {
    ASSERT_NO_FATAL_FAILURE(BootPlayer(10));
    Mossvale::ActivityEnter* portal = Board().GetActivityEnter(2);
    ASSERT_NE(portal, nullptr);
    EXPECT_TRUE(portal->GetGameObject().Find("ImageDown")->ActiveSelf());
    EXPECT_FALSE(portal->GetGameObject().Find("ImageUp")->ActiveSelf());
    ASSERT_TRUE(Script(TapExplorePortal()));
    EXPECT_TRUE(FormOpen(TipFormId));
    EXPECT_EQ(Toast(), "Unlocks at level 11");
    EXPECT_FALSE(FormOpen(ExploreChoice));

    // The first toast has to be gone before the second touch, or the last check, that no tip form
    // is open, would see the old one.
    ASSERT_TRUE(Script("wait 2.5"));
    // The level is written straight into the record, with no experience added, so the portal is
    // told through Reflash to swap ImageDown for ImageUp.
    Mossvale::UserInfo::CurUser().Level = 11;
    portal->Reflash();
    EXPECT_FALSE(portal->GetGameObject().Find("ImageDown")->ActiveSelf());
    EXPECT_TRUE(portal->GetGameObject().Find("ImageUp")->ActiveSelf());
    ASSERT_TRUE(Script(TapExplorePortal()));
    EXPECT_TRUE(FormOpen(ExploreChoice));
    EXPECT_FALSE(FormOpen(TipFormId));
}

TEST_F(Portals, TheActivityPortalBelowLevelNineNamesLevelNine) {
    ASSERT_NO_FATAL_FAILURE(BootPlayer(8));
    const Engine::Vec3 at = Board().GetActivityEnter(1)->GetTransform().Position();
    Mossvale::Mossvale::InputManager->SetCameraPos(at.x, at.y);
    Frames(2);
    ASSERT_TRUE(Script("tap world " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nwait 0.3"));
    EXPECT_EQ(Toast(), "Unlocks at level 9");
}

TEST_F(Portals, ALevelUpToNineGlidesTheCameraToTheActivityPortalAndPointsAtIt) {
    ASSERT_NO_FATAL_FAILURE(BootPlayer(8));
    Mossvale::GameManager& wallet = *Mossvale::Mossvale::GameManager;
    Mossvale::ActivityEnter* portal = Board().GetActivityEnter(1);
    ASSERT_NE(portal, nullptr);
    EXPECT_FALSE(Shown("LeftSide/ActivityBtn"));
    // This amount has to carry the player over one level, from 8 to 9; the assertion after it
    // stops the test if it lands elsewhere, since the rest depends on level 9.
    wallet.AddExp(wallet.MaxExp() + 1, true);
    ASSERT_EQ(Mossvale::UserInfo::CurUser().Level, 9);
    const std::string panel = "\"UI Form Instances/UI Group - Default/LevelForm/Panel\"";
    // The script waits for ClickText before it touches the panel. That touch closes the level-up
    // form, and the button and the arrow are checked with the form gone.
    ASSERT_TRUE(Script("wait-until object-active \"UI Form Instances/UI Group - Default/LevelForm/Panel/ClickText\" "
                       "within 3\ntap ui " + panel + "\nwait 0.2"));
    EXPECT_FALSE(FormOpen(LevelUp));
    EXPECT_TRUE(Shown("LeftSide/ActivityBtn"));
    ASSERT_NE(portal->arrowPanel, nullptr);
    EXPECT_TRUE(portal->arrowPanel->GetGameObject().ActiveSelf());
    // The arrow is up by now, but the camera is still given time to glide, so its position is read
    // after this wait.
    ASSERT_TRUE(Script("wait 1.2"));
    Mossvale::InputManager& input = *Mossvale::Mossvale::InputManager;
    const Engine::Vec3 target = portal->GetTransform().Position();
    // The expected stop is what GetSafePos returns for the portal's position; the camera is not
    // assumed to rest on the portal's own centre.
    const Engine::Vec3 safe = input.touchController->GetSafePos(target.x, target.y);
    const Engine::Vec3 camera = input.CameraPos();
    EXPECT_NEAR(camera.x, safe.x, 0.05f);
    EXPECT_NEAR(camera.y, safe.y, 0.05f);
    EXPECT_TRUE(input.canTouch);

    // A touch on the portal takes the arrow away; the activity choice is not built yet.
    ASSERT_TRUE(Script("tap world " + std::to_string(target.x) + " " + std::to_string(target.y) + "\nwait 0.3"));
    // The pointer itself is cleared, not just the object hidden, so arrowPanel has to be read
    // again after a touch.
    EXPECT_EQ(portal->arrowPanel, nullptr);
}

}  // namespace
