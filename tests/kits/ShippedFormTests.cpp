// The shipped form table and templates: every form the kits open has a row
// and a template whose root is a registered form, and the toast works.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "FormKitFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Text.h"
#include "board/grid/BoardTypes.h"
#include "board/palace/LandForm.h"
#include "frame/kits/FrameKitTypes.h"
#include "frame/kits/UIExtension.h"
#include "engine/ui/Image.h"
#include "explore/ExploreTypes.h"
#include "frame/tables/DRBox.h"
#include "progression/ArrowTipArgs.h"
#include "progression/ArrowTipForm.h"
#include "progression/ProgressionTypes.h"
#include "progression/TipForm.h"
#include "progression/TipMergeForm.h"
#include "store/StoreTypes.h"
#include "tov/data/AssetUtility.h"

using namespace Mossvale;

namespace {

// Checks the form table and templates by loading the data files themselves, then opening a few
// forms and stepping time to see them live and die. The fixture registers the types of five kits,
// loads both tables and adds the UI groups, all before a test body runs. Forms are opened through
// UIExtension and looked up by id after two frames. Lifetimes are checked from both sides, once
// shortly before the limit and once just after it.
class ShippedFormTest : public FormKitFixture {
protected:
    ShippedFormTest() : FormKitFixture(true) {
        FrameKitTypes::Register(app->Types());
        ProgressionTypes::Register(app->Types());
        BoardTypes::Register(app->Types());
        ExploreTypes::Register(app->Types());
        StoreTypes::Register(app->Types());
        auto* table = tables->CreateDataTable<DRUIForm>();
        // An empty optional means the table loaded without an error. EXPECT is used because a
        // gtest ASSERT cannot return out of a constructor.
        EXPECT_EQ(tables->LoadDataTableNow(*table, "UIForm", "Assets/GameMain/DataTables/UIForm.txt"), std::nullopt);
        auto* boxes = tables->CreateDataTable<DRBox>();
        EXPECT_EQ(tables->LoadDataTableNow(*boxes, "Box", "Assets/GameMain/DataTables/Box.txt"), std::nullopt);
        // ToastsMayStack looks up the "Tip" group by name, so that name has to stay in this list.
        for (const char* group : {"Main", "Default", "Guide", "Loading", "Tip"}) ui->AddUIGroup(group, 3);
    }
};

TEST_F(ShippedFormTest, EveryFormTheKitsOpenHasARowAndATemplateWithARegisteredForm) {
    // The list is written by hand: a new UIFormId is not covered until it is added here.
    for (const UIFormId id :
         {UIFormId::TipForm, UIFormId::ArrowTipForm, UIFormId::TipMergeForm, UIFormId::ExploreDropForm,
          UIFormId::AnimalForm, UIFormId::OrderForm, UIFormId::TalkForm, UIFormId::GoldEffectForm,
          UIFormId::ExploreChoiceForm, UIFormId::ExploreForm, UIFormId::LevelEventForm, UIFormId::PlaceForm,
          UIFormId::PlaceLockForm, UIFormId::PlaceStarForm, UIFormId::LandForm, UIFormId::ShopBoxForm}) {
        const auto* row = tables->GetDataTable<DRUIForm>()->GetDataRow(static_cast<int>(id));
        // The row is dereferenced next, so a missing one ends the whole test and the forms after
        // it go unchecked. The id is printed because there is no asset name to show yet.
        ASSERT_NE(row, nullptr) << static_cast<int>(id);
        // The row holds a short asset name; GetUIFormAsset makes it an asset path, and Resolve
        // turns that into a file on disk or nothing.
        const auto file = app->Assets().Resolve(TovFramework::AssetUtility::GetUIFormAsset(row->AssetName()));
        ASSERT_TRUE(file.has_value()) << row->AssetName();
        const auto form = Engine::ObjectTemplate::Load(file->string());
        ASSERT_TRUE(form.has_value()) << row->AssetName();
        // One known component type on the root is enough. Other components of the root may be
        // unknown, and child objects are not looked at.
        bool registered = false;
        for (const auto& record : form->Root().components) {
            registered = registered || app->Types().Has(record["type"].get<std::string>());
        }
        EXPECT_TRUE(registered) << row->AssetName();
    }
}

TEST_F(ShippedFormTest, TheLandFormsNumbersComeFromItsTemplateWhenItGivesThem) {
    // No template is involved here, so these numbers are the ones the class itself starts with.
    LandForm defaults;
    EXPECT_EQ(defaults.LandNum, (std::array<int, 2>{22, 14}));
    EXPECT_EQ(defaults.DiamondNum, (std::array<int, 2>{699, 499}));
    LandForm given;
    // Each key is judged on its own: the single number for LandNum is refused while the pair for
    // DiamondNum is still taken.
    given.Configure(nlohmann::json{{"DiamondNum", {650, 450}}, {"LandNum", {1}}});
    EXPECT_EQ(given.DiamondNum, (std::array<int, 2>{650, 450}));
    EXPECT_EQ(given.LandNum, (std::array<int, 2>{22, 14})) << "not a pair: the defaults stay";
}

TEST_F(ShippedFormTest, AToastShowsItsTextFadesInAndGoesAfterTwoSeconds) {
    // OpenTipForm is given a key, not a text, so the string has to be known for the toast to show
    // it. OpenTipFormRaw below takes the text itself.
    localization->AddRawString("NoSpace", "Not enough space!");
    ASSERT_TRUE(UIExtension::OpenTipForm(*ui, "NoSpace").has_value());
    Frames(2);
    auto* tip = dynamic_cast<TipForm*>(UIExtension::GetUIForm(*ui, UIFormId::TipForm));
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->TipText(), nullptr);
    EXPECT_EQ(tip->TipText()->GetText(), "Not enough space!");
    // Only two frames have passed, so the fade must still be in its first half.
    EXPECT_LT(tip->CanvasGroup()->Alpha(), 0.5f);
    // 30 frames of 0.05 s make 1.5 s: the fade is over and the toast is still open. The 12 frames
    // further down add 0.6 s, which passes the two seconds.
    Frames(30, 0.05);
    EXPECT_FLOAT_EQ(tip->CanvasGroup()->Alpha(), 1);
    EXPECT_TRUE(UIExtension::HasUIForm(*ui, UIFormId::TipForm));
    Frames(12, 0.05);
    EXPECT_FALSE(UIExtension::HasUIForm(*ui, UIFormId::TipForm));
}

TEST_F(ShippedFormTest, ToastsMayStack) {
    EXPECT_TRUE(UIExtension::OpenTipFormRaw(*ui, "one").has_value());
    EXPECT_TRUE(UIExtension::OpenTipFormRaw(*ui, "two").has_value());
    Frames(2);
    EXPECT_EQ(ui->GetUIGroup("Tip")->UIFormCount(), 2);
}

TEST_F(ShippedFormTest, TheArrowFormStandsAboveItsPointOrFlippedBelowItAndGoesAfterThreeSeconds) {
    struct Case {
        bool isUp;
        float yScale, yOffset;
    };
    for (const Case c : {Case{false, 1, 100}, Case{true, -1, -100}}) {
        // Both passes use the same form id. The first form must be gone by the end of its pass, or
        // the lookup in the second could find the old one.
        UIExtension::OpenUIForm(*ui, UIFormId::ArrowTipForm, ArrowTipArgs::Create({200, 300, 0}, c.isUp, true));
        Frames(2);
        auto* form = dynamic_cast<ArrowTipForm*>(UIExtension::GetUIForm(*ui, UIFormId::ArrowTipForm));
        ASSERT_NE(form, nullptr);
        ASSERT_NE(form->ArrowTip(), nullptr);
        EXPECT_FLOAT_EQ(form->ArrowTip()->LocalScale().y, c.yScale);
        // LocalPosition is relative to the parent, so the target point is brought into the
        // parent's space before the two are compared.
        const float pointY = form->ArrowTip()->Parent()->InverseTransformPoint({200, 300, 0}).y;
        // A jump of up to 20 plus 1 of slack gives 21, so the upright arrow may be 79 to 121 above
        // the point, and the flipped one as far below it.
        EXPECT_NEAR(form->ArrowTip()->LocalPosition().y - pointY, c.yOffset, 21) << "jumping at most 20 above its place";
        // 28 frames of 0.1 s make 2.8 s, still inside the three seconds; four more reach 3.2 s.
        Frames(28, 0.1);
        EXPECT_TRUE(UIExtension::HasUIForm(*ui, UIFormId::ArrowTipForm));
        Frames(4, 0.1);
        EXPECT_FALSE(UIExtension::HasUIForm(*ui, UIFormId::ArrowTipForm));
    }
}

TEST_F(ShippedFormTest, TheMergeHintShowsAPieceAndWhatItBecomesOrNothingAtTheTopOfItsChain) {
    UIExtension::ShowMergeTip(*ui, 1202);
    Frames(2);
    auto* hint = dynamic_cast<TipMergeForm*>(UIExtension::GetUIForm(*ui, UIFormId::TipMergeForm));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->LeftImage()->Sprite(), "UI_pic_Plant_1_2");
    EXPECT_EQ(hint->RightImage()->Sprite(), "UI_pic_Plant_1_3");
    // 42 frames of 0.05 s make 2.1 s. The hint has to be closed here, or the last check of this
    // test would find it instead of proving that none was opened.
    Frames(42, 0.05);
    EXPECT_FALSE(UIExtension::HasUIForm(*ui, UIFormId::TipMergeForm));

    UIExtension::ShowMergeTip(*ui, 1101);
    Frames(2);
    EXPECT_FALSE(UIExtension::HasUIForm(*ui, UIFormId::TipMergeForm)) << "an animal merges into nothing";
}

}  // namespace
