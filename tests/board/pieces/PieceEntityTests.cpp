/*
 * Shows piece entities on a built board and drives them through taps, unlocking, countdowns and
 * work offers. Show turns piece data into an entity that draws itself and takes over its tile;
 * after that the entity changes its own data, material and status. RunSeconds moves the time on
 * for glides and countdowns, while the fixture's ui and progress members record what the player
 * and the collection book are told.
 */
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/pieces/BoxEntity.h"

namespace {

using BoardTest::BoardFixture;
using Mossvale::BoxData;
using Mossvale::BoxStatus;

using PieceEntityTest = BoardFixture;

TEST_F(PieceEntityTest, ShowingDrawsThePieceByItsTimeWordAndRegistersIt) {
    auto& board = Build();
    struct Case {
        // The two negative values choose a grey material, with -2 for under a cloud and -1 for
        // revealed but locked. Zero and a real time are both drawn normally.
        std::int64_t bTime;
        const char* material;
    } cases[] = {{-2, "BoxGreyTrans"}, {-1, "BoxGray"}, {0, "Box"}, {1800000000000, "Box"}};
    int col = 0;
    for (auto c : cases) {
        auto data = board.CreateBoxData(Mossvale::BoxAttr{5, col, 1401, 0, 0, c.bTime}, false, 0);
        auto* piece = Show(data);
        auto* sprite = piece->GetGameObject().GetComponent<Engine::SpriteRenderer>();
        EXPECT_EQ(sprite->GetMaterial().name, c.material) << c.bTime;
        EXPECT_EQ(sprite->Sprite(), "Img1401");
        EXPECT_EQ(piece->GetGameObject().GetComponent<Engine::PolygonCollider2D>()->Points().size(), 3u);
        EXPECT_EQ(board.TileByRC(5, col)->Box, piece);
        // Showing turns the tile's reservation into ownership, so the two pointers are not set
        // together.
        EXPECT_EQ(board.TileByRC(5, col)->TempBoxData, nullptr);
        EXPECT_EQ(piece->Status(), BoxStatus::Normal);
        ++col;
    }
}

TEST_F(PieceEntityTest, AGlidingPieceStartsAtItsDataPositionAndLandsOnItsTile) {
    auto& board = Build();
    board.ShowBox(1401, 6, 6, Engine::Vec3{0, 0, 0}, true);
    auto* piece = Show(board.BoxDatas().back());
    EXPECT_TRUE(piece->IsMoving());
    // The glide takes between 0.3 and 0.6 seconds: it is still running after the first step and
    // finished after the second.
    RunSeconds(0.3);
    EXPECT_TRUE(piece->IsMoving());
    RunSeconds(0.3);
    EXPECT_FALSE(piece->IsMoving());
    EXPECT_NEAR(piece->GetTransform().Position().x, board.TileByRC(6, 6)->Pos.x, 1e-4);
    EXPECT_NEAR(piece->GetTransform().Position().y, board.TileByRC(6, 6)->Pos.y, 1e-4);
}

TEST_F(PieceEntityTest, LockedPiecesOnSpecialLandsOpenTheLandForm) {
    // Cells are stored row by row, so the index is column + row * 30, here 930 for row 31, column
    // 0. The change has to come before Build, which reads the layout.
    layout.Levels[0 + 31 * 30].TileType = 91;
    auto& board = Build();
    struct Case {
        int row, col;
        std::int64_t bTime;
        bool mainProcedure;
        // Expected forms as an id and an argument. The argument counts the lands from 90, so land
        // 90 opens form 126 with 0 and land 91 opens it with 1.
        std::vector<std::pair<int, int>> forms;
    } cases[] = {
        {30, 2, -2, true, {{126, 0}}},  // land 90
        {31, 0, -1, true, {{126, 1}}},  // land 91
        {30, 3, 0, true, {}},           // free: the kind handles the tap
        {5, 5, -2, true, {}},           // locked elsewhere
        {30, 4, -2, false, {}},         // outside the main island's procedure
    };
    for (const auto& c : cases) {
        // Without clearing, forms opened by an earlier case would be compared again.
        ui.forms.clear();
        mainProcedure = c.mainProcedure;
        auto* piece = Show(board.CreateBoxData(Mossvale::BoxAttr{c.row, c.col, 1401, 0, 0, c.bTime}, false, 0));
        piece->Click();
        EXPECT_EQ(ui.forms, c.forms) << c.row << "," << c.col;
    }
}

TEST_F(PieceEntityTest, UnlockingRevealsThenFreesThePiece) {
    auto& board = Build();
    auto* piece = Show(board.CreateBoxData(Mossvale::BoxAttr{5, 5, 1402, 0, 0, -2}, false, 0));
    auto* sprite = piece->GetGameObject().GetComponent<Engine::SpriteRenderer>();
    // Drops anything reported during creation, so the checks below see just the calls made by
    // unlocking.
    progress.calls.clear();

    // Unlocking takes two steps, -2 to -1 and then to 0. The first removes the cloud but leaves
    // the piece grey and locked, so nothing is reported yet.
    piece->UnlockCloud();
    EXPECT_TRUE(piece->Data()->Around());
    EXPECT_EQ(sprite->GetMaterial().name, "BoxGray");
    EXPECT_TRUE(progress.calls.empty());

    piece->Unlock();
    EXPECT_FALSE(piece->Data()->Lock());
    EXPECT_EQ(sprite->GetMaterial().name, "Box");
    EXPECT_EQ(progress.calls, (std::vector<std::string>{"Res 1 2"}));  // the collection book learns of it
}

TEST_F(PieceEntityTest, CountdownsEndByTimeByTheButtonOrByStopping) {
    auto& board = Build();
    auto* piece = Show(board.CreateBoxData(1401, 5, 5, 0, false, 0));

    piece->ShowCountPanel(2);
    // An arbitrary value that is not zero, so the reset to 0 at the end of the countdown can be
    // seen.
    piece->Data()->SetTime(99);
    EXPECT_EQ(piece->Status(), BoxStatus::CountDown);
    ASSERT_NE(piece->GetCountDown(), nullptr);
    RunSeconds(2.2);
    EXPECT_EQ(piece->GetCountDown(), nullptr);  // done by time
    EXPECT_EQ(piece->Data()->Time(), 0);

    piece->ShowCountPanel(60);
    piece->Data()->SetTime(99);
    // Ends the 60 seconds at once with the same result as running out: no countdown left and the
    // time back at 0.
    piece->DirctDone();
    EXPECT_EQ(piece->GetCountDown(), nullptr);
    EXPECT_EQ(piece->Data()->Time(), 0);

    piece->ShowCountPanel(60);
    auto* running = piece->GetCountDown();
    bool doneCalled = false;
    running->DoneAction = [&] { doneCalled = true; };
    piece->StopCount();
    EXPECT_EQ(piece->GetCountDown(), nullptr);
    // Time passes after the stop so that a done action still waiting would have a chance to run.
    RunSeconds(0.1);
    EXPECT_FALSE(doneCalled);  // stopped without its done action
}

TEST_F(PieceEntityTest, WorkIsOfferedOnceAndNeedsAWorker) {
    auto& board = Build();
    auto* piece = Show(board.CreateBoxData(1204, 5, 5, 0, false, 0));
    piece->ShowPlantCutPanel(40, 5);
    piece->ShowPlantCutPanel(99, 9);  // already offered: ignored
    EXPECT_TRUE(piece->IsShowPlantCut());

    piece->StartCutPlant();  // no worker slot to be had
    EXPECT_EQ(ui.tips, (std::vector<std::string>{"Magic wand is not enough!"}));
    EXPECT_EQ(piece->GetCountDown(), nullptr);
    // A failed start keeps the offer open, so the player can try again later.
    EXPECT_TRUE(piece->IsShowPlantCut());
}

TEST_F(PieceEntityTest, AShowWithoutPieceDataIsLoggedAndIgnored) {
    Build();
    BoardTest::LogCapture log;
    auto* piece = world.CreateObject("piece")->AddComponent<Mossvale::BoxEntity>();
    piece->SetBoard(board.get());
    // The argument carries plain EntityData instead of piece data. OnShow has to notice this, log
    // one line and leave Data null.
    piece->OnShow(std::any(Mossvale::Entity::ShowArgument(std::make_shared<Mossvale::EntityData>(5, 1))));
    EXPECT_EQ(piece->Data(), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
