// The explore screen in the real game: its counters and the energy
// countdown, the red dots and the gift button from their first state and
// their events, the landing points it gives the flights, and where its
// buttons lead.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "ExploreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "explore/ExploreMapHelper.h"
#include "explore/ExploreTipChangeEventArgs.h"
#include "explore/MapData.h"
#include "explore/forms/ExploreForm.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/IUIExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/GameManager.h"
#include "frame/player/TipChangeEventArgs.h"
#include "store/GiftChangeEventArgs.h"
#include "store/ShopManager.h"
#include "tov/ui/UIManager.h"
#include "frame/startup/Mossvale.h"

namespace {

using Mossvale::ExploreForm;

// Stands in for the game's form opener and only notes each request. No form opens over the screen,
// so one button after another can be tapped.
struct RecordingUI : Mossvale::IUIExtension {
    std::vector<std::pair<int, std::any>> forms;
    std::vector<int> talks;
    void OpenUIForm(int formId, std::any userData) override { forms.emplace_back(formId, std::move(userData)); }
    void OpenTalkForm(int talkId, std::function<void()> endAction) override {
        talks.push_back(talkId);
        // The end action runs at once, as if the player had read the dialogue to its end, so
        // whatever waits for it goes on.
        if (endAction) endAction();
    }
};

// Keeps the ids of UI sounds in the order they were played.
struct RecordingSound : Mossvale::ISoundExtension {
    std::vector<int> ui;
    void PlayUISound(int id) override { ui.push_back(id); }
};

class ExploreScreen : public ExploreFixture {
protected:
    // Enters level 1 with the screen's forms and sounds recorded.
    void EnterRecorded() {
        // The links are read, changed in two places and set again, so the others stay as the
        // fixture made them. This comes before entering, because the first dialogue already goes
        // through the form interface.
        auto links = Explore().GetLinks();
        links.ui = &forms;
        links.sound = &sounds;
        Explore().SetLinks(links);
        ASSERT_TRUE(Enter(1));
        // The screen itself is a real form, fetched from the UI manager once the level is entered.
        // The pointer is of no use after leaving the level.
        screen = dynamic_cast<ExploreForm*>(
            Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ExploreForm));
        ASSERT_NE(screen, nullptr);
    }
    static std::string Button(const std::string& path) { return std::string(ExploreScene::Screen) + "/" + path; }
    // A null object counts as not active. The whole chain of parents has to be active too, as a
    // visible object under a hidden parent is not seen.
    bool Active(const Engine::GameObject* object) const { return object && object->ActiveInHierarchy(); }

    RecordingUI forms;
    RecordingSound sounds;
    ExploreForm* screen = nullptr;
};

TEST_F(ExploreScreen, TheCountersShowTheWalletAndTheCountdownRunsOnlyWhileEnergyIsShort) {
    BootReturning();
    EnterRecorded();
    EXPECT_EQ(screen->GoldText()->GetText(), std::to_string(Mossvale::UserInfo::CurUser().Gold));
    EXPECT_EQ(screen->DiamondText()->GetText(), std::to_string(Mossvale::UserInfo::CurUser().Diamond));
    EXPECT_EQ(screen->EnergyText()->GetText(), "80/80");
    EXPECT_FALSE(Active(&screen->EnergyCountText()->GetGameObject())) << "full energy: no countdown";

    // Five less than the full 80 gives 75, and being below the limit is what starts the countdown.
    Mossvale::Mossvale::GameManager->ChangeEnergy(-5, true);
    Frames(2);
    EXPECT_EQ(screen->EnergyText()->GetText(), "75/80");
    ASSERT_TRUE(Active(&screen->EnergyCountText()->GetGameObject()));
    const std::string first = screen->EnergyCountText()->GetText();
    EXPECT_EQ(first.size(), 5u);
    EXPECT_EQ(first[2], ':');
    ASSERT_TRUE(Script("wait 2.1"));
    // The texts are compared as strings. That works because both have the fixed form of two
    // digits, a colon and two digits, so an earlier text such as 04:58 sorts before 05:00.
    EXPECT_LT(screen->EnergyCountText()->GetText(), first) << "the countdown counts down every second";

    Mossvale::Mossvale::GameManager->AddGold(25, true);
    Frames(2);
    EXPECT_EQ(screen->GoldText()->GetText(), std::to_string(Mossvale::UserInfo::CurUser().Gold));
    // The countdown goes on on the island, where its callback finds no screen.
    ASSERT_TRUE(Leave());
    EXPECT_TRUE(Script("wait 1.5"));
}

TEST_F(ExploreScreen, TheDotsStartFromTheManagersAndFollowTheirEvents) {
    // A map of level 1 whose bag holds what its one order asks for.
    Seed seed;
    Mossvale::MapData map;
    map.Id = 1;
    map.UnlockArea = 1;
    map.WitchHp = 200;
    map.Tasks.resize(Mossvale::ExploreMapHelper::TaskCount);
    map.Boxs.push_back({107001, 3, 11});
    map.Orders.push_back({{{1001, 2}, {1002, 1}, {3001, 3}}, {{102001, 1}, {103001, 1}}});
    // 2 of 2, 5 of 1 and 3 of 3: every need is just met or exceeded, so the order can be done
    // without diamonds.
    map.Items = {{1001, 2}, {1002, 5}, {3001, 3}};
    // A wait that starts at the present brings no further order on load, so the one seeded order
    // decides the dot.
    map.OrderTime = StartClockMs;
    seed.normal = map;
    BootReturning(seed);
    // Set before entering, because the screen takes the first state of its dots from the managers
    // when it opens.
    Mossvale::Mossvale::ShopManager->SetHasFreeEnergy(false);  // today's free energy is taken
    EnterRecorded();
    EXPECT_TRUE(Active(screen->TipObject(3))) << "an order can be done on entry";
    EXPECT_FALSE(Active(screen->TipObject(2)));
    EXPECT_FALSE(Active(screen->TipObject(0)));
    EXPECT_FALSE(Active(screen->TipObject(1)));

    auto* events = TovFramework::Game::Event;
    // Each event names its dot by number, here 2 on and 3 off. Fired events are delivered in a
    // later frame, so the checks come after two frames.
    events->Fire(this, Mossvale::ExploreTipChangeEventArgs::Create(*events, 2, true));
    events->Fire(this, Mossvale::ExploreTipChangeEventArgs::Create(*events, 3, false));
    Frames(2);
    EXPECT_TRUE(Active(screen->TipObject(2)));
    EXPECT_FALSE(Active(screen->TipObject(3)));

    // The flag is now true but no dot changes by itself. Slot 3 is not the free-energy slot, so
    // its event must be ignored, and only the event for slot 4 lights dots 0 and 1.
    Mossvale::Mossvale::ShopManager->hasFreeEnergy = true;
    events->Fire(this, Mossvale::TipChangeEventArgs::Create(*events, 3, true));
    Frames(2);
    EXPECT_FALSE(Active(screen->TipObject(0))) << "only the free-energy slot counts";
    events->Fire(this, Mossvale::TipChangeEventArgs::Create(*events, 4, true));
    Frames(2);
    EXPECT_TRUE(Active(screen->TipObject(0)));
    EXPECT_TRUE(Active(screen->TipObject(1)));
    Mossvale::Mossvale::ShopManager->hasFreeEnergy = false;
}

TEST_F(ExploreScreen, TheGiftButtonShowsWhileTheShopOffersThePack) {
    BootReturning();
    // The offer is set before entering, since the button's first state comes from the shop. While
    // the button is shown the level's name is hidden.
    shop.gift = true;
    EnterRecorded();
    EXPECT_TRUE(Active(screen->GiftObject()));
    EXPECT_TRUE(Script(std::string("expect object-active \"") + ExploreScene::Screen + "/LevelBar/LevelName\" == false"));
    shop.gift = false;
    auto* events = TovFramework::Game::Event;
    // The event says true although the shop no longer offers the pack. The button must disappear,
    // which shows that the screen asks the shop and does not trust the event's value.
    events->Fire(this, Mossvale::GiftChangeEventArgs::Create(*events, true));
    Frames(2);
    EXPECT_FALSE(Active(screen->GiftObject()));
}

TEST_F(ExploreScreen, ItsPicturesAndTheFlightsLandingPointsAreTheLevels) {
    BootReturning();
    EnterRecorded();
    EXPECT_EQ(screen->LevelImage()->Sprite(), "UI_pic_Barrier_1");
    EXPECT_EQ(screen->TargetImage()->Sprite(), "UI_pic_Obs_House_1");
    auto* gold = TovFramework::Game::UI ? screen->GetGameObject().Find("Top/GoldBar/GoldIcon") : nullptr;
    ASSERT_NE(gold, nullptr);
    // The screen registers its own icon as the place where gold flights land. Without that the
    // flights would have no point on this screen to aim at.
    EXPECT_EQ(Mossvale::UIExtension::GetGoldEffectPos(1), gold->GetTransform().Position());
    EXPECT_EQ(forms.talks, std::vector<int>{2001011}) << "the first dialogue went through the form interface";
}

TEST_F(ExploreScreen, EachButtonOpensItsFormWithItsPageAndTheTabSoundAndBackGoesHome) {
    BootReturning();
    EnterRecorded();
    struct Case {
        const char* path;
        Mossvale::UIFormId form;
        int page;  // -1 for no user data
    };
    // The shop form gets the page to open as user data: 0 from the shop and energy buttons, 1 from
    // gold and 2 from diamonds. The other forms get none.
    const Case cases[] = {
        {"TaskBtn", Mossvale::UIFormId::ExploreTaskForm, -1},
        {"ShopBtn", Mossvale::UIFormId::ExploreShopForm, 0},
        {"OrderBtnTrans", Mossvale::UIFormId::ExploreOrderForm, -1},
        {"Top/EnergyBar/AddEnergyBtn", Mossvale::UIFormId::ExploreShopForm, 0},
        {"Top/GoldBar/AddGoldBtn", Mossvale::UIFormId::ExploreShopForm, 1},
        {"Top/DiamondBar/AddDiamondBtn", Mossvale::UIFormId::ExploreShopForm, 2},
        {"TargetBtn", Mossvale::UIFormId::ExploreEndForm, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Both records are emptied for each button, so the counts below belong to one tap alone.
        forms.forms.clear();
        sounds.ui.clear();
        ASSERT_TRUE(Script("tap ui \"" + Button(c.path) + "\"\nwait 0.1"));
        ASSERT_EQ(forms.forms.size(), 1u);
        EXPECT_EQ(forms.forms[0].first, static_cast<int>(c.form));
        // The pointer form of any_cast gives null on another type instead of throwing. The page
        // has to be stored as exactly a 32-bit integer to be found.
        const auto* page = std::any_cast<std::int32_t>(&forms.forms[0].second);
        if (c.page < 0) {
            EXPECT_FALSE(forms.forms[0].second.has_value());
        } else {
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(*page, c.page);
        }
        EXPECT_EQ(sounds.ui, std::vector<int>{Mossvale::SoundID::UI_Tab});
    }
    forms.forms.clear();
    // The handler is called directly and not through a tap, so this check does not depend on
    // whether the gift button is shown.
    screen->GiftBtnClick();
    ASSERT_EQ(forms.forms.size(), 1u);
    EXPECT_EQ(forms.forms[0].first, static_cast<int>(Mossvale::UIFormId::EventGiftForm));

    // Cleared again so that any sound found afterwards can only come from the way home.
    sounds.ui.clear();
    ASSERT_TRUE(Leave());
    EXPECT_TRUE(sounds.ui.empty()) << "the way home plays nothing";
    EXPECT_TRUE(Script("expect form-open 152 == false"));
}

}  // namespace
