// The dialogue form: what follows a dialogue by the id of its last row, and
// in the shipped game a chain of lines whose speakers take turns left and
// right, one line per tap, with the opener's end action after the last.
#include <optional>

#include "frame/kits/IUIExtension.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/tables/DRTalk.h"
#include "progression/AnimalOrdersFixture.h"
#include "progression/ITaskManager.h"
#include "progression/MainTaskType.h"
#include "progression/TalkForm.h"
#include "progression/TipItem.h"
#include "store/ILuckyManager.h"
#include "tov/core/Game.h"

namespace {

using Mossvale::TalkForm;

// What the end of a dialogue asked for, as "<what> <args>".
struct Calls {
    // Kept in call order and compared whole, so an extra, missing or reordered call fails the test
    // as surely as a wrong one.
    std::vector<std::string> made;
};

// The three recorders share one Calls by reference, so that Calls has to be created first and
// outlive them.
class Tasks final : public Mossvale::ITaskManager {
public:
    explicit Tasks(Calls& calls) : calls(calls) {}
    void ShowNewTask(int type) override { calls.made.push_back("task " + std::to_string(type)); }
    void SetCanShowMainTask(bool value) override { calls.made.push_back(std::string("tasks ") + (value ? "on" : "off")); }
    Calls& calls;
};

class Lucky final : public Mossvale::ILuckyManager {
public:
    explicit Lucky(Calls& calls) : calls(calls) {}
    void ShowGift(int id, bool open) override {
        calls.made.push_back("gift " + std::to_string(id) + (open ? " open" : ""));
    }
    Calls& calls;
};

// Only the form id is written down; the std::any argument is dropped, so a change in what is
// passed to the form goes unnoticed here.
class Ui final : public Mossvale::IUIExtension {
public:
    explicit Ui(Calls& calls) : calls(calls) {}
    void OpenUIForm(int formId, std::any) override { calls.made.push_back("form " + std::to_string(formId)); }
    Calls& calls;
};

// Each row id must lead to exactly one call on one of the three interfaces. EndDispatch gets
// everything through its parameters, so no game is booted.
TEST(TalkEnd, TheLastRowSaysWhatFollowsTheDialogue) {
    const std::string key = "task " + std::to_string(static_cast<int>(Mossvale::MainTaskType::Key));
    const std::string build = "task " + std::to_string(static_cast<int>(Mossvale::MainTaskType::Build));
    // The ids sit on both sides of each range's edge: 99 falls to the default while 100 asks for
    // the key task, 9999 is still key while 10000 is build, and 999999 is still build while
    // 1000000 is the default again. The ids 38 and 35 are single cases below the ranges, and 0
    // shows that a missing id also ends in "tasks on".
    const std::pair<int, std::string> cases[] = {
        {100, key},          {150, key},           {9999, key},        {10000, build},
        {20000, build},      {999999, build},      {38, "form 133"},   {35, "gift 1 open"},
        {99, "tasks on"},    {1000000, "tasks on"}, {1100062, "tasks on"}, {0, "tasks on"},
    };
    for (const auto& [last, expected] : cases) {
        SCOPED_TRACE(last);
        // A fresh record for each row, because the comparison below expects nothing left from the
        // row before.
        Calls calls;
        Tasks tasks(calls);
        Lucky lucky(calls);
        Ui ui(calls);
        TalkForm::EndDispatch(last, tasks, lucky, ui);
        EXPECT_EQ(calls.made, (std::vector<std::string>{expected}));
    }
}

// Dialogues are driven by screen taps in the booted game, and the form is then read directly for
// the row, side and texts it shows.
class ShippedTalk : public AnimalOrdersFixture {
protected:
    // Gives null when the form found is not a TalkForm, so callers assert on it before reading
    // anything.
    TalkForm* Form() const {
        return dynamic_cast<TalkForm*>(Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::TalkForm));
    }
    ::testing::AssertionResult Next() { return Script("tap screen 270 600\nwait 0.4"); }
};

// Rows 200 and 201 form one dialogue of two lines: the first tap moves to 201 and the second
// closes the form. Only one side is active at a time, so both sides are checked after the turn
// changes.
TEST_F(ShippedTalk, AnAnimalsLineShowsOnTheRightAndTheNextOnTheLeftWhateverItsSpeaker) {
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    int ended = 0;
    Mossvale::IUIExtension().OpenTalkForm(200, [&ended] { ++ended; });  // the sloth's thanks, then the alpaca
    ASSERT_TRUE(Script("wait 0.5\nexpect form-open 124"));
    TalkForm* form = Form();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->CurTalk(), nullptr);
    EXPECT_EQ(form->CurTalk()->Id(), 200);
    EXPECT_EQ(form->CurDir(), TalkForm::Dir::Right);
    EXPECT_TRUE(form->Right()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(form->Left()->GetGameObject().ActiveSelf());
    EXPECT_EQ(form->Right()->NameShown(), "Sloth");
    EXPECT_EQ(form->Right()->HeadShown(), "UI_pic_Sloth_Head");
    EXPECT_EQ(form->Right()->TipShown(), "Yawn... thank you for waking me up, friend.");
    ASSERT_TRUE(Script("wait 0.4"));  // the bubble has slid in
    SDL_Surface* image = Capture("talk-form");
    ASSERT_NE(image, nullptr);
    const auto bubble = ScreenOf("UI Form Instances/UI Group - Guide/TalkForm/RightTip/Box");
    ASSERT_TRUE(bubble);
    const Rgb face = PixelAt(image, *bubble, {-60, -40});  // the bubble's pale face, below its line
    EXPECT_GT(face.r, 200);
    EXPECT_GT(face.b, 200);
    SDL_FreeSurface(image);

    ASSERT_TRUE(Next());
    EXPECT_EQ(form->CurTalk()->Id(), 201);
    EXPECT_EQ(form->CurDir(), TalkForm::Dir::Left);  // the alpaca speaks on the left, as the turn says
    EXPECT_TRUE(form->Left()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(form->Right()->GetGameObject().ActiveSelf());
    EXPECT_EQ(form->Left()->NameShown(), "Alpaca");
    // The second line is still showing, so the end action must not have run yet; it belongs to the
    // tap that leaves the last row.
    EXPECT_EQ(ended, 0);

    ASSERT_TRUE(Next());
    EXPECT_TRUE(Script("expect form-open 124 == false"));
    EXPECT_EQ(ended, 1);
}

// The first speaker decides the opening side: here the left, where the dialogue above opens on the
// right. From there the sides alternate.
TEST_F(ShippedTalk, AWitchsDialogueOpensOnTheLeftAndEachSpeakerWearsItsOwnPicture) {
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    int ended = 0;
    Mossvale::IUIExtension().OpenTalkForm(1100051, [&ended] { ++ended; });  // the witch, the cat, then the gift row
    ASSERT_TRUE(Script("wait 0.5"));
    TalkForm* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CurDir(), TalkForm::Dir::Left);
    EXPECT_EQ(form->Left()->NameShown(), "Witch");
    EXPECT_EQ(form->Left()->HeadShown(), "UI_pic_witch_Head");
    ASSERT_TRUE(Next());
    EXPECT_EQ(form->CurDir(), TalkForm::Dir::Right);
    EXPECT_EQ(form->Right()->NameShown(), "Kitty");
    EXPECT_EQ(form->Right()->HeadShown(), "UI_pic_Cat_Head");
    ASSERT_TRUE(Next());
    // The chain goes on by the table and not by counting ids up: from 1100051 the third row is 35.
    EXPECT_EQ(form->CurTalk()->Id(), 35);
    ASSERT_TRUE(Next());
    EXPECT_EQ(ended, 1);
}

// The caller's end action still runs exactly once although no form is left open, so whoever waits
// for the dialogue to end is not left hanging.
TEST_F(ShippedTalk, ADialogueTheTableLacksIsSkippedAndTheGameGoesOn) {
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    int ended = 0;
    Mossvale::IUIExtension().OpenTalkForm(424242, [&ended] { ++ended; });
    ASSERT_TRUE(Script("wait 0.5\nexpect form-open 124 == false"));
    EXPECT_EQ(ended, 1);
}

}  // namespace
