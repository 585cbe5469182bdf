// The reward flight on the shipped form and tables: the icons, the sound,
// where the icons start and land, and the one event 1.3 s after opening,
// through the real form kit and event pool on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FormKitFixture.h"
#include "RecordingAudio.h"
#include "activity/ActivityEnergyChangeEventArgs.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Backend.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/kits/FrameKitTypes.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/DiamondChangeEventArgs.h"
#include "frame/player/EnergyChangeEventArgs.h"
#include "frame/player/ExpChangeEventArgs.h"
#include "frame/player/GoldChangeEventArgs.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DRUISound.h"
#include "progression/LiveChangeEventArgs.h"
#include "store/GoldEffectForm.h"
#include "store/StoreTypes.h"
#include "store/SugerChangeEventArgs.h"
#include "tov/platform/SoundManager.h"

using namespace Mossvale;

namespace {

// Flies rewards with the real form, tables and sound manager and watches what comes out. Flight
// makes a record from the event pool's store, Open hands it to the form kit and notes the game
// time in openedAt, and RunTo turns the loop to a moment counted from there. The listeners set up
// in the constructor add each delivered event to landings, while RecordingAudio keeps the sounds.
// Shown and LandedOn read the form's icon slots, which must happen while the form is open. Tests
// that fly several times clear landings in between, since it keeps growing.
constexpr double Step = 1.0 / 64;  // exact in binary, so the clock reads whole steps

// One delivered event. The sender is kept as a bare address to compare with a form, and is not
// followed, because the form has closed by then.
struct Landing {
    std::string event;
    int value = 0;
    const void* sender = nullptr;
};

class RewardFlightTest : public FormKitFixture {
protected:
    // Asks the base for the shipped assets, then registers the component types those forms name,
    // before any form is loaded.
    RewardFlightTest() : FormKitFixture(true) {
        FrameKitTypes::Register(app->Types());
        StoreTypes::Register(app->Types());
        auto* forms = tables->CreateDataTable<DRUIForm>();
        // An empty result means the table loaded; anything else is the error and fails the test.
        EXPECT_EQ(tables->LoadDataTableNow(*forms, "UIForm", "Assets/GameMain/DataTables/UIForm.txt"), std::nullopt);
        auto* boxes = tables->CreateDataTable<DRBox>();
        EXPECT_EQ(tables->LoadDataTableNow(*boxes, "Box", "Assets/GameMain/DataTables/Box.txt"), std::nullopt);
        auto* sounds = tables->CreateDataTable<DRUISound>();
        EXPECT_EQ(tables->LoadDataTableNow(*sounds, "UISound", "Assets/GameMain/DataTables/UISound.txt"), std::nullopt);
        for (const char* group : {"Main", "Tip"}) ui->AddUIGroup(group, 3);
        sound = host->AddComponent<TovFramework::SoundManager>(*resources, audio, Time());
        sound->AddSoundGroup("UISound", {.agentCount = 8});
        TovFramework::Game::Sound = sound;
        // The event classes name their amounts differently, so each listener brings its own
        // reader. The one for Suger reads a kind instead of an amount, which is why the cases
        // below expect 6 and 7 and not 599 and 2.
        Listen<GoldChangeEventArgs>("Gold", [](auto& e) { return e.Gold; });
        Listen<DiamondChangeEventArgs>("Diamond", [](auto& e) { return e.Num; });
        Listen<EnergyChangeEventArgs>("Energy", [](auto& e) { return e.Num; });
        Listen<ActivityEnergyChangeEventArgs>("ActivityEnergy", [](auto& e) { return e.Num; });
        Listen<ExpChangeEventArgs>("Exp", [](auto& e) { return e.Num; });
        Listen<LiveChangeEventArgs>("Live", [](auto& e) { return e.Num; });
        Listen<SugerChangeEventArgs>("Suger", [](auto& e) { return static_cast<int>(e.RType); });
        // The targets are shared by all flights in the process, so each test starts with none and
        // sets its own.
        UIExtension::SetGoldEffectPos({});
    }
    ~RewardFlightTest() override {
        // The targets point at transforms in this test's world, which the base destructor is about
        // to destroy.
        UIExtension::SetGoldEffectPos({});
        TovFramework::Game::Sound = nullptr;
    }

    template <class T, class Read>
    void Listen(const std::string& name, Read read) {
        // The handler copies name and reader because it outlives this call. The value is read at
        // once, since the event is lent by reference for the length of the handler.
        events->Subscribe<T>(std::function<void(const void*, T&)>([this, name, read](const void* sender, T& e) {
            landings.push_back({name, read(e), sender});
        }));
    }

    std::shared_ptr<GoldEffectArgs> Flight(EffectType type, int gold, int num, bool activity = false,
                                           Engine::Vec3 from = {270, 480, 0}, bool world = false) {
        // Create takes world before activity, the reverse of this helper's own parameters. Both
        // are bool, so a swap would compile without complaint.
        return GoldEffectArgs::Create(events->References(), type, from, gold, num, world, activity);
    }
    // Opens the flight and turns the loop until its form has opened.
    GoldEffectForm* Open(std::shared_ptr<GoldEffectArgs> flight) {
        // Several copies of the form can be open together, so a new one is recognised by the count
        // going up and not by the form being present.
        const auto before = ui->GetUIForms(FormAsset()).size();
        if (!UIExtension::OpenUIForm(*ui, UIFormId::GoldEffectForm, std::move(flight))) return nullptr;
        // A form used before opens at once; the first one loads on a later frame.
        for (int i = 0; i < 10; ++i) {
            const auto open = ui->GetUIForms(FormAsset());
            if (open.size() > before) {
                // Read in the same turn in which the form is found, so RunTo counts from the
                // opening and not from the request.
                openedAt = Time().GameTime();
                // Takes the last form in the list as the one just opened.
                return dynamic_cast<GoldEffectForm*>(open.back());
            }
            Frame(Step);
        }
        // Ten frames without a new form count as a failure, so a broken load ends the test instead
        // of hanging it.
        return nullptr;
    }
    static std::string FormAsset() { return "Assets/GameMain/UI/UIForms/GoldEffectForm.prefab.json"; }
    // Turns the loop until `seconds` have passed since the form opened.
    void RunTo(double seconds) {
        while (Time().GameTime() - openedAt + 1e-9 < seconds) Frame(Step);
    }
    // Slots not needed for a flight are switched off, so the active ones are the icons in flight.
    // An icon that has landed is switched off too, so the list is taken right after opening.
    static std::vector<const Engine::Image*> Shown(const GoldEffectForm& form) {
        std::vector<const Engine::Image*> shown;
        for (const auto* icon : form.Images()) {
            if (icon->GetGameObject().ActiveSelf()) shown.push_back(icon);
        }
        return shown;
    }
    // The slots of the first `flown` that have landed, each checked to sit on `end`.
    static int LandedOn(const GoldEffectForm& form, int flown, Engine::Vec3 end) {
        // Counts switched-off slots as landed. That holds only among the slots that flew, because
        // unused ones are off as well, so flown must not exceed the number of icons shown. Callers
        // also require a result above zero, or a flight with no landing would pass unchecked.
        int landed = 0;
        for (int i = 0; i < flown; ++i) {
            const auto* icon = form.Images()[static_cast<size_t>(i)];
            if (icon->GetGameObject().ActiveSelf()) continue;  // a late starter still on its way
            ++landed;
            EXPECT_NEAR(icon->GetTransform().Position().x, end.x, 0.5) << i;
            EXPECT_NEAR(icon->GetTransform().Position().y, end.y, 0.5) << i;
        }
        return landed;
    }
    // A counter of the screen the flights aim at, placed on the screen canvas.
    Engine::Transform& Counter(const std::string& name, Engine::Vec2 anchored) {
        // The parent is the canvas root, so the counter shares its space with the forms.
        auto* object = World().CreateObject(name, &ui->InstanceRoot());
        object->AddComponent<Engine::RectTransform>()->SetAnchoredPosition(anchored);
        // One frame lets the layout settle before callers read the counter's position.
        Frame(Step);
        return object->GetTransform();
    }

    RecordingAudio audio;
    TovFramework::SoundManager* sound = nullptr;
    std::vector<Landing> landings;
    double openedAt = 0;
};

TEST_F(RewardFlightTest, EachKindShowsItsIconPlaysItsSoundAndFiresItsEventOnceAfterItsTime) {
    // gold is the amount the event reports and num the number of icons asked for. yDir is the sign
    // of the first movement along y.
    struct Case {
        EffectType type;
        int gold, num;
        bool activity;
        const char* icon;
        const char* sound;
        float yDir;
        const char* event;  // "" for none
        int value;
    };
    // Energy appears with and without activity, because the flag changes both its icon and its
    // event; for Gold the flag changes neither. Diamond asks for 60 icons to reach the limit of
    // ten.
    const Case cases[] = {
        {EffectType::Gold, 500, 8, false, "UI_icon_gold", "UI_Gold", -1, "Gold", 500},
        {EffectType::Diamond, 60, 60, false, "UI_icon_Diamonds", "UI_Diamond", -1, "Diamond", 60},
        {EffectType::Energy, 5, 5, true, "UI_icon_power4", "UI_Diamond", -1, "ActivityEnergy", 5},
        {EffectType::Energy, 5, 5, false, "UI_icon_power", "UI_Diamond", -1, "Energy", 5},
        {EffectType::Exp, 30, 30, true, "UI_icon_score", "UI_Diamond", -1, "Exp", 30},
        {EffectType::Gold, 20, 3, true, "UI_icon_gold", "UI_Gold", -1, "Gold", 20},
        {EffectType::Activity, 10, 5, false, "UI_icon_liveness", "UI_Diamond", -1, "Live", 10},
        {EffectType::Suger, 599, 10, false, "UI_icon_Xmas_Candy", "UI_Diamond", 1, "Suger", 6},
        {EffectType::SugerTwo, 2, 2, false, "UI_icon_Xmas_gingersnap", "UI_Diamond", 1, "Suger", 7},
        {EffectType::Food, 1, 1, false, "", "UI_Diamond", 1, "", 0},  // the food's own picture
    };
    // Supplies a real picture name for the Food case, which has no icon of its own.
    const DRBox* hay = tables->GetDataTable<DRBox>()->GetDataRow(1601);
    ASSERT_NE(hay, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.activity ? " activity" : ""));
        landings.clear();
        audio.played.clear();
        auto flight = Flight(c.type, c.gold, c.num, c.activity);
        const std::string sprite = c.type == EffectType::Food ? hay->Image() : c.icon;
        // Set before opening, because the form picks its sprites when it opens.
        if (c.type == EffectType::Food) flight->ShowSprite = hay->Image();
        auto* form = Open(flight);
        ASSERT_NE(form, nullptr);
        // Drops the test's own reference, so the flight has to live on what the kit and the form
        // hold.
        flight.reset();
        ASSERT_GE(form->Images().size(), 10u);
        const auto shown = Shown(*form);
        // 60 asked gives 10 shown, 3 gives 3 and 1 gives 1.
        ASSERT_EQ(shown.size(), static_cast<size_t>(std::min(c.num, 10)));
        for (const auto* icon : shown) {
            EXPECT_EQ(icon->Sprite(), sprite);
            // Each icon takes the natural size of its picture, so a changed sprite must bring a
            // changed size.
            EXPECT_EQ(Engine::RectTransform::Of(icon->GetGameObject()).SizeDelta(),
                      Engine::Presentation::Of(World())->Art().NativeSize(sprite));
            EXPECT_EQ(icon->GetTransform().Position().y, 480) << "starts where it was earned";
        }
        // Exactly 12 steps of 1/64 s, early enough to catch the burst before the icons turn
        // towards their target.
        RunTo(0.1875);
        for (const auto* icon : shown) {
            // Multiplying by yDir lets one check serve both directions: with -1, an icon at 470
            // gives (470 - 480) * -1 = 10.
            EXPECT_GT((icon->GetTransform().Position().y - 480) * c.yDir, 0) << "bursts " << c.yDir;
        }
        // One sound for the whole flight, however many icons it has.
        ASSERT_EQ(audio.played.size(), 1u);
        EXPECT_NE(audio.played[0].find(c.sound), std::string::npos) << audio.played[0];

        // Stops after 82 steps, at 1.28125 s. The extra frame below brings it to 1.296875 s, still
        // short of 1.3 s.
        RunTo(1.28);
        Frame(Step);  // anything fired by 1.28 s is delivered by now
        EXPECT_TRUE(landings.empty()) << "nothing lands before 1.3 s";
        EXPECT_NE(ui->GetUIForm(FormAsset()), nullptr);
        // The next step is the 84th, at 1.3125 s, the first at or past the limit.
        RunTo(1.3);
        EXPECT_EQ(ui->GetUIForm(FormAsset()), nullptr) << "closed by the first update at or after 1.3 s";
        // The closing update fires the event, and the pool hands it to the listeners a turn later.
        Frame(Step);
        if (*c.event) {
            ASSERT_EQ(landings.size(), 1u);
            EXPECT_EQ(landings[0].event, c.event);
            EXPECT_EQ(landings[0].value, c.value);
            // Compares addresses only; the form is closed, so nothing may be read through the
            // pointer here.
            EXPECT_EQ(landings[0].sender, form);
        } else {
            EXPECT_TRUE(landings.empty());
        }
        // Nearly half a second more, to catch an event that is sent twice.
        Frames(30, Step);
        EXPECT_EQ(landings.size(), *c.event ? 1u : 0u) << "one event only";
    }
}

TEST_F(RewardFlightTest, IconsLandOnTheirOwnCounterOnAnEndPositionGivenOrOnTheZeroPointWithoutATarget) {
    // The two counters differ along x alone, so that axis tells the targets apart.
    Engine::Transform& gold = Counter("GoldCounter", {-200, 400});
    Engine::Transform& diamond = Counter("DiamondCounter", {100, 400});
    // Entry k holds the counter of kind k, as the main screen registers them.
    UIExtension::SetGoldEffectPos({nullptr, &gold, &diamond});
    struct Case {
        EffectType type;
        bool endGiven;
        Engine::Vec3 end;
    };
    // The third case shows that a given end position wins over the registered counter. The last is
    // a kind for which no counter was registered.
    const Case cases[] = {
        {EffectType::Gold, false, gold.Position()},
        {EffectType::Diamond, false, diamond.Position()},
        {EffectType::Gold, true, {500, 100, 0}},
        {EffectType::Energy, false, {0, 0, 0}},
    };
    // LandedOn allows 0.5, so counters this far apart cannot be mistaken for each other.
    ASSERT_GT(Engine::Vec3::Distance(gold.Position(), diamond.Position()), 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        landings.clear();
        auto flight = Flight(c.type, 9, 9);
        // The end belongs to the record, so it is set before the record is handed over.
        if (c.endGiven) flight->EndPosition(c.end);
        auto* form = Open(std::move(flight));
        ASSERT_NE(form, nullptr);
        // Just short of closing, when most of the way is flown and the slots can still be read.
        RunTo(1.28);
        EXPECT_GT(LandedOn(*form, 9, c.end), 0);
        RunTo(1.3);
        Frame(Step);
        EXPECT_EQ(landings.size(), 1u);
    }
    // Clears the counters of this test, so that even Gold, which had one, is left without a
    // target.
    UIExtension::SetGoldEffectPos({});
    landings.clear();
    auto* form = Open(Flight(EffectType::Gold, 9, 9));
    ASSERT_NE(form, nullptr);
    RunTo(1.28);
    EXPECT_GT(LandedOn(*form, 9, {0, 0, 0}), 0) << "no targets: the zero point";
    RunTo(1.3);
    Frame(Step);
    EXPECT_EQ(landings.size(), 1u) << "and the counters still hear of it";
}

TEST_F(RewardFlightTest, NoIconsFlyForNoneEverySlotFliesForMoreAndTheEventCarriesTheWholeAmount) {
    struct Case {
        int num;
        size_t shown;
    };
    // Zero and a negative number both fly nothing, and 50 is cut to the ten slots.
    for (const Case c : {Case{0, 0}, Case{-3, 0}, Case{50, 10}}) {
        SCOPED_TRACE(c.num);
        landings.clear();
        audio.played.clear();
        auto* form = Open(Flight(EffectType::Gold, 700, c.num));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Shown(*form).size(), c.shown);
        RunTo(1.3);
        Frame(Step);
        ASSERT_EQ(landings.size(), 1u);
        // The amount is not tied to the icons: 700 arrives whole with none shown and with ten.
        EXPECT_EQ(landings[0].value, 700);
        EXPECT_EQ(audio.played.size(), 1u) << "the sound plays all the same";
    }
}

TEST_F(RewardFlightTest, AFlightWithoutARecordShowsNothingAndClosesWithoutAnEvent) {
    // Started before the opening, so the single log line is counted wherever in the form's life it
    // is written.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(UIExtension::OpenUIForm(*ui, UIFormId::GoldEffectForm));
    Frames(3, Step);
    auto* form = dynamic_cast<GoldEffectForm*>(ui->GetUIForm(FormAsset()));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Shown(*form).empty());
    // 90 steps are about 1.4 s, past the 1.3 s at which a flight would close and send its event.
    Frames(90, Step);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ui->GetUIForm(FormAsset()), nullptr);
    EXPECT_TRUE(landings.empty());
    EXPECT_TRUE(audio.played.empty());
    // Exactly one line for the form's whole life, so an update that logged every frame would fail
    // here.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

TEST_F(RewardFlightTest, ABoardStartBeginsWhereTheMainCameraShowsThePoint) {
    auto* eye = World().CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<Engine::Camera>();
    // A board position in world units, off centre on both axes and with a negative y, so swapped
    // axes or a lost sign would show.
    const Engine::Vec3 piece{3.5f, -2.25f, 0};
    struct View {
        float size;
        Engine::Vec3 at;
    };
    // Two sizes, each seen from the origin and from a shifted place, so the start must follow both
    // zoom and camera position.
    for (const View v : {View{5, {0, 0, -10}}, View{5, {2, -1, -10}}, View{9, {0, 0, -10}}, View{9, {-4, 3, -10}}}) {
        SCOPED_TRACE(v.size);
        camera->SetOrthographicSize(v.size);
        eye->GetTransform().SetPosition(v.at);
        auto* form = Open(Flight(EffectType::Gold, 3, 3, false, piece, true));
        ASSERT_NE(form, nullptr);
        // Worked out after the camera has been set for this view and before another frame moves
        // the icons.
        const Engine::Vec3 seen = camera->WorldToScreenPoint(piece);
        for (const auto* icon : Shown(*form)) {
            // Icons live in the canvas's space, so their positions are turned back into screen
            // points before comparing.
            const Engine::Vec2 screen = form->UICanvas()->WorldToScreen(icon->GetTransform().Position());
            EXPECT_NEAR(screen.x, seen.x, 0.5);
            EXPECT_NEAR(screen.y, seen.y, 0.5);
        }
        // Lets this flight close before the camera changes, so the next pass opens its form on an
        // empty screen.
        RunTo(1.3);
        Frame(Step);
    }
}

TEST_F(RewardFlightTest, FlightsOpenedInOneFrameBothLandAndGiveTheirRecordsBack) {
    auto* first = Open(Flight(EffectType::Gold, 5, 5));  // the form's first load
    ASSERT_NE(first, nullptr);
    RunTo(1.3);
    Frames(2, Step);
    // Drops the event of the loading flight, leaving only those of the pair to be counted.
    landings.clear();
    ASSERT_TRUE(UIExtension::OpenUIForm(*ui, UIFormId::GoldEffectForm, Flight(EffectType::Gold, 5, 5)));
    ASSERT_TRUE(UIExtension::OpenUIForm(*ui, UIFormId::GoldEffectForm, Flight(EffectType::Diamond, 7, 7)));
    // The template is already loaded, so a single frame is enough for both forms to be open.
    Frame(Step);
    EXPECT_EQ(ui->GetUIForms(FormAsset()).size(), 2u);
    // Taken while both records are in use, so the count must have grown by exactly two once both
    // forms have closed.
    const auto flying = events->References().UnusedCount<GoldEffectArgs>();
    // 100 steps are about 1.56 s, enough for both flights to close and for their events to be
    // delivered.
    Frames(100, Step);
    ASSERT_EQ(landings.size(), 2u);
    // Events arrive in the order in which the flights were opened.
    EXPECT_EQ(landings[0].event, "Gold");
    EXPECT_EQ(landings[1].event, "Diamond");
    // Each form sends its own event, so one form did not answer for both flights.
    EXPECT_NE(landings[0].sender, landings[1].sender);
    EXPECT_EQ(events->References().UnusedCount<GoldEffectArgs>(), flying + 2) << "both records back once closed";
}

}  // namespace
