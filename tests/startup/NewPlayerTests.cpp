// A new player's first start: the fresh wallet and the tutorial's overlay,
// with nothing of the tutorial written until it is finished.
#include <fstream>

#include "StartupFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/kits/UGuiForm.h"
#include "frame/kits/UIExtension.h"
#include "frame/startup/ProcedureMain.h"
#include "tov/core/Game.h"
#include "tov/data/LocalizationManager.h"
#include "tov/ui/UIManager.h"
#include "board/pieces/BoxInfo.h"
#include "board/grid/MapManager.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserData.h"
#include "frame/player/UserInfo.h"
#include "progression/GuideManager.h"
#include "frame/startup/Mossvale.h"

namespace {

using NewPlayerTest = StartupFixture;

TEST_F(NewPlayerTest, TheFirstStartOpensTheTutorialWithTheFreshWallet) {
    Boot();
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5"));
    ASSERT_TRUE(Script("wait 0.5\nexpect form-open 103"));

    const Mossvale::UserData& user = Mossvale::UserInfo::CurUser();
    EXPECT_EQ(user.Gold, 100);
    EXPECT_EQ(user.Diamond, 10);
    EXPECT_EQ(user.Energy, 80);
    EXPECT_EQ(user.Exp, 0);
    EXPECT_EQ(user.Level, 1);
    ASSERT_NE(Mossvale::Mossvale::GuideManager, nullptr);
    EXPECT_TRUE(Mossvale::Mossvale::GuideManager->IsGuide());

    // Only the finished tutorial is ever written: the disk still says it has not begun.
    Mossvale::TovSettingHelper disk(root / "save");
    ASSERT_TRUE(disk.Load());
    auto saved = disk.GetObject<Mossvale::UserData>(Mossvale::SaveKeys::User);
    if (saved) {
        EXPECT_EQ(saved->GuideStep, 0);
    }
}

// A save that neither the settings file nor its backup can give back: the
// new game says so once, in the player's language, and keeps what was there.
TEST_F(NewPlayerTest, ASaveNeitherFileCanGiveBackIsToldOnceAndKeptAside) {
    Mossvale::TovSettingHelper disk(root / "save");
    disk.SetString("UserInfo.User", "{\"GuideStep\":99,\"Gold\":4000}");
    ASSERT_TRUE(disk.Save());
    {
        std::fstream file(root / "save" / "TovFrameworkSetting.dat", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(0);
        file.write("XYZ", 3);  // no longer a settings file
    }
    Boot();
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5\nwait-until form-open 105 within 1"));
    auto* toast = Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::TipForm);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetGameObject().Find("Bg/TipText")->GetComponent<Engine::Text>()->GetText(),
              TovFramework::Game::Localization->GetString(Mossvale::ProcedureMain::SaveUnreadableKey));
    EXPECT_NE(TovFramework::Game::Localization->GetString(Mossvale::ProcedureMain::SaveUnreadableKey),
              Mossvale::ProcedureMain::SaveUnreadableKey);
    EXPECT_TRUE(std::filesystem::exists(root / "save" / "TovFrameworkSetting.dat.bad"));
    EXPECT_TRUE(Script("wait-until form-open 105 == false within 5\nwait 3\nexpect form-open 105 == false"));
}

}  // namespace
