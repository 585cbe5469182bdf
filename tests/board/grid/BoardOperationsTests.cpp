// The board's small operations: the tutorial's lessons, the animals' answers
// and the clouds lifting, tinting and a special land coming in.
#include <gtest/gtest.h>

#include <functional>

#include "board/BoardFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "tov/platform/TimeComponent.h"

namespace {

using Mossvale::IGuideManager;
using Mossvale::MapManager;
using Mossvale::UserInfo;

// The suite adds no members; Build, Show, the layout and the replaceable collaborators (timer,
// wui, bundles, analytics) are inherited from the shared fixture.
class BoardOperationsTest : public BoardTest::BoardFixture {};

// An animal that counts its state changes and hands out fixed ids.
class CountingAnimal final : public Mossvale::BoxEntity {
public:
    void ChangeState() override { ++changes; }
    // Answers true so that a false from the board can be told apart as "no such animal was asked".
    bool GetReward() override {
        ++rewards;
        return true;
    }
    int changes = 0;
    int rewards = 0;
};

// Keeps the order of the board's data list, so comparing the result with a guide's cells also
// checks the order in which the pieces were made.
std::vector<std::pair<int, int>> CellsOf(const MapManager& board, int id) {
    std::vector<std::pair<int, int>> out;
    for (const auto& data : board.BoxDatas()) {
        if (data->BoxId() == id) out.emplace_back(data->Row(), data->Col());
    }
    return out;
}

// The array length is deduced, so lessons with different numbers of cells share one helper; the
// cells are converted to plain pairs for comparison with CellsOf.
template <std::size_t N>
std::vector<std::pair<int, int>> Expected(const std::array<IGuideManager::Cell, N>& cells) {
    return {cells.begin(), cells.end()};
}

TEST_F(BoardOperationsTest, TutorialLessonsLayTheirPiecesOnTheTutorialsCells) {
    struct Case {
        const char* name;
        std::function<void(MapManager&)> lesson;
        std::vector<std::pair<int, std::vector<std::pair<int, int>>>> pieces;  // id -> cells
    };
    const Case cases[] = {
        {"keys", [](MapManager& b) { b.ShowMergeKey(); }, {{1501, Expected(IGuideManager::KeyPos)}}},
        {"paddy 2", [](MapManager& b) { b.ShowPaddy2(); }, {{1202, Expected(IGuideManager::Paddy2)}}},
        {"paddy 3", [](MapManager& b) { b.ShowPaddy3(); }, {{1203, Expected(IGuideManager::Paddy3)}}},
        {"paddy 1 brings 2 and 3",
         [](MapManager& b) { b.ShowPaddy1(); },
         {{1201, Expected(IGuideManager::Paddy1)},
          {1202, Expected(IGuideManager::Paddy2)},
          {1203, Expected(IGuideManager::Paddy3)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& board = Build();
        // Taken after Build, so pieces the board already starts with are not counted as the
        // lesson's.
        const size_t before = board.BoxDatas().size();
        c.lesson(board);
        size_t made = 0;
        for (const auto& [id, cells] : c.pieces) {
            EXPECT_EQ(CellsOf(board, id), cells) << id;
            made += cells.size();
        }
        // Together with the per-id checks this shows that the lesson made no pieces beyond the
        // listed ones. It is fatal because the loop below treats the entries from index `before`
        // on as the new ones.
        ASSERT_EQ(board.BoxDatas().size(), before + made);
        for (size_t i = before; i < board.BoxDatas().size(); ++i) {
            const auto& data = *board.BoxDatas()[i];
            EXPECT_TRUE(data.NewAdd());
            EXPECT_EQ(data.ShowType(), Mossvale::BoxData::ShowOnTile);
            // Compares addresses: the tile must be reserved for this very entry of the list, not
            // for a copy with equal values.
            EXPECT_EQ(board.TileByRC(data.Row(), data.Col())->TempBoxData, &data);
            // Conditional because the key lesson runs through the same loop; a plant laid by a
            // lesson starts with three harvests.
            if (data.Type() == Mossvale::BoxType::Plant) {
                EXPECT_EQ(data.LeftCut(), 3);
            }
        }
    }
}

TEST_F(BoardOperationsTest, AnimalAnswersComeFromTheRegisteredAnimalOnly) {
    auto& board = Build();
    auto* animal = Show<CountingAnimal>(board.CreateBoxData(1101, 6, 6, 0, false, 0));
    // Fatal, since the counts below mean nothing unless the board has registered this very
    // instance under id 1101.
    ASSERT_EQ(board.GetAnimalEntity(1101), animal);

    board.ChangeAnimalState(1101);
    EXPECT_EQ(animal->changes, 1);
    EXPECT_TRUE(board.GetAnimalReward(1101));
    EXPECT_EQ(animal->rewards, 1);

    // The capture starts after the successful calls, so the two expected lines belong to the
    // unregistered id 2101: two calls, two lines in all.
    BoardTest::LogCapture log;
    board.ChangeAnimalState(2101);
    EXPECT_FALSE(board.GetAnimalReward(2101));
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(BoardOperationsTest, HideCloudOpensOnlyThatAreasTiles) {
    auto& board = Build();  // area 1 open: clouds over 2, 3 and land 90
    // Shows that area 2 is clouded beforehand; without it the unlocked tiles below could simply
    // have been open from the start.
    ASSERT_TRUE(board.TileByRC(12, 3)->isLock);
    board.HideCloud(2);
    // In column 4 the area covers rows 10 to 19. Row 20, checked next, lies just past it and
    // catches a lift that runs one row too far.
    for (int r = 10; r < 20; ++r) EXPECT_FALSE(board.TileByRC(r, 4)->isLock) << r;
    EXPECT_TRUE(board.TileByRC(20, 4)->isLock);
    // The area's whole entry must go, not just its clouds, because Clouds() is asked by key.
    EXPECT_FALSE(board.Clouds().contains(2));
    EXPECT_TRUE(board.Clouds().contains(3));
    board.HideCloud(2);  // a second lift of the same area finds nothing to do
    board.HideCloud(7);  // an area with no clouds on this layout
    EXPECT_TRUE(board.TileByRC(20, 4)->isLock);
}

TEST_F(BoardOperationsTest, TouCloudsTintsTheNextAreaUnlessAllAreOpen) {
    struct Case {
        int unlockTile;
        int area;
        int expectedState;
    };
    // The tinted area is the one numbered UnlockTile + 1. With 2 that is area 3, so its state
    // becomes 1; with 1 it is area 2, so area 3 keeps state 0; with 35 everything is open and no
    // area is next.
    for (const Case c : {Case{2, 3, 1}, Case{1, 3, 0}, Case{35, 3, 0}}) {
        SCOPED_TRACE(c.unlockTile);
        // The board is built with one open area so that area 3 has clouds at all. The count under
        // test is set afterwards, just before TouClouds reads it; setting it earlier would change
        // which clouds the build lays.
        UserInfo::CurMapInfo().UnlockTile = 1;
        auto& board = Build();  // area 3's clouds start ordinary
        UserInfo::CurMapInfo().UnlockTile = c.unlockTile;
        board.TouClouds();
        // at() throws when area 3 has no clouds, so a missing entry fails the test instead of
        // passing with an empty loop.
        for (const auto& place : board.Clouds().at(c.area)) EXPECT_EQ(place.State, c.expectedState);
    }
}

TEST_F(BoardOperationsTest, ASpecialLandComesInCloudedAtItsNumberOfOpenAreas) {
    // Levels is a flat row-major list of 30 columns per row, so column 4 of row 30 is index 4 + 30
    // * 30 = 904. The tile belongs to land 90 and carries piece 1403; the 2 is expected back as
    // the piece's LeftCut.
    layout.Levels[4 + 30 * 30] = {90, 1403, 2};
    struct Case {
        int unlockTile;
        bool landPiece;
    };
    // The land comes in at exactly five open areas. Four is too early, and eight shows that the
    // test is not a plain "five or more".
    for (const Case c : {Case{5, true}, Case{4, false}, Case{8, false}}) {
        SCOPED_TRACE(c.unlockTile);
        // Built with one open area, as in the tint test, so that the land is still closed when
        // ShowLockLand runs with the new count.
        UserInfo::CurMapInfo().UnlockTile = 1;
        auto& board = Build();
        UserInfo::CurMapInfo().UnlockTile = c.unlockTile;
        board.ShowLockLand();
        const auto cells = CellsOf(board, 1403);
        // Fatal because cells[0] is read below; zero pieces is the right answer for the other two
        // counts.
        ASSERT_EQ(cells.size(), c.landPiece ? 1u : 0u);
        if (!c.landPiece) continue;
        EXPECT_EQ(cells[0], std::make_pair(30, 4));
        // ShowLockLand appends the land's piece, so it is the last entry of the list.
        const auto& data = *board.BoxDatas().back();
        EXPECT_TRUE(data.Cloud());
        EXPECT_EQ(data.LeftCut(), 2);
        // State 2 is distinct from both the ordinary 0 and the tint 1 seen in the TouClouds test.
        for (const auto& place : board.Clouds().at(90)) EXPECT_EQ(place.State, 2);
    }
}

}  // namespace

namespace {

class CountingAnimalLock final : public Mossvale::BoxEntity {
public:
    void Lock() override { ++locks; }
    int locks = 0;
};

// CurStep gives the same answer throughout, so the board sees no change of step while the test
// waits; the call to FirstDone is the one thing recorded.
class FirstDoneGuide final : public Mossvale::IGuideManager {
public:
    int CurStep() const override { return DoneStep; }
    void FirstDone() override { ++done; }
    int done = 0;
};

class CountingWui final : public Mossvale::IWuiManager {
public:
    void ShowLocationPanel() override { ++panels; }
    int panels = 0;
};

class CountingBundles final : public Mossvale::IBundleMover {
public:
    void InitRewardBox() override { ++inits; }
    int inits = 0;
};

TEST_F(BoardOperationsTest, ClosingTheAnimalLocksItAndEndsTheLessonTwoSecondsLater) {
    // The same component is passed again in the second set of links, so the delay runs on the
    // clock this test set up.
    timer = world.CreateObject("timer")->AddComponent<TovFramework::TimeComponent>();
    auto& board = Build();
    auto* animal = Show<CountingAnimalLock>(board.CreateBoxData(1101, 6, 6, 0, false, 0));
    // The lesson's own guide, which hears the end of the first lesson.
    FirstDoneGuide lesson;
    // SetLinks takes a complete set, so the box table and the timer are given again along with the
    // new guide; a link left out here would be handed over at its default value.
    MapManager::Links links;
    links.boxTable = &table;
    links.guideManager = &lesson;
    links.time = timer;
    board.SetLinks(std::move(links));

    board.CloseTheAnimal();
    // The lock is checked before any time has run: it comes at once, and only the end of the
    // lesson is delayed.
    EXPECT_EQ(animal->locks, 1);
    // The two waits bracket the two seconds, 1.9 s before and 2.1 s in total after, leaving 0.1 s
    // on each side so that the length of a frame does not decide the result.
    RunSeconds(1.9);
    EXPECT_EQ(lesson.done, 0);
    RunSeconds(0.2);
    EXPECT_EQ(lesson.done, 1);
}

TEST_F(BoardOperationsTest, TheBuildEndsWithTheLocationMarkersAndTheWaitingBundles) {
    CountingWui panels;
    CountingBundles waiting;
    // Both recorders are in place before Build, because the calls they count are made during the
    // build itself. A count of exactly one also rules out a repeated call.
    wui = &panels;
    bundles = &waiting;
    Build();
    EXPECT_EQ(panels.panels, 1);
    EXPECT_EQ(waiting.inits, 1);
}

}  // namespace

namespace {

TEST_F(BoardOperationsTest, TheBuildPlacesTheSidePortalsOutsideAnyScene) {
    struct Case {
        std::vector<int> loaded;
        std::vector<std::pair<std::string, Engine::Vec3>> placed;
        size_t logLines;
    };
    // With both templates loaded both portals are placed silently. With portal 1 missing the build
    // logs one line and still goes on to place portal 2.
    const Case cases[] = {
        {{1, 2}, {{"Portal1", {-8.49f, -5.07f, -1.0f}}, {"Portal2", {12.1f, -9.8f, -1.0f}}}, 0},
        {{2}, {{"Portal2", {12.1f, -9.8f, -1.0f}}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded.size());
        // The board is put together by hand here because the portal templates have to be
        // registered before Init, which places them.
        board = std::make_unique<MapManager>();
        for (int id : c.loaded) {
            // The id is spliced between two raw string halves: id 1 gives {"name": "Portal1"}.
            auto portal = Engine::ObjectTemplate::Parse(R"({"name": "Portal)" + std::to_string(id) + R"("})", "test");
            ASSERT_TRUE(portal);
            board->SetActivityObject(id, *portal);
        }
        MapManager::Links links;
        links.boxTable = &table;
        links.guideManager = &guide;
        links.world = &world;
        board->SetLinks(std::move(links));
        board->SetLevelInfo(layout);
        board->SetColliderInfo(outlines);
        // Opened right before Init, so lines logged while parsing or linking are not counted.
        BoardTest::LogCapture log;
        board->Init();
        EXPECT_EQ(log.Lines().size(), c.logLines);
        // The list has no gap for a missing portal: when only portal 2 is loaded it stands at
        // index 0.
        ASSERT_EQ(board->ActivityObjects().size(), c.placed.size());
        for (size_t i = 0; i < c.placed.size(); ++i) {
            const Engine::GameObject& portal = *board->ActivityObjects()[i];
            EXPECT_EQ(portal.Name(), c.placed[i].first);
            EXPECT_EQ(portal.SceneId(), 0);
            // Compared exactly, as the position is expected to be stored as given and not
            // computed.
            EXPECT_EQ(portal.GetTransform().Position(), c.placed[i].second);
        }
    }
}

}  // namespace

namespace {

// Both kinds of event go into one list, so a single comparison checks their number, their
// arguments and their order.
class RecordingAnalytics final : public Mossvale::IEventSDKController {
public:
    void DiamondBubble(int count) override { calls.push_back("Bubble " + std::to_string(count)); }
    void EndGame() override { calls.push_back("EndGame"); }
    std::vector<std::string> calls;
};

TEST_F(BoardOperationsTest, AnalyticsHearOfOfferedBubblesAndOfLeavingTheGame) {
    RecordingAnalytics recorder;
    analytics = &recorder;
    auto& board = Build();
    board.ShowBubbleReward(*board.CreateBoxData(5308, 6, 6, 0, false, 0));  // level 8: no bubble
    EXPECT_TRUE(recorder.calls.empty());
    board.ShowBubbleReward(*board.CreateBoxData(1305, 7, 7, 0, false, 0));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"Bubble 1"}));

    // The build must register exactly one pause handler; the calls below index it directly.
    ASSERT_EQ(pauseHandlers.size(), 1u);
    // The call with false must add nothing. The list is compared after both calls, so an EndGame
    // from this one would show up as an extra entry.
    pauseHandlers[0](false, 0);
    pauseHandlers[0](true, 0);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"Bubble 1", "EndGame"}));
}

}  // namespace
