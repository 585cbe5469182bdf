// Animal pieces on the small board with the real orders: the cage and the
// caged-animal form, a cloud's grey and silence, the lines a caged animal
// says, the top key's flight that frees it, and handing out a done order.
#include <memory>
#include <set>

#include "KindsFixture.h"
#include "board/panels/AnimalPanel.h"
#include "board/panels/InfoPanel.h"
#include "board/pieces/AnimalBoxEntity.h"
#include "board/pieces/EffectEntity.h"
#include "board/pieces/KeyBoxEntity.h"
#include "board/pieces/SealCageEntity.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/kits/CountManager.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/tables/DROrder.h"
#include "progression/BadgeType.h"
#include "progression/MainTaskType.h"
#include "progression/orders/Order.h"
#include "progression/orders/OrderManager.h"
#include "store/GoldEffectArgs.h"
#include "tov/data/DataTableFile.h"

namespace KindsTest {
namespace {

using Mossvale::OrderState;

// The wall clock is set to this in the fixture's constructor, and order times are given against
// it: Now - 1000 has already passed, so that order loads as Done, while Now + 60000 still lies
// ahead.
constexpr std::int64_t Now = 1767225600000;
// The piece id of the animal most tests use. Orders name it too, as in {Animal2, 2001, 0}: the
// animal, a row of the order table, and a time.
constexpr int Animal2 = 2101;

// Animal pieces over a real OrderManager and CountManager, with the forms, sounds, tasks and
// badges recorded for checking. The constructor reads the shipped order table and gathers the
// links. A test then fills the save with SavedAnimal and Saved and calls BuildWith, which builds
// the board from that save, so a piece added to the save after BuildWith would not be on that
// board.
class AnimalBoxTest : public KindsFixture {
protected:
    // The clock is set before the managers are given it, so they start from Now. The cast is
    // unchecked and relies on the test app running on a ManualWallClock. The Orders object owns
    // both managers; the fixture just points at them.
    AnimalBoxTest() {
        static_cast<Engine::ManualWallClock&>(app->Clock()).Set(Now);
        auto* table = tables->CreateDataTable<Mossvale::DROrder>();
        auto text = Engine::Files::ReadAll(std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data/GameMain/DataTables/Order.txt");
        EXPECT_TRUE(text);
        // Read answers an error, so nullopt means that the whole table was taken. When the file
        // can't be read an empty text stands in for it, so the missing optional is not
        // dereferenced.
        EXPECT_EQ(TovFramework::DataTableFile::Read(*table, "Order", text ? *text : "", false), std::nullopt);
        auto* host = World().CreateObject("Orders");
        counts = host->AddComponent<Mossvale::CountManager>();
        counts->SetWallClock(&app->Clock());
        orders = host->AddComponent<Mossvale::OrderManager>();
        links.orderTable = table;
        links.clock = &app->Clock();
        links.countManager = counts;
        links.events = events;
        links.wallet = wallet;
        links.taskManager = &tasks;
        links.guideManager = &guide;
        links.random = &app->GetRandom();
        orderManager = orders;
        wallet->Init();
    }
    // A caged (LeftCut 1) or free animal; bTime -2 is under a cloud.
    void SavedAnimal(int id, int row, int col, int leftCut, std::int64_t bTime = 0) {
        // Both cut counts get the same value, so the piece starts with none of its cuts used up.
        // This adds to the list, which is why tests that build more than once clear Boxs first.
        Mossvale::UserInfo::CurBoxInfo().Boxs.push_back({row, col, id, leftCut, leftCut, bTime});
    }
    // The board over the saved pieces and orders, with `freed` animals free.
    void BuildWith(std::vector<Mossvale::OrderAttr> saved, int freed) {
        Mossvale::UserInfo::CurOrderInfo().Orders = std::move(saved);
        Mossvale::UserInfo::CurMapInfo().UnlockAnim = freed;
        // The links go in twice because Build makes the board: Init runs on the first set, and the
        // second set adds the new board. Leaving out the second would keep the manager from
        // knowing the board on which rewards are placed.
        orders->SetLinks(links);
        orders->Init();
        Build(counts);
        links.board = board.get();
        orders->SetLinks(links);
        Frames(3);
    }
    // Reads a saved value through a fresh helper on the settings folder, so it shows what was
    // really written and not what UserInfo holds in memory. Nullopt means the settings didn't
    // load. Tests that dereference the result directly rely on the write having happened.
    template <class T>
    std::optional<T> OnDisk(const char* key) const {
        Mossvale::TovSettingHelper disk(root / "settings");
        if (!disk.Load()) return std::nullopt;
        return disk.GetObject<T>(key);
    }

    // Both are components of the Orders object made in the constructor, so nothing here deletes
    // them.
    Mossvale::CountManager* counts = nullptr;
    Mossvale::OrderManager* orders = nullptr;
    // Kept as a member so that BuildWith can add the board to the links gathered in the
    // constructor and hand the whole set over again.
    Mossvale::OrderManager::Links links;
};

TEST_F(AnimalBoxTest, ACagedAnimalSitsInItsCageAsItsModelAndOpensTheCagedAnimalForm) {
    SavedAnimal(Animal2, 25, 9, 1);
    BuildWith({{Animal2, 2001, 0}}, 1);  // even with an order, a caged animal is only shown
    auto* animal = At<Mossvale::AnimalBoxEntity>(25, 9);
    ASSERT_NE(animal, nullptr);
    ASSERT_NE(animal->Model(), nullptr);
    ASSERT_NE(animal->Armature(), nullptr);
    EXPECT_EQ(animal->Armature()->Model(), "Sloth");
    EXPECT_EQ(animal->Armature()->SortingOrder(), Mossvale::AnimalBoxEntity::ModelSortingOrder);
    EXPECT_EQ(animal->Armature()->CurrentClip(), "stand1");
    // The skeleton model stands in for the flat drawing, so the piece's own sprite must be off or
    // both would show at once.
    EXPECT_FALSE(animal->GetGameObject().GetComponent<Engine::SpriteRenderer>()->Enabled());
    ASSERT_NE(animal->Cage(), nullptr);
    EXPECT_EQ(animal->Cage()->Renderer()->SortingOrder(), Mossvale::AnimalBoxEntity::ModelSortingOrder);
    EXPECT_EQ(animal->Cage()->GetTransform().LocalPosition(), Mossvale::SealCageEntity::CageOffset);

    animal->Click();
    ASSERT_EQ(forms.Opened(static_cast<int>(Mossvale::UIFormId::AnimalForm)), 1);
    EXPECT_EQ(forms.Opened(static_cast<int>(Mossvale::UIFormId::OrderForm)), 0);
    // The cast throws if the form was given another type. A caged animal passes its BoxData,
    // whereas a free one passes its Order, so this also proves which of the two paths the tap
    // took.
    const auto shown = std::any_cast<std::shared_ptr<Mossvale::BoxData>>(forms.forms.back().second);
    EXPECT_EQ(shown->BoxId(), Animal2);
    EXPECT_EQ(sounds.Count(Mossvale::SoundID::TileClick), 1);
}

TEST_F(AnimalBoxTest, UnderACloudAnAnimalIsGreyIgnoresTapsAndSaysNothingAndItsKeyStays) {
    SavedAnimal(Animal2, 25, 9, 1, Mossvale::BoxData::CloudTime);
    // The key lies uncovered near the clouded animal, so it is the animal's cloud that must hold
    // the key back.
    Saved(2504, 24, 8);
    BuildWith({}, 1);
    auto* animal = At<Mossvale::AnimalBoxEntity>(25, 9);
    ASSERT_NE(animal, nullptr);
    EXPECT_FLOAT_EQ(animal->Armature()->GetMaterial().GetFloat("_GrayScale"), 1);
    EXPECT_FALSE(animal->CanShowDialog());
    animal->Click();
    EXPECT_TRUE(forms.forms.empty());
    EXPECT_EQ(sounds.Count(Mossvale::SoundID::TileClick), 0);

    auto* key = At<Mossvale::KeyBoxEntity>(24, 8);
    ASSERT_NE(key, nullptr);
    key->Click();
    // In the freeing test below the whole flight is over within 1.5, so after 2 a key that had set
    // off would be gone. Here it must still be the same object, with its effect still on it and
    // the animal still caged.
    Run(2);
    EXPECT_EQ(At<Mossvale::KeyBoxEntity>(24, 8), key);
    EXPECT_FALSE(key->Flying());
    EXPECT_NE(key->KeyEffect(), nullptr);
    EXPECT_EQ(animal->Data()->LeftCut(), 1);
    // The longest wait for a line is 39 in the next test, so 40 more takes the animal past the
    // time at which an uncovered one would have spoken.
    Run(40);
    EXPECT_EQ(animal->GetAnimalPanel(), nullptr);
}

TEST_F(AnimalBoxTest, ACagedAnimalSaysOneOfItsLinesNowAndThenButNotWhileItsPanelsAreHidden) {
    SavedAnimal(Animal2, 25, 9, 1);
    BuildWith({}, 1);
    auto* animal = At<Mossvale::AnimalBoxEntity>(25, 9);
    ASSERT_NE(animal, nullptr);
    // The wait is drawn at random from 15 to 39, so the test asks the animal for it and steps
    // round that moment. With a wait of 15 it looks at 14.5, when nothing may show, and at 15.5,
    // when the line must be up.
    const int due = animal->NextDialogTime();
    EXPECT_GE(due, 15);
    EXPECT_LE(due, 39);
    Run(due - 0.5);
    EXPECT_FALSE(animal->IsShowedDialog());
    Run(1);
    ASSERT_TRUE(animal->IsShowedDialog());
    ASSERT_NE(animal->GetAnimalPanel(), nullptr);
    // Which line comes up is also left to chance, so any of the three will do: the one shared by
    // name with no animal, and the two of the Sloth.
    const std::set<std::string> lines{"Animal_dialog", "Sloth_1", "Sloth_2"};
    EXPECT_TRUE(lines.contains(animal->GetAnimalPanel()->DialogShown())) << animal->GetAnimalPanel()->DialogShown();
    // The line is taken down again by itself; 5.2 more is enough for the panel to be gone.
    Run(5.2);
    EXPECT_EQ(animal->GetAnimalPanel(), nullptr);

    animal->HideWui();
    Run(40);  // a line fell due meanwhile; it was not shown and the wait began again
    EXPECT_EQ(animal->GetAnimalPanel(), nullptr);
    animal->ShowWui();
    Run(40);
    EXPECT_GE(wui->FreeAnimalPanels() + (animal->GetAnimalPanel() ? 1 : 0), 1u);
}

TEST_F(AnimalBoxTest, TheTopKeyFliesToItsAnimalFreesItAndTakesEveryKeyOfTheIslandAway) {
    SavedAnimal(Animal2, 26, 10, 1);
    // 2504 is the key that frees animal 2101. The lower keys 2501 and 2502 must go with it
    // although nobody taps them, and 1501, which belongs to another series, must stay.
    Saved(2504, 24, 8);
    Saved(2501, 25, 7);
    Saved(2502, 27, 12, Mossvale::BoxData::AroundTime);  // a grey key goes too
    Saved(1501, 24, 12);
    BuildWith({}, 1);
    auto* animal = At<Mossvale::AnimalBoxEntity>(26, 10);
    auto* key = At<Mossvale::KeyBoxEntity>(24, 8);
    ASSERT_NE(animal, nullptr);
    ASSERT_NE(key, nullptr);
    ASSERT_NE(animal->Cage(), nullptr);

    key->Click();
    EXPECT_TRUE(key->Flying());
    EXPECT_EQ(key->KeyEffect(), nullptr);
    // Long enough for the key to land. The cage, the cut count, the keys and the save all change
    // on landing, so they are checked together from here on.
    Run(1.5);
    EXPECT_EQ(animal->Data()->LeftCut(), 0);
    EXPECT_FALSE(animal->Data()->Lock());
    EXPECT_EQ(animal->Cage(), nullptr);
    EXPECT_EQ(IdsOnBoard(), (std::vector<int>{1501, Animal2}));
    // BuildWith started the count of free animals at 1, and this one makes it 2.
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().UnlockAnim, 2);
    EXPECT_TRUE(tasks.Has("Main " + std::to_string(static_cast<int>(Mossvale::MainTaskType::Key)) + " 2101 1"));
    EXPECT_EQ(sounds.Count(Mossvale::SoundID::AnimalUnlock), 1);
    EXPECT_EQ(EffectsOn<Mossvale::EffectUpEntity>(*animal), 1);
    // The freed animal and the keys' going reached the disk with the board.
    const auto saved = OnDisk<Mossvale::BoxInfo>(Mossvale::SaveKeys::BoxInfo);
    ASSERT_TRUE(saved);
    for (const auto& piece : saved->Boxs) {
        // Picks out the keys of this series by number: 2504 gives 2 and 504, so it would fail,
        // while the animal's 2101 gives 2 and 101 and passes, and 1501 gives 1 and passes.
        EXPECT_FALSE(piece.BoxId / 1000 == 2 && piece.BoxId % 1000 > 500) << piece.BoxId;
        if (piece.BoxId == Animal2) {
            EXPECT_EQ(piece.LeftCut, 0);
        }
    }
    Mossvale::Order* order = orders->GetOrder(Animal2);
    ASSERT_NE(order, nullptr);
    // A freed animal gets an order at once, but one that is held back: no info panel shows until
    // the wait is over and the state turns to CanStart.
    EXPECT_EQ(order->State(), OrderState::ReCreate);
    EXPECT_EQ(animal->GetInfoPanel(), nullptr);
    Run(10);
    EXPECT_EQ(order->State(), OrderState::CanStart);
    ASSERT_NE(animal->GetInfoPanel(), nullptr);
    EXPECT_EQ(animal->GetInfoPanel()->ImageShown(), "UI_pic_Food_2");
}

// Animal 1101 is freed by key 1502, with no animal free beforehand, so the count goes from 0 to 1.
// Its first order must start in ReCreate, just as animal 2101's does above.
TEST_F(AnimalBoxTest, TheFirstAnimalFreedAfterTheTutorialIsDrawnForLikeTheOthers) {
    SavedAnimal(1101, 26, 10, 1);
    Saved(1502, 24, 8);
    BuildWith({}, 0);
    At<Mossvale::KeyBoxEntity>(24, 8)->Click();
    Run(1.5);
    ASSERT_NE(orders->GetOrder(1101), nullptr);
    EXPECT_EQ(orders->GetOrder(1101)->State(), OrderState::ReCreate);
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().UnlockAnim, 1);
}

TEST_F(AnimalBoxTest, AFreeAnimalsTapFollowsItsOrder) {
    struct Case {
        std::int64_t time;
        int form;  // 0 for none
    };
    // Time 0 is an order ready to start and Now + 60000 one still under way; both open the order
    // form. TimeLock is a locked order, and a tap on its animal opens nothing.
    for (const Case& c : {Case{0, static_cast<int>(Mossvale::UIFormId::OrderForm)},
                          Case{Now + 60000, static_cast<int>(Mossvale::UIFormId::OrderForm)},
                          Case{Mossvale::Order::TimeLock, 0}}) {
        SCOPED_TRACE(c.time);
        // The save and the recorded forms outlast a pass of the loop. Without clearing them the
        // next board would get a second animal on the same tile, and Opened would count the last
        // pass's form as well.
        Mossvale::UserInfo::CurBoxInfo().Boxs.clear();
        forms.forms.clear();
        SavedAnimal(Animal2, 25, 9, 0);
        BuildWith({{Animal2, 2001, c.time}}, 2);
        auto* animal = At<Mossvale::AnimalBoxEntity>(25, 9);
        ASSERT_NE(animal, nullptr);
        animal->Click();
        if (c.form == 0) {
            EXPECT_TRUE(forms.forms.empty());
            continue;
        }
        ASSERT_EQ(forms.Opened(c.form), 1);
        // The form is handed the manager's own order and not a copy, so the pointers must be
        // equal.
        EXPECT_EQ(std::any_cast<Mossvale::Order*>(forms.forms.back().second), orders->GetOrder(Animal2));
    }
}

TEST_F(AnimalBoxTest, ADoneOrderPaysFiveExperiencePerRowNumberWithItsRewardsInOneWrite) {
    // Two rows show that the pay follows the row number: 2001 gives 1 * 5 = 5 and 2003 gives 3 * 5
    // = 15.
    for (int row : {2001, 2003}) {
        SCOPED_TRACE(row);
        Mossvale::UserInfo::CurBoxInfo().Boxs.clear();
        forms.forms.clear();
        tasks.calls.clear();
        badges.done.clear();
        Mossvale::UserInfo::CurUser().Exp = 0;
        SavedAnimal(Animal2, 25, 9, 0);
        BuildWith({{Animal2, row, Now - 1000}}, 3);
        auto* animal = At<Mossvale::AnimalBoxEntity>(25, 9);
        ASSERT_NE(animal, nullptr);
        Mossvale::Order* order = orders->GetOrder(Animal2);
        ASSERT_EQ(order->State(), OrderState::Done);
        EXPECT_EQ(animal->GetInfoPanel()->ImageShown(), "UI_pic_Magic_1");
        int pieces = 0;
        // Counted before the tap, because the tap moves the order on to ReCreate. Num is how many
        // pieces of one kind are given, so the sum is the number of new pieces.
        for (const auto& reward : order->Rewards()) pieces += reward.Num;

        animal->Click();
        Frames(3);  // the rewards arrive
        const int exp = (row % 1000) * 5;
        EXPECT_EQ(Mossvale::UserInfo::CurUser().Exp, exp);
        // The extra one is the animal itself, which stays on the board.
        EXPECT_EQ(IdsOnBoard().size(), static_cast<size_t>(pieces + 1));
        EXPECT_EQ(order->State(), OrderState::ReCreate);
        EXPECT_TRUE(tasks.Has("Main " + std::to_string(static_cast<int>(Mossvale::MainTaskType::Feed)) + " 2101 1"));
        EXPECT_EQ(badges.done, (std::vector<std::pair<int, int>>{{static_cast<int>(Mossvale::BadgeType::Order), 1}}));
        ASSERT_EQ(forms.Opened(static_cast<int>(Mossvale::UIFormId::GoldEffectForm)), 1);
        const auto flight = std::any_cast<std::shared_ptr<Mossvale::GoldEffectArgs>>(forms.forms.back().second);
        EXPECT_EQ(flight->EffectType, Mossvale::EffectType::Exp);
        EXPECT_EQ(flight->Gold, exp);
        EXPECT_TRUE(flight->isWorld);
        // The pieces, the experience and the next order are on disk together.
        EXPECT_EQ(OnDisk<Mossvale::UserData>(Mossvale::SaveKeys::User)->Exp, exp);
        EXPECT_EQ(OnDisk<Mossvale::BoxInfo>(Mossvale::SaveKeys::BoxInfo)->Boxs.size(), static_cast<size_t>(pieces + 1));
        // The held-back time is what ReCreate looks like in the save. Were the pieces written
        // without it, a restart could find the order still done and pay it again.
        EXPECT_EQ(OnDisk<Mossvale::OrderInfo>(Mossvale::SaveKeys::OrderInfo)->Orders.at(0).Time, Mossvale::Order::HeldBack);
    }
}

TEST_F(AnimalBoxTest, WithEveryAreaOpenMagicBallsAreLeftOutOfTheRewards) {
    // Set before BuildWith, so that every area already counts as open when the board and the
    // orders start.
    Mossvale::UserInfo::CurMapInfo().UnlockTile = Mossvale::MapManager::MaxTileNum;
    SavedAnimal(Animal2, 25, 9, 0);
    BuildWith({{Animal2, 2003, Now - 1000}}, 3);  // 3 magic balls, 2 seedlings, 1 diamond
    auto* animal = At<Mossvale::AnimalBoxEntity>(25, 9);
    ASSERT_NE(animal, nullptr);
    std::vector<int> rewards;
    // This form of GetReward lists the pieces without placing them. The tap afterwards places the
    // same three, so the board ends with four pieces, the animal included.
    animal->GetReward(rewards);
    EXPECT_EQ(rewards, (std::vector<int>{2201, 2201, 21001}));
    animal->Click();
    Frames(3);
    EXPECT_EQ(IdsOnBoard(), (std::vector<int>{2101, 2201, 2201, 21001}));
}

TEST_F(AnimalBoxTest, WithNoRoomForTheRewardsTheOrderStaysDone) {
    SavedAnimal(Animal2, 25, 9, 0);
    // With an empty list of exceptions no tile is left free, so not even one reward finds a place.
    FillBut({});
    BuildWith({{Animal2, 2001, Now - 1000}}, 2);
    auto* animal = At<Mossvale::AnimalBoxEntity>(25, 9);
    ASSERT_NE(animal, nullptr);
    // Called directly, not through a tap, to see its answer. A refusal must change nothing: the
    // order stays Done, no experience is paid and the info panel stays up, so the player can
    // collect later.
    EXPECT_FALSE(animal->GetReward());
    EXPECT_EQ(forms.tips, (std::vector<std::string>{"NoSpace"}));
    EXPECT_EQ(orders->GetOrder(Animal2)->State(), OrderState::Done);
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Exp, 0);
    EXPECT_NE(animal->GetInfoPanel(), nullptr);
}

}  // namespace
}  // namespace KindsTest
