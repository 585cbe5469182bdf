// The extra worker offer in the real game: what it shows and reports, each
// button's slot, spend and report, the store's permanent slot (also while a
// timed slot runs, and delivered after the run that bought it).
#include <gtest/gtest.h>

#include "OfferFormsFixture.h"
#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "frame/kits/CountManager.h"
#include "frame/tables/GameConstant.h"
#include "store/AddWorkForm.h"

namespace {

using Mossvale::AddWorkForm;
using Mossvale::UIFormId;

constexpr const char* Product = "quill_one_work";
constexpr std::int64_t Permanent = 259'200'000'000LL;

class AddWorkFormTest : public OfferFormsFixture {
protected:
    AddWorkFormTest() { store->products = {TestStoreService::Product(Product, "$4.99", 4.99)}; }
    AddWorkForm* Open() {
        Wallet().OpenAddWorkForm();
        Settle();
        return Form<AddWorkForm>(UIFormId::AddWorkForm);
    }
    std::int64_t SlotLeftMs() const { return Mossvale::UserInfo::CurUser().WorkTime - app->Clock().NowLocalMs(); }
};

TEST_F(AddWorkFormTest, TheOfferShowsItsPricesAndReportsItsPageAndAdvert) {
    ASSERT_NO_FATAL_FAILURE(BootOffers());
    AddWorkForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->DiamondShown(), "15");
    EXPECT_EQ(form->OneDayShown(), "100");
    EXPECT_EQ(form->PriceShown(), "$4.99");
    EXPECT_EQ(form->AddOneShown(), "+1");
    EXPECT_EQ(form->AddTwoShown(), "+1");
    EXPECT_TRUE(form->AdsBtnShown());
    EXPECT_FALSE(form->FreeBtnShown());
    EXPECT_EQ(Reported(Track("page_show", {{"posid", 12}})), 1);
    EXPECT_EQ(Reported(AdsVideo(2)), 1);
}

// Each button: the slot it gives, what it costs and what it reports.
TEST_F(AddWorkFormTest, EachButtonGivesItsSlotForItsPrice) {
    struct Case {
        const char* button;
        std::int64_t slotMs;
        int spent;
        bool advertEvent;
    };
    const std::vector<Case> cases = {
        {"AdsBtn", 900'000, 0, true},
        {"FreeBtn", 900'000, 0, false},
        {"DiamondBtn", 900'000, 15, false},
        {"OneDay/OneDayBtn", 86'400'000, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        reports.lines.clear();
        ASSERT_NO_FATAL_FAILURE(BootOffers());
        StoreTest::Tasks tasks;
        Mossvale::Mossvale::TaskManager = &tasks;
        const int diamonds = Diamonds();
        AddWorkForm* form = Open();
        ASSERT_NE(form, nullptr);
        if (std::string(c.button) == "FreeBtn") {
            form->FreeBtnClick();  // the shipped layout hides it
            Settle();
        } else {
            ASSERT_TRUE(Tap("AddWorkForm", c.button));
            Frames(3);
        }
        EXPECT_FALSE(IsOpen(UIFormId::AddWorkForm));
        EXPECT_EQ(Wallet().WorkMax(), 3);
        EXPECT_NEAR(static_cast<double>(SlotLeftMs()), static_cast<double>(c.slotMs), 1000.0);
        EXPECT_EQ(Diamonds(), diamonds - c.spent);
        EXPECT_EQ(Reported("track Diamond_Consume"), c.spent ? 1 : 0);
        if (c.spent) {
            EXPECT_EQ(Reported(DiamondConsume(7, c.spent, diamonds - c.spent)), 1);
        }
        const auto& events = SdkEvents();
        EXPECT_EQ(std::count(events.begin(), events.end(), "Ads_AddWork"), c.advertEvent ? 1 : 0);
        // The advert is counted by the advert service, the free slot by the form.
        const bool watched = std::string(c.button) == "AdsBtn" || std::string(c.button) == "FreeBtn";
        EXPECT_EQ(std::count(tasks.counted.begin(), tasks.counted.end(), "10 1"), watched ? 1 : 0);
        EXPECT_EQ(Mossvale::UserInfo::CurLuckyInfo().AddWorkAdsNum, watched ? 1 : 0);
        Mossvale::Mossvale::TaskManager = nullptr;
        Quit();
    }
}

// The permanent slot is the store's: a failure gives nothing and the form
// stays; a success gives it for good, also in place of a timed slot that
// runs, whose countdown then ends.
TEST_F(AddWorkFormTest, TheStoreProductGivesAPermanentSlotInPlaceOfATimedOne) {
    ASSERT_NO_FATAL_FAILURE(BootOffers());
    AddWorkForm* form = Open();
    ASSERT_NE(form, nullptr);
    store->answer = TestStoreService::Answer::Fail;
    ASSERT_TRUE(Tap("AddWorkForm", "AllDay/AllDayBtn"));
    EXPECT_EQ(store->initiated, std::vector<std::string>{Product});
    EXPECT_TRUE(IsOpen(UIFormId::AddWorkForm));
    EXPECT_EQ(Wallet().WorkMax(), 2);

    Wallet().AddOneWork(900);  // a timed slot starts while the offer is open
    const std::size_t counts = Mossvale::Mossvale::CountManager->Count();
    store->answer = TestStoreService::Answer::Deliver;
    ASSERT_TRUE(Tap("AddWorkForm", "AllDay/AllDayBtn"));
    EXPECT_FALSE(IsOpen(UIFormId::AddWorkForm));
    EXPECT_EQ(Wallet().WorkMax(), 3);
    EXPECT_NEAR(static_cast<double>(SlotLeftMs()), static_cast<double>(Permanent), 1000.0);
    ASSERT_TRUE(Script("wait 1.5"));
    EXPECT_EQ(Mossvale::Mossvale::CountManager->Count(), counts - 1) << "the 900 s countdown is gone";
    ASSERT_TRUE(Script("wait 901"));
    EXPECT_EQ(Wallet().WorkMax(), 3);
    EXPECT_EQ(OnDisk<Mossvale::UserData>(Mossvale::SaveKeys::User).WorkTime, Mossvale::UserInfo::CurUser().WorkTime);
}

// Paid in a run that ended before its grant, with a timed slot saved: the
// slot is permanent once the player is on the island.
TEST_F(AddWorkFormTest, APurchaseDeliveredAtStartUpGrantsThePermanentSlot) {
    user.WorkTime = StartClockMs + 600'000;
    store->PaidEarlier(Product);
    ASSERT_NO_FATAL_FAILURE(BootOffers());
    EXPECT_EQ(Wallet().WorkMax(), 3);
    EXPECT_GT(SlotLeftMs(), 864'000'000LL);
    ASSERT_TRUE(Script("wait 601"));
    EXPECT_EQ(Wallet().WorkMax(), 3);
    EXPECT_TRUE(store->pending.empty());
}

}  // namespace
