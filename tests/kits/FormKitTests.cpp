// The form kit: opening by form id, refusals, fades, sorting by group and
// depth, localised texts, the close on a tap beside the panel and Escape.
#include <gtest/gtest.h>

#include <vector>

#include "FormKitFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "frame/kits/BackKey.h"
#include "frame/kits/UIExtension.h"

using namespace Mossvale;

namespace {

// Tests the form kit from the outside: forms are opened through UIExtension by id, the loop is
// turned, and the result is read from the manager or the form. The constructor writes the form
// rows and a template for each row but one, which serves the failure case. Open is the usual way
// in and waits long enough for a form to load, while tests about loading or fading call OpenUIForm
// themselves and count frames. Forms stay open until a test closes them, so depths and counts
// depend on the order of opening.
class FormKitTest : public FormKitFixture {
protected:
    FormKitTest() {
        // The first flag after the group lets several copies of a form be open at once, and
        // GoldEffectForm alone has it set. MissingForm gets a row but no template below.
        Table<DRUIForm>(
            "\t100\t\tMainForm\tDefault\tFalse\tTrue\n"
            "\t105\t\tTipForm\tPopup\tFalse\tFalse\n"
            "\t107\t\tGoldEffectForm\tPopup\tTrue\tFalse\n"
            "\t110\t\tShopForm\tPopup\tFalse\tTrue\n"
            "\t113\t\tObjectForm\tPopup\tFalse\tTrue\n"
            "\t114\t\tSignForm\tPopup\tFalse\tTrue\n"
            "\t120\t\tMissingForm\tPopup\tFalse\tFalse\n");
        WriteForm("MainForm", "PlainForm");
        WriteForm("TipForm", "PlainForm", R"(, "openFade": false)");
        WriteForm("GoldEffectForm", "PlainForm");
        WriteForm("ShopForm", "BgCloseForm");
        WriteForm("ObjectForm", "BgCloseForm", R"(, "canClose": false)");
        // An order of 5 in the template, 7 on its badge, gives the sorting test an offset to find.
        WriteForm("SignForm", "PlainForm", "", 5);
    }
    // Returns null when the form is not open after two frames, so callers check the pointer before
    // use.
    UGuiForm* Open(UIFormId id) {
        UIExtension::OpenUIForm(*ui, id);
        Frames(2);
        return UIExtension::GetUIForm(*ui, id);
    }
};

TEST_F(FormKitTest, ASecondOpenIsRefusedWhileTheFormLoadsOrIsOpenUnlessItsRowAllowsSeveral) {
    // No frame runs between this call and the next, so the second one meets a form that is still
    // loading.
    const auto first = UIExtension::OpenUIForm(*ui, UIFormId::TipForm, std::string("a"));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(UIExtension::OpenUIForm(*ui, UIFormId::TipForm, std::string("b")), std::nullopt) << "still loading";
    Frames(2);
    EXPECT_TRUE(UIExtension::HasUIForm(*ui, UIFormId::TipForm));
    EXPECT_EQ(UIExtension::OpenUIForm(*ui, UIFormId::TipForm), std::nullopt) << "open";
    // Neither refused call left a copy behind.
    EXPECT_EQ(ui->GetUIGroup("Popup")->UIFormCount(), 1);

    const auto flightA = UIExtension::OpenUIForm(*ui, UIFormId::GoldEffectForm);
    const auto flightB = UIExtension::OpenUIForm(*ui, UIFormId::GoldEffectForm);
    ASSERT_TRUE(flightA && flightB);
    // Two copies of one form are told apart by their serial ids.
    EXPECT_NE(*flightA, *flightB);
    Frames(2);
    // One TipForm and two copies of GoldEffectForm.
    EXPECT_EQ(ui->GetUIGroup("Popup")->UIFormCount(), 3);
}

TEST_F(FormKitTest, FormsAreFoundByIdAndGroup) {
    Open(UIFormId::MainForm);
    EXPECT_TRUE(UIExtension::HasUIForm(*ui, UIFormId::MainForm, "Default"));
    EXPECT_FALSE(UIExtension::HasUIForm(*ui, UIFormId::MainForm, "Popup"));
    // An unknown group gives a plain false, not an error.
    EXPECT_FALSE(UIExtension::HasUIForm(*ui, UIFormId::MainForm, "NoSuchGroup"));
    EXPECT_FALSE(UIExtension::HasUIForm(*ui, 9999));
    EXPECT_EQ(UIExtension::GetUIForm(*ui, 9999), nullptr);
    EXPECT_NE(UIExtension::GetUIForm(*ui, 100, "Default"), nullptr);
}

TEST_F(FormKitTest, AnIdWithoutARowOrAFormWithoutATemplateShowsNothingWithOneLogLine) {
    struct Case {
        int id;
        const char* named;
    };
    // 9999 fails at the row lookup and 120 at loading the template; the log must name the id in
    // the first case and the form in the second.
    for (const Case c : {Case{9999, "9999"}, Case{120, "MissingForm"}}) {
        testing::internal::CaptureStderr();
        UIExtension::OpenUIForm(*ui, c.id);
        Frames(2);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(UIExtension::HasUIForm(*ui, c.id)) << c.id;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find(c.named), std::string::npos) << log;
    }
}

TEST_F(FormKitTest, AFormWithoutOpenFadeIsAtFullAlphaAtOnceOthersFadeInOverAThirdOfASecond) {
    auto* tip = Open(UIFormId::TipForm);
    ASSERT_NE(tip, nullptr);
    EXPECT_FLOAT_EQ(tip->CanvasGroup()->Alpha(), 1);

    UIExtension::OpenUIForm(*ui, UIFormId::MainForm);
    // A single frame opens the form with its fade barely begun, which Open's two frames would not
    // show as clearly.
    Frame();
    auto* main = UIExtension::GetUIForm(*ui, UIFormId::MainForm);
    ASSERT_NE(main, nullptr);
    EXPECT_LT(main->CanvasGroup()->Alpha(), 0.2f);
    // Nine frames of 0.02 s add 0.18 s, a little over half of the fade, so the alpha lies well
    // inside 0.4 to 0.9.
    Frames(9, 0.02);
    EXPECT_GT(main->CanvasGroup()->Alpha(), 0.4f);
    EXPECT_LT(main->CanvasGroup()->Alpha(), 0.9f);
    // Eight more frames bring the total past 0.34 s, beyond a third of a second, and the alpha
    // must stop at exactly 1.
    Frames(8, 0.02);
    EXPECT_FLOAT_EQ(main->CanvasGroup()->Alpha(), 1);
}

TEST_F(FormKitTest, APlainCloseIsImmediateAndAFadedCloseTakesAThirdOfASecond) {
    auto* main = Open(UIFormId::MainForm);
    ASSERT_NE(main, nullptr);
    main->Close();
    // Checked without turning the loop: Close with no argument takes the form away within the
    // call.
    EXPECT_FALSE(UIExtension::HasUIForm(*ui, UIFormId::MainForm));

    auto* again = Open(UIFormId::MainForm);
    ASSERT_NE(again, nullptr);
    // 0.4 s lets the opening fade finish, so the closing fade starts from full alpha.
    Frames(20, 0.02);
    again->Close(false);
    Frames(10, 0.02);
    EXPECT_TRUE(UIExtension::HasUIForm(*ui, UIFormId::MainForm)) << "0.2 s into the fade";
    // After 0.2 s of a fade of about 0.33 s some 0.4 of the alpha is left, hence the bound of 0.6.
    EXPECT_LT(again->CanvasGroup()->Alpha(), 0.6f);
    // Seven more frames make 0.34 s, just past the end of the fade.
    Frames(7, 0.02);
    EXPECT_FALSE(UIExtension::HasUIForm(*ui, UIFormId::MainForm));
}

TEST_F(FormKitTest, CanvasesSortByGroupDepthDepthInGroupAndTheirOwnOffset) {
    // The two forms opened first take depths 1 and 2 in Popup, which leaves 3 for SignForm.
    Open(UIFormId::TipForm);
    Open(UIFormId::ShopForm);
    auto* sign = Open(UIFormId::SignForm);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->DepthInUIGroup(), 3);
    EXPECT_EQ(sign->OriginalDepth(), 5);
    // Group depth 2 gives 20000, depth 3 in the group gives 300 and the template's own order adds
    // 5: 20305.
    EXPECT_EQ(sign->Depth(), 20305);
    auto* badge = sign->GetGameObject().Find("Panel/Bg/Badge")->GetComponent<Engine::Canvas>();
    // A nested canvas is shifted with its form and keeps its distance: 20000 + 300 + 7.
    EXPECT_EQ(badge->SortingOrder(), 20307);
    auto* helper = dynamic_cast<UGuiGroupHelper*>(&ui->GetUIGroup("Popup")->Helper());
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->Canvas()->SortingOrder(), 20000);
}

TEST_F(FormKitTest, TextsTakeTheMainFontAndThePlayersLanguage) {
    // The title's template text "Close" serves as the key, so the entry has to exist before the
    // form opens.
    localization->AddRawString("Close", "Fermer");
    UGuiForm::SetMainFont("MainFont");
    // An empty name is ignored, so "MainFont" must still be in force when the form opens.
    UGuiForm::SetMainFont("");
    auto* main = Open(UIFormId::MainForm);
    // The font is set on the class and shared by all forms, so it is put back for later tests. The
    // open form keeps the font it took.
    UGuiForm::SetMainFont("Default");
    ASSERT_NE(main, nullptr);
    auto* title = main->GetGameObject().Find("Panel/Bg/Title")->GetComponent<Engine::Text>();
    EXPECT_EQ(title->GetText(), "Fermer");
    EXPECT_EQ(title->Font(), "MainFont");
}

TEST_F(FormKitTest, ATapBesideThePanelClosesOnlyFormsThatAllowIt) {
    // The screen is 540 by 960, so onFace is its middle, where the 400 by 400 face lies, and
    // beside falls on the panel outside the face.
    const Engine::Vec2 beside{270, 100}, onFace{270, 480};
    struct Case {
        UIFormId id;
        Engine::Vec2 at;
        bool closes;
    };
    // ShopForm is tapped on its face first and must stay, which shows that the place of the tap
    // decides, not just the kind of form.
    for (const Case c : {Case{UIFormId::ShopForm, onFace, false}, Case{UIFormId::ShopForm, beside, true},
                         Case{UIFormId::ObjectForm, beside, false}, Case{UIFormId::MainForm, beside, false}}) {
        ASSERT_NE(Open(c.id), nullptr);
        Tap(c.at);
        EXPECT_EQ(UIExtension::HasUIForm(*ui, c.id), !c.closes) << static_cast<int>(c.id) << " at " << c.at.y;
        // A form that stayed open would cause the next Open of the same id to be refused, so it is
        // closed by hand.
        if (auto* form = UIExtension::GetUIForm(*ui, c.id)) form->Close();
        Frame();
    }
}

// Escape presses what the phone's back gesture would: the background of the
// topmost form that a tap there closes, by the same button, and nothing else.
TEST_F(FormKitTest, EscapeClosesTheTopmostFormThatClosesOnItsBackground) {
    host->AddComponent<Mossvale::BackKey>();
    // Each press is also released, in a frame of its own, so the second call counts as a new
    // press.
    auto escape = [this] {
        backend->Inject(Engine::KeyEvent{Engine::Key::Escape, true});
        Frame();
        backend->Inject(Engine::KeyEvent{Engine::Key::Escape, false});
        Frame();
    };
    Open(UIFormId::MainForm);
    Open(UIFormId::ShopForm);
    Open(UIFormId::SignForm);  // plain, above the shop
    escape();
    // SignForm lies above the shop but does not close on its background, so the press passes over
    // it to the shop.
    EXPECT_FALSE(UIExtension::HasUIForm(*ui, UIFormId::ShopForm));
    EXPECT_TRUE(UIExtension::HasUIForm(*ui, UIFormId::SignForm));
    EXPECT_TRUE(UIExtension::HasUIForm(*ui, UIFormId::MainForm));
    escape();  // nothing left that closes on its background
    EXPECT_TRUE(UIExtension::HasUIForm(*ui, UIFormId::SignForm));
    EXPECT_TRUE(UIExtension::HasUIForm(*ui, UIFormId::MainForm));

    // A form that may not close now takes the press and stays, as it would the tap.
    Open(UIFormId::ShopForm);
    Open(UIFormId::ObjectForm);
    escape();
    EXPECT_TRUE(UIExtension::HasUIForm(*ui, UIFormId::ObjectForm));
    // The shop beneath would have closed, so its staying open shows that the press is not handed
    // down.
    EXPECT_TRUE(UIExtension::HasUIForm(*ui, UIFormId::ShopForm));
}

}  // namespace
