// The explore drop flight on the shipped form and tables: how many icons fly,
// the sound, where they land, and the one end action 1.3 s after opening,
// through the real form kit on the virtual clock.
#include <gtest/gtest.h>

#include <string>

#include "FormKitFixture.h"
#include "RecordingAudio.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "explore/ExploreDropForm.h"
#include "explore/ExploreTypes.h"
#include "frame/kits/FrameKitTypes.h"
#include "frame/kits/UIExtension.h"
#include "frame/tables/DRUISound.h"
#include "tov/data/AssetUtility.h"
#include "tov/platform/SoundManager.h"

using namespace Mossvale;

namespace {

constexpr double Step = 1.0 / 64;  // exact in binary, so the clock reads whole steps

// Runs the shipped form and tables with a recording audio device, so the sounds played can be
// checked without hearing them. The form and explore types are registered first, because forms are
// created by type name.
class DropFlightTest : public FormKitFixture {
protected:
    DropFlightTest() : FormKitFixture(true) {
        FrameKitTypes::Register(app->Types());
        ExploreTypes::Register(app->Types());
        // A failed load returns an error text, so nullopt means that the table was read.
        auto* forms = tables->CreateDataTable<DRUIForm>();
        EXPECT_EQ(tables->LoadDataTableNow(*forms, "UIForm", "Assets/GameMain/DataTables/UIForm.txt"), std::nullopt);
        auto* sounds = tables->CreateDataTable<DRUISound>();
        EXPECT_EQ(tables->LoadDataTableNow(*sounds, "UISound", "Assets/GameMain/DataTables/UISound.txt"), std::nullopt);
        sound = host->AddComponent<TovFramework::SoundManager>(*resources, audio, Time());
        sound->AddSoundGroup("UISound", {.agentCount = 8});
        TovFramework::Game::Sound = sound;
    }
    // The sound manager belongs to this fixture's host, so the global pointer is cleared before
    // the host goes.
    ~DropFlightTest() override { TovFramework::Game::Sound = nullptr; }

    static std::string FormAsset() { return TovFramework::AssetUtility::GetUIFormAsset("ExploreDropForm"); }
    // Turns the loop until a flight more than those open before has opened.
    ExploreDropForm* WaitOpen(size_t before) {
        // Gives up after ten frames and returns null, so a form that fails to open ends in a
        // failed assertion and not in an endless loop.
        for (int i = 0; i < 10; ++i) {
            const auto open = ui->GetUIForms(FormAsset());
            if (open.size() > before) {
                // Times are counted from the frame on which the opening was seen. Opening another
                // flight overwrites this value.
                openedAt = Time().GameTime();
                return dynamic_cast<ExploreDropForm*>(open.back());
            }
            Frame(Step);
        }
        return nullptr;
    }
    // Turns the loop until `seconds` have passed since the flight opened.
    void RunTo(double seconds) {
        while (Time().GameTime() - openedAt + 1e-9 < seconds) Frame(Step);
    }
    // Counts the icons whose own object is active. Unused slots and icons that have landed are
    // switched off.
    static int Shown(const ExploreDropForm& form) {
        int shown = 0;
        for (const auto* icon : form.Images()) shown += icon->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }

    RecordingAudio audio;
    TovFramework::SoundManager* sound = nullptr;
    double openedAt = 0;
};

TEST_F(DropFlightTest, ItFliesAtMostOneIconPerSlotPlaysItsSoundAndEndsOnceAtItsTime) {
    struct Case {
        int num;
        int shown;
    };
    // The form has ten icon slots, so 25 is cut to 10, and 0 shows no icon but still plays the
    // sound and ends on time.
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{25, 10}}) {
        SCOPED_TRACE(c.num);
        audio.played.clear();
        int ended = 0;
        ASSERT_TRUE(UIExtension::OpenDropEffectForm(*ui, "Drop_Wood", c.num, {100, 200, 0}, {400, 800, 0}, false,
                                                    [&ended] { ++ended; }));
        auto* form = WaitOpen(0);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->Images().size(), 10u);
        EXPECT_EQ(Shown(*form), c.shown);
        RunTo(0.2);  // the sound is heard once it has loaded
        ASSERT_EQ(audio.played.size(), 1u) << "the sound plays with no icon too";
        EXPECT_NE(audio.played[0].find("UI_Diamond"), std::string::npos) << audio.played[0];

        // In steps of 1/64 s this stops at step 83, or 1.297 s. The next run goes on to step 84,
        // or 1.3125 s, the first one past 1.3 s. The end action must fall between the two.
        RunTo(1.3 - Step);
        EXPECT_EQ(ended, 0) << "a frame before 1.3 s";
        EXPECT_NE(ui->GetUIForm(FormAsset()), nullptr);
        // An icon that has landed is hidden but keeps its last position, so its place can still be
        // compared with the target, to within half a unit.
        int landed = 0;
        for (int i = 0; i < c.shown; ++i) {
            const auto* icon = form->Images()[static_cast<size_t>(i)];
            if (icon->GetGameObject().ActiveSelf()) continue;  // a late starter still on its way
            ++landed;
            EXPECT_NEAR(icon->GetTransform().Position().x, 400, 0.5);
            EXPECT_NEAR(icon->GetTransform().Position().y, 800, 0.5);
        }
        if (c.shown > 0) {
            EXPECT_GT(landed, 0);
        }
        RunTo(1.3);
        EXPECT_EQ(ended, 1) << "at the first update at or after 1.3 s";
        // The form is closed by the same update that runs the end action.
        EXPECT_EQ(ui->GetUIForm(FormAsset()), nullptr);
        Frames(30, Step);
        EXPECT_EQ(ended, 1) << "once";
    }
}

// The end actions add 1 and 10, so the sum tells who ended: 1 means the first flight alone, and 11
// means both, once each.
TEST_F(DropFlightTest, TwoFlightsFlyAtOnceAndEachEndsOnItsOwnTime) {
    int ended = 0;
    ASSERT_TRUE(UIExtension::OpenDropEffectForm(*ui, "Drop_Wood", 2, {100, 200, 0}, {400, 800, 0}, false,
                                                [&ended] { ++ended; }));
    ASSERT_NE(WaitOpen(0), nullptr);
    const double first = openedAt;
    // Sixteen steps of 1/64 s put the second flight a quarter of a second or more behind the
    // first.
    Frames(16, Step);
    ASSERT_TRUE(UIExtension::OpenDropEffectForm(*ui, "Drop_Wood", 3, {100, 200, 0}, {400, 800, 0}, false,
                                                [&ended] { ended += 10; }));
    ASSERT_NE(WaitOpen(1), nullptr);
    EXPECT_EQ(ui->GetUIForms(FormAsset()).size(), 2u);
    // Waiting for the second flight moved the start time, so it is set back to measure from the
    // first.
    openedAt = first;
    RunTo(0.6);
    EXPECT_EQ(audio.played.size(), 2u);
    RunTo(1.3);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ui->GetUIForms(FormAsset()).size(), 1u);
    // Thirty more steps are about 0.47 s, enough to take the second flight past its own 1.3 s.
    Frames(30, Step);
    EXPECT_EQ(ended, 11);
    EXPECT_TRUE(ui->GetUIForms(FormAsset()).empty());
}

TEST_F(DropFlightTest, WithoutARecordItShowsNothingPlaysNothingAndCloses) {
    // The form is given a plain 7 where it expects a flight record. It must not fail on the wrong
    // type, and it still closes at 1.3 s, so a bad call leaves no form behind.
    ASSERT_TRUE(UIExtension::OpenUIForm(*ui, UIFormId::ExploreDropForm, 7));
    auto* form = WaitOpen(0);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Shown(*form), 0);
    EXPECT_TRUE(audio.played.empty());
    RunTo(1.3);
    EXPECT_EQ(ui->GetUIForm(FormAsset()), nullptr);
}

}  // namespace
