// Tab groups show one page at a time; a page view snaps to the nearest page
// after a drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "frame/kits/PageView.h"
#include "tov/ui/UITab.h"
#include "tov/ui/UITabContext.h"
#include "tov/ui/UITabManager.h"

using namespace TovFramework;

namespace {

// The tabs and pages are created by AddComponent, which passes them no vector, so they write
// through this pointer. It must be set before any of them is called; TabGroupTest points it at its
// own list.
std::vector<std::string>* journal = nullptr;

// Replaces Selected without calling the base, so a tab only records what it is told.
class RecordingTab final : public UITab {
public:
    void Selected(bool on) override { journal->push_back("tab" + std::to_string(Index) + (on ? " on" : " off")); }
};

// Show and Hide run the base first, so the page really changes state and IsShow and ActiveSelf can
// be checked as well. Open is only recorded.
class RecordingPage final : public UITabContext {
public:
    void Show() override {
        UITabContext::Show();
        journal->push_back("show" + std::to_string(Index));
    }
    void Hide() override {
        UITabContext::Hide();
        journal->push_back("hide" + std::to_string(Index));
    }
    void Open() override { journal->push_back("open" + std::to_string(Index)); }
};

class TabGroupTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // Set before the first component exists, because the recorders use the pointer without
        // checking it.
        journal = &calls;
        auto* form = World().CreateObject("Form");
        manager = form->AddComponent<UITabManager>();
        for (int i = 0; i < 2; ++i) {
            tabs.push_back(form->CreateChild("Tab" + std::to_string(i))->AddComponent<RecordingTab>());
            // A tab and a page registered under the same index form a pair. The later Tab5 gets no
            // page, which makes index 5 incomplete.
            tabs.back()->Register(*manager, i);
            pages.push_back(form->CreateChild("Page" + std::to_string(i))->AddComponent<RecordingPage>());
            pages.back()->Register(*manager, i);
        }
        // A tab whose page is missing.
        form->CreateChild("Tab5")->AddComponent<RecordingTab>()->Register(*manager, 5);
    }
    void TearDown() override {
        // Cleared so that no pointer to this fixture's list is left over for the next test.
        journal = nullptr;
        FrameFixture::TearDown();
    }

    std::vector<std::string> calls;
    UITabManager* manager = nullptr;
    std::vector<RecordingTab*> tabs;
    std::vector<RecordingPage*> pages;
};

// Show tells every registered tab whether it is on, even tab 5 which has no page. Page 1 was never
// shown, so it gets no Hide call although it is inactive.
TEST_F(TabGroupTest, ShowSelectsOnePairAndNeverHidesAPageThatWasNotShown) {
    manager->Show(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"tab0 on", "tab1 off", "tab5 off", "show0"}));
    EXPECT_TRUE(pages[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(pages[1]->GetGameObject().ActiveSelf());
    EXPECT_EQ(manager->CurIndex(), 0);
}

TEST_F(TabGroupTest, ClickingSwitchesPagesButNotToTheCurrentOrAnIncompleteIndex) {
    manager->Show(0);
    calls.clear();
    struct Case {
        int index;
        std::vector<std::string> expected;
        int current;
    };
    // The rows depend on each other, each starting from the page the last one left. Index 0 is
    // already current, 5 has a tab but no page and 7 has neither, so none of them may cause a
    // call. A real switch turns the old pair off completely before the new one comes on, and
    // leaves tab 5 alone.
    const Case cases[] = {
        {0, {}, 0},
        {5, {}, 0},
        {7, {}, 0},
        {1, {"tab0 off", "hide0", "tab1 on", "show1"}, 1},
        {0, {"tab1 off", "hide1", "tab0 on", "show0"}, 0},
    };
    for (const auto& c : cases) {
        calls.clear();
        // Goes through the tab's own pointer, which also checks that Register linked the tab to
        // its manager.
        tabs[0]->TabManager->ClickTab(c.index);
        EXPECT_EQ(calls, c.expected) << c.index;
        EXPECT_EQ(manager->CurIndex(), c.current) << c.index;
    }
    calls.clear();
    // A pointer click carries no index of its own; the tab passes on the one it was registered
    // with.
    tabs[1]->OnPointerClick();
    EXPECT_EQ(manager->CurIndex(), 1);
    manager->Hide();
    EXPECT_FALSE(pages[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(pages[1]->IsShow());
}

TEST_F(TabGroupTest, ASecondRegistrationOfAnIndexIsRefused) {
    auto* extra = World().CreateObject("Extra")->AddComponent<RecordingPage>();
    // The first page keeps the index and the caller learns of the refusal only from the returned
    // value.
    EXPECT_FALSE(manager->AddContext(1, extra));
    EXPECT_EQ(manager->GetContext(1), pages[1]);
}

// Open goes to both pages in index order although none has been shown, and the missing page of
// index 5 is passed over.
TEST_F(TabGroupTest, OpenReachesEveryPage) {
    manager->Open();
    EXPECT_EQ(calls, (std::vector<std::string>{"open0", "open1"}));
}

TEST_F(TabGroupTest, ALayoutTabJoinsTheGroupItNamesWhenItWakes) {
    auto* holder = World().CreateObject("Holder");
    // The holder is inactive so that the tab does not wake as soon as it is added. It has to be
    // configured first, since waking is when it looks up the object named Form and registers under
    // index 3.
    holder->SetActive(false);
    auto* tab = holder->AddComponent<RecordingTab>();
    tab->Configure(nlohmann::json{{"Index", 3}, {"TabManager", "Form"}});
    auto* page = World().Find("Form")->CreateChild("Page3")->AddComponent<RecordingPage>();
    page->Register(*manager, 3);
    holder->SetActive(true);
    EXPECT_EQ(tab->TabManager, manager);
    EXPECT_EQ(manager->GetTab(3), tab);
}

class PageViewTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        auto* view = World().CreateObject("View");
        Engine::RectTransform::Of(*view).SetSizeDelta({100, 50});
        scroll = view->AddComponent<Engine::ScrollRect>();
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        auto* contentObject = view->CreateChild("Content");
        auto& content = Engine::RectTransform::Of(*contentObject);
        content.SetPivot({0, 0.5f});
        // The result is not used: the call is there so that each page has a RectTransform for Init
        // to lay out.
        for (int i = 0; i < 3; ++i) Engine::RectTransform::Of(*contentObject->CreateChild("Page" + std::to_string(i)));
        scroll->SetContent(&content);
        toggles = World().CreateObject("Toggles");
        for (int i = 0; i < 3; ++i) toggles->CreateChild("Dot" + std::to_string(i))->AddComponent<Engine::Toggle>();
        pageView = view->AddComponent<Mossvale::PageView>();
        pageView->SetToggleList(toggles);
        // Set before Init, so a change reported during the set-up would be recorded too. The lists
        // expected later hold only the tests' own moves, so Init has to stay silent.
        pageView->OnPageChanged = [this](int page) { changes.push_back(page); };
        // Comes last because it counts the pages and lays them out, for which the content, its
        // children and the toggles must be in place.
        pageView->Init();
    }
    bool DotOn(int i) { return toggles->Children()[i]->GetComponent<Engine::Toggle>()->IsOn(); }

    Engine::ScrollRect* scroll = nullptr;
    Engine::GameObject* toggles = nullptr;
    Mossvale::PageView* pageView = nullptr;
    std::vector<int> changes;
};

TEST_F(PageViewTest, InitLaysOutOneViewPerPage) {
    EXPECT_EQ(pageView->MaxPage(), 3);
    // Page i of n rests at i / (n - 1) of the scroll range, which for three pages gives 0, 0.5 and
    // 1. The content becomes three views of 100 wide.
    EXPECT_EQ(pageView->PagePositions(), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(scroll->Content()->Size(), (Engine::Vec2{300, 50}));
    EXPECT_TRUE(pageView->CanDrag);
}

TEST_F(PageViewTest, ADragEndsOnTheNearestPageTheLowerOneOnATie) {
    struct Case {
        float start, end, sensitivity;
        int page;
    };
    // The target is the end plus the movement times the sensitivity. From 0 to 0.2 with 1 gives
    // 0.4, nearest to page 1 at 0.5. From 1 to 0.8 with 10 gives -1.2, so page 0. Without
    // projection, 0.25 is a tie and takes page 0, while 0.76 is 0.24 from the last page and 0.26
    // from the middle one.
    const Case cases[] = {
        {0.0f, 0.49f, 0.0f, 1},
        {0.0f, 0.25f, 0.0f, 0},
        {0.0f, 0.2f, 1.0f, 1},   // the drag's own movement is projected onward
        {1.0f, 0.8f, 10.0f, 0},  // and clamped to the first page
        {0.5f, 0.76f, 0.0f, 2},
    };
    for (const auto& c : cases) {
        scroll->SetHorizontalNormalizedPosition(c.start);
        pageView->SetSensitivity(c.sensitivity);
        // Has to fall between the two position changes, because the movement is measured from
        // where the drag began.
        pageView->OnBeginDrag();
        scroll->SetHorizontalNormalizedPosition(c.end);
        pageView->OnEndDrag();
        EXPECT_EQ(pageView->CurrentPage(), c.page) << c.start << " -> " << c.end;
        EXPECT_TRUE(DotOn(c.page)) << c.start << " -> " << c.end;
    }
}

TEST_F(PageViewTest, TheSnapSettlesWithinAQuarterSecond) {
    scroll->SetHorizontalNormalizedPosition(0.0f);
    // These events go to the scroll view and not to the page view, so the test also covers the
    // page view hearing of drags through it. The temporary event lives until the call returns.
    scroll->OnBeginDrag(*std::make_unique<Engine::PointerEventData>());
    app->RunFrame(0.0625);
    // 0.7 is 0.2 away from page 1 and 0.3 from page 2, so the snap has to travel back.
    scroll->SetHorizontalNormalizedPosition(0.7f);
    scroll->OnEndDrag(*std::make_unique<Engine::PointerEventData>());
    // Four sixteenths make exactly a quarter of a second, and as binary fractions they add up
    // without rounding.
    for (int i = 0; i < 4; ++i) app->RunFrame(0.0625);
    EXPECT_TRUE(pageView->IsSettled());
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.5f);
    EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(PageViewTest, PageToJumpsAndIgnoresPagesOutOfRange) {
    // Jumps at once: the position is checked without running a frame, unlike the snap after a
    // drag.
    pageView->pageTo(2);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1.0f);
    EXPECT_TRUE(DotOn(2));
    // Pages run from 0 to 2, so 3 and -1 are ignored, and NextPage has nowhere to go from the last
    // page. None of the three may report a change.
    pageView->pageTo(3);
    pageView->pageTo(-1);
    pageView->NextPage();
    EXPECT_EQ(pageView->CurrentPage(), 2);
    pageView->PrevPage();
    pageView->pageTo(1);  // the same page: no second change
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
}

}  // namespace
