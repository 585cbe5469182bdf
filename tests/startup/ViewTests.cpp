/*
 * Drives single views and forms inside a booted headless game and checks what shows, what is
 * stored and what is reported. The bar test builds its own small object tree and calls the view
 * directly. The splash tests run to ProcedurePreload, one of them on to ProcedureMain, and any
 * stored preference is written before Boot. The form tests pass the gate and wait for
 * ProcedureMain first, then open a form by id and follow it with script lines until it is gone.
 */
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "StartupFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/kits/UIExtension.h"
#include "frame/startup/ProgreeView.h"
#include "frame/startup/SplashView.h"
#include "frame/startup/WaitForm.h"
#include "services/NetworkEventArgs.h"
#include "tov/core/EventPool.h"
#include "tov/ui/UIManager.h"

namespace {

using TovFramework::Game;

// One bar of `all` steps with `remain` of them lit. The left end shows in each case and the right
// end only when `remain` equals `all`, so `lit` is what is left between them: 3 of 5 is the left
// end plus 2 middles, 5 of 5 is both ends plus 3.
struct BarCase {
    int all;
    int remain;
    // Expected fill of an end piece: 1/5 = 0.2 for five steps, but 0.495 for two, just under a
    // half.
    float endFill;
    bool right;
    int lit;  // middle segments shown
};

class ProgreeViewTest : public StartupFixture, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ProgreeViewTest, LitSegmentsFollowTheCount) {
    Boot();
    auto* bar = app->GetWorld().CreateObject("Bar");
    bar->AddComponent<Engine::RectTransform>()->SetSizeDelta({500, 32});
    nlohmann::json fields = {{"centers", nlohmann::json::array()}};
    for (const char* name : {"Left", "Right", "C0", "C1", "C2"}) {
        auto* part = bar->CreateChild(name);
        part->AddComponent<Engine::RectTransform>();
        part->AddComponent<Engine::Image>();
        // Only the three middle parts are listed in the fields, in the order the view must light
        // them; Left and Right are not passed to Configure.
        if (name[0] == 'C') fields["centers"].push_back(name);
    }
    auto* view = bar->AddComponent<Mossvale::ProgreeView>();
    view->Configure(fields);
    const auto& c = GetParam();
    view->Init(c.all, c.remain);
    EXPECT_FLOAT_EQ(view->Left()->FillAmount(), c.endFill);
    EXPECT_TRUE(view->Left()->GetGameObject().ActiveSelf());
    EXPECT_EQ(view->Right()->GetGameObject().ActiveSelf(), c.right);
    if (c.right) {
        EXPECT_FLOAT_EQ(view->Right()->FillAmount(), c.endFill);
    }
    const auto centers = view->Centers();
    const float seg = 500.0f / static_cast<float>(c.all);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(centers[i]->GetGameObject().ActiveSelf(), i < c.lit) << "segment " << i;
        // A hidden segment's size and position are not checked, so the two-step bars stop here for
        // all three.
        if (i >= c.lit) continue;
        auto* rect = centers[i]->GetGameObject().GetComponent<Engine::RectTransform>();
        EXPECT_FLOAT_EQ(rect->SizeDelta().x, seg);
        // -250 is half the bar's width of 500, and the first step belongs to the left end, hence i
        // + 1. With five steps a segment is 100 wide and the centres fall at -100, 0 and 100.
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, -250.0f + seg * static_cast<float>(i + 1) + seg * 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Bars, ProgreeViewTest,
                         ::testing::Values(BarCase{2, 1, 0.495f, false, 0}, BarCase{2, 2, 0.495f, true, 0},
                                           BarCase{5, 3, 0.2f, false, 2}, BarCase{5, 5, 0.2f, true, 3}));

// While the real-name dialog owns the tick, tapping it changes nothing.
TEST_F(StartupFixture, TheForcedTickCannotBeChanged) {
    Boot();
    ASSERT_TRUE(Script("wait-until procedure == ProcedurePreload within 2"));
    auto* splash = app->GetWorld().Find("Splash")->GetComponent<Mossvale::SplashView>();
    splash->SetRealName(true);
    ASSERT_TRUE(splash->IsTicked());
    splash->SelectBtnClick();
    EXPECT_TRUE(splash->IsTicked());
    // The forced tick must not be stored either, or the next start would show it as the player's
    // own choice.
    EXPECT_FALSE(app->Prefs().HasKey(Mossvale::SplashView::PrivacyKey));
}

// A returning player who ticked the box before sees it ticked.
TEST_F(StartupFixture, AStoredTickShowsFromTheStart) {
    Engine::PlayerPrefs prefs(root / "save" / "PlayerPrefs.json");
    prefs.SetInt(Mossvale::SplashView::PrivacyKey, 1);
    ASSERT_TRUE(prefs.Save());
    Boot();
    // The box itself is not tapped: the stored tick alone has to let the button through to the
    // island.
    EXPECT_TRUE(Script("wait-until procedure == ProcedurePreload within 2\n"
                       "expect object-active Splash/Privacy/SelectBtn/Select\n"
                       "tap ui Splash/RealNameBtn\n"
                       "wait-until procedure == ProcedureMain within 5"));
}

// The cloud-save dialog's close uploads through UploadDataDirect, which
// reports the upload's outcome: with no account nothing is sent, a failure.
TEST_F(StartupFixture, TheCloudSaveDialogsCloseReportsItsUpload) {
    Boot();
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5"));
    std::vector<std::pair<bool, bool>> results;
    Game::Event->Subscribe<Mossvale::NetworkEventArgs>(
        [&results](const void*, Mossvale::NetworkEventArgs& e) { results.emplace_back(e.Suc, e.Reward); });
    ASSERT_TRUE(Mossvale::UIExtension::OpenUIForm(*Game::UI, Mossvale::UIFormId::ProgressForm, std::int32_t{120000005}));
    ASSERT_TRUE(Script("wait-until form-open 144 within 2"));
    auto* form = Mossvale::UIExtension::GetUIForm(*Game::UI, Mossvale::UIFormId::ProgressForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetGameObject().Find("Bg/LevelText")->GetComponent<Engine::Text>()->GetText(), "12");
    form->GetGameObject().Find("Bg/CloseBtn")->GetComponent<Engine::Button>()->OnClick().Invoke();
    EXPECT_TRUE(Script("wait 0.1\nexpect form-open 144 == false"));
    // Exactly one event is expected, with both Suc and Reward false; a second report from the same
    // close would fail here too.
    EXPECT_EQ(results, (std::vector<std::pair<bool, bool>>{{false, false}}));
}

TEST_F(StartupFixture, AWaitFormNobodyClosesIsGoneAfterAMinute) {
    Boot();
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5"));
    ASSERT_TRUE(Mossvale::UIExtension::OpenUIForm(*Game::UI, Mossvale::UIFormId::WaitForm));
    // Brackets the minute: still open 59 seconds after it was seen open, gone at most 2 seconds
    // later.
    EXPECT_TRUE(Script("wait-until form-open 108 within 2\nwait 59\nexpect form-open 108\n"
                       "wait-until form-open 108 == false within 2"));
}

}  // namespace
