// The food stock: gains flushed 5 s after the first unflushed gain, spending
// flushed at once, and the fresh start of a new game.
#include "WalletFixture.h"
#include "frame/player/FoodChangeEventArgs.h"

namespace {

class FoodTest : public WalletFixture {};

TEST_F(FoodTest, TwoGainsThreeSecondsApartReachTheDiskInOneFlushFiveSecondsAfterTheFirst) {
    // Saves are counted from here, so those made while the fixture started do not matter.
    const int savesBefore = helper->saves;
    wallet->AddFood(1601, 2);
    Seconds(3);
    wallet->AddFood(1601, 1);
    wallet->AddFood(1602, 4);
    EXPECT_EQ(helper->saves, savesBefore);

    // Three seconds have already run since the first gain. The loop then steps in quarter seconds
    // until a save appears, and the limit of 10 ends it if none does.
    double waited = 3;
    while (helper->saves == savesBefore && waited < 10) {
        Frames(1, 0.25);
        waited += 0.25;
    }
    // The flush comes on the first quarter-second step past 5 s. Had the later gains restarted the
    // wait, it would have come around 8 s.
    EXPECT_GT(waited, 5.0);
    EXPECT_LE(waited, 5.25);
    EXPECT_EQ(disk->at("UserInfo.FoodInfo"), R"({"Foods":[{"Id":1601,"Num":3},{"Id":1602,"Num":4}]})");

    // The gains made at 3 s were in that flush, so they must not cause one of their own.
    Seconds(10);
    EXPECT_EQ(helper->saves, savesBefore + 1);
}

TEST_F(FoodTest, AGainNotYetFlushedIsLostWithAnAbruptEnd) {
    wallet->AddFood(1601, 2);
    // Two seconds is short of the 5 s flush, so the restart finds no trace of the gain on disk.
    Seconds(2);
    Restart(0);
    EXPECT_EQ(wallet->GetFood(1601).Num, 0);
}

TEST_F(FoodTest, SpendingFlushesAtOnceAndKeepsEmptiedEntries) {
    wallet->AddFood(1601, 3);
    wallet->AddFood(1603, 1);
    // Neither gain has been flushed yet, so the one save expected below comes from the spend.
    const int savesBefore = helper->saves;

    wallet->RemoveFood(1601, 3);

    EXPECT_EQ(helper->saves, savesBefore + 1);
    // The entry of 1601 stays with a count of 0 instead of being removed.
    EXPECT_EQ(disk->at("UserInfo.FoodInfo"), R"({"Foods":[{"Id":1601,"Num":0},{"Id":1603,"Num":1}]})");
    // The earlier gains rode on that flush; no second one follows.
    Seconds(6);
    EXPECT_EQ(helper->saves, savesBefore + 1);
}

TEST_F(FoodTest, AnOrderSpendsEachFoodAndTellsItsNewCount) {
    std::vector<std::pair<int, int>> changes;
    events->Subscribe<Mossvale::FoodChangeEventArgs>(
        [&](const void*, Mossvale::FoodChangeEventArgs& e) { changes.emplace_back(e.FoodId, e.Num); });
    wallet->AddFood(1601, 5);
    wallet->AddFood(1602, 2);

    // The changes are told in the order of this list, 1602 first, while the stock on disk keeps
    // the order in which the foods were gained.
    wallet->RemoveFoods({{1602, 2}, {1601, 1}});
    Frames(1);

    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1602, 0}, {1601, 4}}));
    EXPECT_EQ(disk->at("UserInfo.FoodInfo"), R"({"Foods":[{"Id":1601,"Num":4},{"Id":1602,"Num":0}]})");
}

TEST_F(FoodTest, SpendingAFoodNeverGainedChangesNothing) {
    wallet->AddFood(1601, 1);
    // An unknown id is passed over by both ways of spending: no entry appears and no count goes
    // below zero.
    wallet->RemoveFood(1609, 2);
    wallet->RemoveFoods({{1609, 1}});
    EXPECT_EQ(Mossvale::UserInfo::CurFoodInfo().Foods.size(), 1u);
    EXPECT_EQ(wallet->GetFood(1609).Num, 0);
    EXPECT_EQ(Mossvale::UserInfo::CurFoodInfo().Foods.size(), 1u);  // asking added nothing
}

TEST_F(FoodTest, TheStockOfAnEarlierRunIsFoundById) {
    wallet->AddFood(1601, 2);
    wallet->AddFood(1602, 1);
    // Writes the stock now instead of waiting out the 5 s, which the restart would cut short.
    wallet->SaveFood();
    Restart(60'000);
    // The gain must find the entry loaded from disk: 1 + 1 = 2 under the same id. A second entry
    // for 1602 would make the size 3.
    wallet->AddFood(1602, 1);
    EXPECT_EQ(wallet->GetFood(1601).Num, 2);
    EXPECT_EQ(wallet->GetFood(1602).Num, 2);
    EXPECT_EQ(Mossvale::UserInfo::CurFoodInfo().Foods.size(), 2u);
}

// The test sets the step by hand and counts how often the tutorial is started.
struct RecordingGuide final : Mossvale::IGuideManager {
    int step = 0;
    int firsts = 0;
    int CurStep() const override { return step; }
    void First() override { ++firsts; }
};

struct RecordingCamera final : Mossvale::IInputManager {
    std::vector<std::pair<float, float>> positions;
    void SetCameraPos(float x, float y) override { positions.emplace_back(x, y); }
};

TEST_F(FoodTest, ANewGameEmptiesTheStockAndStartsTheTutorialWhileAFinishedOnePlacesTheCamera) {
    RecordingGuide guide;
    RecordingCamera camera;
    Mossvale::GameManager::Links links;
    links.clock = clock;
    links.events = events;
    links.guideManager = &guide;
    links.inputManager = &camera;
    wallet->SetLinks(links);
    wallet->AddFood(1601, 2);
    Mossvale::UserInfo::CurMapInfo().CameraX = 3.5f;
    Mossvale::UserInfo::CurMapInfo().CameraY = -1.0f;

    // Step 32 counts as finished: the camera goes to the position saved in the map record, and the
    // stock is kept.
    guide.step = 32;
    wallet->GameStart();
    EXPECT_EQ(camera.positions, (std::vector<std::pair<float, float>>{{3.5f, -1.0f}}));
    EXPECT_EQ(guide.firsts, 0);
    EXPECT_EQ(wallet->GetFood(1601).Num, 2);

    // A tutorial left half way is treated like a new game: it starts from the beginning and the
    // food gained so far is dropped.
    guide.step = 5;
    wallet->GameStart();
    EXPECT_EQ(guide.firsts, 1);
    EXPECT_TRUE(Mossvale::UserInfo::CurFoodInfo().Foods.empty());
    EXPECT_EQ(wallet->GetFood(1601).Num, 0);
    // A gain after the wipe starts a new entry at 1. Anything still remembered of the old entry,
    // which held 2, would show here.
    wallet->AddFood(1601, 1);
    EXPECT_EQ(wallet->GetFood(1601).Num, 1);
}

}  // namespace
