// The UI-form manager: serial ids, refused opens, the order of the form
// steps through open, cover, reveal, close and reuse, and its events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TovFixture.h"
#include "tov/core/EventPool.h"
#include "tov/data/ResourceManager.h"
#include "tov/ui/UIFormEvents.h"
#include "tov/ui/UIFormLogic.h"
#include "tov/ui/UIManager.h"

using namespace TovFramework;

namespace {

// The type registry builds the forms by name, so a test cannot hand them its own list; they reach
// it through this pointer, which is null outside a UITest.
std::vector<std::string>* journal = nullptr;

// Writes each form step as "<object name> <step>", so one list shows the order of calls across
// several forms.
class JournalForm : public UIFormLogic {
public:
    void OnInit(const std::any&) override { Note("init"); }
    void OnRecycle() override { Note("recycle"); }
    void OnOpen(const std::any& data) override {
        // The cast throws for anything but a std::string, so a test has to pass
        // std::string("first"); a bare literal would be stored as a const char*.
        Note("open" + (data.has_value() ? " " + std::any_cast<std::string>(data) : std::string()));
    }
    void OnClose(bool shutdown, const std::any&) override { Note(shutdown ? "close shutdown" : "close"); }
    void OnPause() override { Note("pause"); }
    void OnResume() override { Note("resume"); }
    void OnCover() override { Note("cover"); }
    void OnReveal() override { Note("reveal"); }
    void OnRefocus(const std::any&) override { Note("refocus"); }
    void OnDepthChanged(int groupDepth, int depth) override {
        // Group depth first, then the place within the group: "1.2" is the second form from the
        // bottom in the group of depth 1.
        Note("depth " + std::to_string(groupDepth) + "." + std::to_string(depth));
    }

private:
    void Note(const std::string& step) {
        if (journal) journal->push_back(GetGameObject().Name() + " " + step);
    }
};

// Throws at two separate steps, so the manager has to get past a failed open and then a failed
// reveal of the same form.
class BrokenForm : public UIFormLogic {
public:
    void OnOpen(const std::any&) override { throw std::runtime_error("broken layout"); }
    void OnReveal() override { throw std::runtime_error("broken reveal"); }
};

class UITest : public TovFixture {
protected:
    UITest() : resources(Assets(), time), ui(resources, events, world, time) {
        journal = &steps;
        // These names are what the "type" entries in the assets below refer to, so they must be
        // registered before a form is loaded.
        types.Register<JournalForm>("JournalForm");
        types.Register<BrokenForm>("BrokenForm");
        // Within a frame, loads are advanced first, then the forms, then the events are handed to
        // their subscribers.
        updates.push_back([this] { resources.Update(); });
        updates.push_back([this] { ui.Update(); });
        updates.push_back([this] { events.Update(); });
        for (const char* name : {"MainForm", "TipForm", "ShopForm"}) {
            WriteAsset(std::string("UI/") + name + ".json",
                       std::string(R"({"name": ")") + name + R"(", "components": [{"type": "JournalForm"}],
                           "children": [{"name": "Panel"}]})");
        }
        // Loads well but carries no component, which makes it the case of an asset without form
        // logic.
        WriteAsset("UI/Plain.json", R"({"name": "Plain"})");
        WriteAsset("UI/Broken.json", R"({"name": "Broken", "components": [{"type": "BrokenForm"}]})");
        ui.AddUIGroup("Default", 1);
        ui.AddUIGroup("Top", 3);
        events.Subscribe<OpenUIFormSuccessEventArgs>([this](const void*, OpenUIFormSuccessEventArgs& e) {
            opened.push_back(e.SerialId);
        });
        events.Subscribe<OpenUIFormFailureEventArgs>([this](const void*, OpenUIFormFailureEventArgs& e) {
            failures.push_back(e.ErrorMessage);
        });
    }
    // The members and the base's world are destroyed after this body, and steps goes before the
    // world does. Clearing the pointer keeps a form that is torn down late from writing into a
    // dead list.
    ~UITest() override { journal = nullptr; }

    static std::string Asset(const char* name) { return std::string("Assets/GameMain/UI/") + name + ".json"; }

    // The manager is declared last because it is built from the events and resources above it; it
    // is also destroyed first, while they still exist.
    std::vector<std::string> steps;
    std::vector<int> opened;
    std::vector<std::string> failures;
    EventPool events;
    ResourceManager resources;
    UIManager ui;
};

}  // namespace

TEST_F(UITest, SerialIdsAndRefusedOpens) {
    // A second group of the same name is refused. For opens, 0 is the answer to an unknown group
    // or an empty asset name.
    EXPECT_FALSE(ui.AddUIGroup("Default", 5));
    EXPECT_EQ(ui.OpenUIForm(Asset("MainForm"), "NoSuchGroup"), 0);
    EXPECT_EQ(ui.OpenUIForm("", "Default"), 0);

    const int main = ui.OpenUIForm(Asset("MainForm"), "Default", 50);
    const int tip = ui.OpenUIForm(Asset("TipForm"), "Top", 50);
    EXPECT_GT(main, 0);
    EXPECT_EQ(tip, main + 1);
    // Opening only starts the load: until the next frame a form is known as loading, by id or by
    // asset name, but is not yet there.
    EXPECT_TRUE(ui.IsLoadingUIForm(main));
    EXPECT_TRUE(ui.IsLoadingUIForm(Asset("TipForm")));
    EXPECT_FALSE(ui.HasUIForm(main));

    Frame();
    EXPECT_FALSE(ui.IsLoadingUIForm(main));
    ASSERT_TRUE(ui.HasUIForm(main));
    EXPECT_EQ(ui.GetUIForm(Asset("TipForm"))->SerialId(), tip);
    EXPECT_EQ(ui.GetUIForm(main)->Group()->Name(), "Default");
    EXPECT_EQ(ui.GetUIGroup("Top")->CurrentUIForm(), ui.GetUIForm(tip));
    EXPECT_TRUE(ui.GetUIForm(main)->GetGameObject().ActiveInHierarchy());
    // Gives the event pool one more update before the success events are checked; they arrive in
    // the order of the opens.
    Frame();
    EXPECT_EQ(opened, (std::vector<int>{main, tip}));
}

TEST_F(UITest, BadFormsFailWithAnEventAndCancelledLoadsNeverArrive) {
    const int missing = ui.OpenUIForm(Asset("Gone"), "Default");
    const int plain = ui.OpenUIForm(Asset("Plain"), "Default");
    const int cancelled = ui.OpenUIForm(Asset("ShopForm"), "Default");
    // Closing a form that is still loading counts as a success and cancels it, while an id that
    // was never given out is refused.
    EXPECT_TRUE(ui.CloseUIForm(cancelled));
    EXPECT_FALSE(ui.CloseUIForm(999));
    Frames(2);
    EXPECT_FALSE(ui.HasUIForm(missing));
    EXPECT_FALSE(ui.HasUIForm(plain));
    EXPECT_FALSE(ui.HasUIForm(cancelled));
    // The object made from the plain asset must not be left behind in the world when its open
    // fails.
    EXPECT_EQ(world.Find("UI Form Instances/UI Group - Default/Plain"), nullptr);
    // Two failures for three opens: the cancelled one is neither a failure nor a success, and its
    // form never even reached init.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("'" + Asset("Gone") + "'"), std::string::npos);
    EXPECT_NE(failures[1].find("has no form logic"), std::string::npos);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(steps.empty());
}

TEST_F(UITest, StepsThroughOpenCoverRevealCloseAndReuse) {
    ui.OpenUIForm(Asset("MainForm"), "Default", 50, false, std::string("first"));
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"MainForm init", "MainForm open first", "MainForm depth 1.1",
                                               "MainForm resume", "MainForm reveal"}));
    steps.clear();

    // The true asks that forms below be paused, not just covered, so MainForm gets both steps
    // here.
    const int shop = ui.OpenUIForm(Asset("ShopForm"), "Default", 50, true);
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"ShopForm init", "ShopForm open", "ShopForm depth 1.2",
                                               "ShopForm resume", "ShopForm reveal", "MainForm depth 1.1",
                                               "MainForm cover", "MainForm pause"}));
    steps.clear();

    // Closing runs its steps at once and MainForm resumes before it is revealed, but the recycle
    // waits for the next frame.
    ui.CloseUIForm(shop);
    EXPECT_FALSE(ui.HasUIForm(shop));
    EXPECT_EQ(steps, (std::vector<std::string>{"ShopForm cover", "ShopForm pause", "ShopForm close",
                                               "MainForm depth 1.1", "MainForm resume", "MainForm reveal"}));
    steps.clear();
    Frame();
    EXPECT_EQ(steps, std::vector<std::string>{"ShopForm recycle"});
    steps.clear();

    // The kept instance comes back without a second init, at once.
    const int again = ui.OpenUIForm(Asset("ShopForm"), "Default", 50, false);
    // The instance is reused, the serial id is not. No frame is needed this time, and with false
    // as the last argument MainForm is covered without a pause.
    EXPECT_GT(again, shop);
    EXPECT_TRUE(ui.HasUIForm(again));
    EXPECT_EQ(steps, (std::vector<std::string>{"ShopForm open", "ShopForm depth 1.2", "ShopForm resume",
                                               "ShopForm reveal", "MainForm depth 1.1", "MainForm cover"}));
    steps.clear();

    // MainForm moves from place 1 to 2 and ShopForm drops to 1. The refocus step comes last, once
    // depths and covering are settled.
    ui.RefocusUIForm(ui.GetUIForm(Asset("MainForm")));
    EXPECT_EQ(steps, (std::vector<std::string>{"MainForm depth 1.2", "MainForm reveal", "ShopForm depth 1.1",
                                               "ShopForm cover", "MainForm refocus"}));
}

TEST_F(UITest, CloseAllClosesEveryGroupAndShutdownSaysSo) {
    ui.OpenUIForm(Asset("MainForm"), "Default");
    ui.OpenUIForm(Asset("TipForm"), "Top");
    Frame();
    steps.clear();
    ui.CloseAllLoadedUIForms();
    EXPECT_TRUE(ui.GetAllLoadedUIForms().empty());
    // Counts the steps instead of comparing the whole list, so the order in which groups close is
    // left open, but each form must close exactly once.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "MainForm close"), 1);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "TipForm close"), 1);

    ui.OpenUIForm(Asset("TipForm"), "Top");
    Frame();
    steps.clear();
    ui.Shutdown();
    // Only Shutdown passes true to OnClose; the plain close above was noted without "shutdown".
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "TipForm close shutdown"), 1);
}

TEST_F(UITest, AThrowingFormStaysManagedAndNothingEscapes) {
    const int broken = ui.OpenUIForm(Asset("Broken"), "Default");
    // Both throwing steps fall within these frames. The form still counts as opened, with its
    // success event, so it can be closed by id like any other.
    EXPECT_NO_THROW(Frames(2));
    ASSERT_TRUE(ui.HasUIForm(broken));
    EXPECT_EQ(opened, std::vector<int>{broken});
    EXPECT_NO_THROW(ui.CloseUIForm(broken));
    EXPECT_FALSE(ui.HasUIForm(broken));
}
