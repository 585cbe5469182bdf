// The February event's button on the shipped main screen: its calendar read
// at start-up on the boot's local date ("Coming soon" before the event, the
// days and hours left during it, hidden after it or with four areas), the
// fifth area's opening waking it, and a tap opening the event's level list
// with the tab sound.
#include <string>
#include <vector>

#include "engine/core/LocalDateTime.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "progression/mainscreen/MainScreenFixture.h"
#include "progression/mainscreen/MainScreenLinks.h"

namespace {

constexpr const char* Button = "RightSide/EventBtn";
constexpr const char* ButtonText = "RightSide/EventBtn/Text";
constexpr int LevelEventForm = static_cast<int>(Mossvale::UIFormId::LevelEventForm);

struct RecordingSound : Mossvale::ISoundExtension {
    void PlayUISound(int id) override { ui.push_back(id); }
    std::vector<int> ui;
};

class EventButton : public MainScreenFixture {
protected:
    ~EventButton() override { Mossvale::MainScreenLinks::SetSound(nullptr); }

    // A level-11 player with `areas` areas open, started on the local `date`.
    void BootOn(const std::string& date, int areas) {
        const auto clockMs = Engine::ParseLocalDateTime(date);
        ASSERT_TRUE(clockMs) << date;
        OpenAreasUpTo(areas);
        editUser = [](Mossvale::UserData& user) { user.Level = 11; };
        BootSaved(*clockMs);
    }
};

TEST_F(EventButton, ShowsComingSoonBeforeTheEventTheTimeLeftDuringItAndHidesAfterItOrWithFourAreas) {
    struct Case {
        const char* date;
        int areas;
        bool shown;
        const char* text;
    };
    const Case cases[] = {
        {"2024-01-20", 5, true, "Coming soon"},
        {"2024-01-31T23:59:59", 5, true, "Coming soon"},
        {"2024-02-01", 5, true, "24d 0h"},
        {"2024-02-23T18:00", 5, true, "1d 6h"},
        {"2024-02-23T18:30", 5, true, "1d 5h"},  // whole hours, cut down
        {"2024-02-25", 5, true, "0d 0h"},        // its last midnight still counts
        {"2024-02-25T00:00:01", 5, false, ""},
        {"2024-03-01", 5, false, ""},
        {"2025-02-10", 9, false, ""},
        {"2024-01-20", 4, false, ""},
        {"2024-02-23T18:00", 4, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " with " + std::to_string(c.areas) + " areas");
        ASSERT_NO_FATAL_FAILURE(BootOn(c.date, c.areas));
        EXPECT_EQ(Shown(Button), c.shown);
        if (c.shown) {
            EXPECT_EQ(TextOf(ButtonText), c.text);
        }
    }
}

TEST_F(EventButton, OpeningTheFifthAreaDuringTheEventShowsTheButton) {
    ASSERT_NO_FATAL_FAILURE(BootOn("2024-02-23T18:00", 4));
    ASSERT_FALSE(Shown(Button));
    Mossvale::UserInfo::CurMapInfo().UnlockTile = 5;
    Mossvale::Mossvale::GameManager->ShowLucky();  // what the board calls as an area opens
    EXPECT_TRUE(Shown(Button));
    EXPECT_EQ(TextOf(ButtonText), "1d 6h");
}

TEST_F(EventButton, ATapPlaysTheTabSoundAndOpensTheEventLevelsWithTheTimeLeft) {
    ASSERT_NO_FATAL_FAILURE(BootOn("2024-02-10T12:00", 5));
    ASSERT_TRUE(Shown(Button));
    RecordingSound sounds;
    Mossvale::MainScreenLinks::SetSound(&sounds);
    ASSERT_TRUE(Script("tap " + Ui(Button) + "\nwait 0.5"));
    EXPECT_EQ(sounds.ui, std::vector<int>{Mossvale::SoundID::UI_Tab});
    ASSERT_TRUE(FormOpen(LevelEventForm));
    Engine::GameObject* remain = app->GetWorld().Find("UI Form Instances/UI Group - Default/LevelEventForm/Panel/Bg/RemainTime");
    ASSERT_NE(remain, nullptr);
    EXPECT_EQ(remain->GetComponent<Engine::Text>()->GetText(), "Time left:14d 12h");
}

TEST_F(EventButton, ItsEffectsDrawJustAboveTheScreen) {
    ASSERT_NO_FATAL_FAILURE(BootOn("2024-02-10T12:00", 5));
    Engine::GameObject* button = Part(Button);
    ASSERT_NE(button, nullptr);
    auto* effect = button->CreateChild("Sparkle")->AddComponent<Engine::ParticleSystem>();
    Screen()->SetEventObj();
    EXPECT_EQ(effect->SortingOrder(), Screen()->Depth() + 1);
}

}  // namespace
