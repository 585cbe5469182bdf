// The board with the real entity manager: pieces are shown a frame after
// their data is made, register on their tiles and leave them when removed.
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/pieces/BoxEntity.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DREntity.h"
#include "kits/KitFixture.h"

namespace {

using Mossvale::BoxAttr;
using Mossvale::BoxType;
using Mossvale::MapManager;
using Mossvale::UserInfo;

// Writes its own tables and piece template, then builds a board from a list of saved pieces.
// UserInfo is shared by the whole process, so the fixture saves it in the constructor and puts it
// back in the destructor.
class BoardShowTest : public KitFixture {
protected:
    // With `shippedData` the piece template is the game's own.
    explicit BoardShowTest(bool shippedData = false) : KitFixture(shippedData) {
        // Entity 1 names the asset Box; the template file and the entity group below have to use
        // the same name for pieces to be created.
        Table<Mossvale::DREntity>("\t1\t\tBox\n");
        WriteAsset("Entities/Box.prefab.json",
                   R"({"name": "Box", "components": [{"type": "SpriteRenderer"}, {"type": "PolygonCollider2D"}]})");
        entities->AddEntityGroup("Box");
        std::string rows;
        // Pairs of piece id and type number. The number decides how the board treats a piece:
        // 23001 has type 10, which the removal test reaches as BoxType::Attack.
        for (auto [id, type] : std::vector<std::pair<int, int>>{
                 {1101, 1}, {1401, 4}, {1403, 4}, {1501, 5}, {1502, 5}, {2501, 5}, {23001, 10}, {1601, 6}, {1701, 7}}) {
            // The image name is built from the id (Img1401 for 1401), which lets a test check that
            // a piece shows its own sprite.
            rows += "\t" + std::to_string(id) + "\t\tcn\tName\tImg" + std::to_string(id) + "\tTrue\t" +
                    std::to_string(type) + "\tTrue\t0\t0\t0\n";
            // Each id gets the same three-point outline, a triangle 1 wide and 0.5 high standing
            // on the tile's centre.
            outlines.BoxColliders.push_back({id, {{-0.5f, 0}, {0, 0.5f}, {0.5f, 0}}});
        }
        Table<Mossvale::DRBox>(rows);
        // 71 rows of 30 tiles, all in area 1 and without a piece, so the pieces on a board come
        // from the list given to Build.
        layout.Levels.assign(71 * 30, Mossvale::LevelAttr{1, 0, 0});
        layout.Witchs.assign(36, Engine::Vec3{});
        savedMap = UserInfo::CurMapInfo();
        savedBoxes = UserInfo::CurBoxInfo();
        // Set after the save above. 35 means that all areas are open, so progress does not keep
        // any tile closed.
        UserInfo::CurMapInfo().UnlockTile = 35;
    }
    ~BoardShowTest() override {
        // The board goes first, while the tables and the entity manager of the base fixture that
        // it points to still exist, and before the saved user data returns.
        board.reset();
        UserInfo::CurMapInfo() = savedMap;
        UserInfo::CurBoxInfo() = savedBoxes;
    }

    // The saved pieces must be in UserInfo before Init reads them, and the links, level and
    // outlines must be set before it too. The two frames at the end give the pieces time to
    // appear, since they are shown a frame after their data is made.
    MapManager& Build(std::vector<BoxAttr> boxes) {
        UserInfo::CurBoxInfo().Boxs = std::move(boxes);
        board = std::make_unique<MapManager>();
        MapManager::Links links;
        links.boxTable = tables->GetDataTable<Mossvale::DRBox>();
        links.entity = entities;
        links.guideManager = &guide;
        board->SetLinks(std::move(links));
        board->SetLevelInfo(layout);
        board->SetColliderInfo(outlines);
        board->Init();
        Frames(2);
        return *board;
    }
    // Null when no piece stands there; the cell itself must be on the grid, as the tile is not
    // checked.
    Mossvale::BoxEntity* PieceAt(int r, int c) { return board->TileByRC(r, c)->Box; }

    Mossvale::LevelInfo layout;
    Mossvale::BoxColliderInfo outlines;
    BoardTest::TestGuide guide;
    std::unique_ptr<MapManager> board;
    Mossvale::MapInfo savedMap;
    Mossvale::BoxInfo savedBoxes;
};

TEST_F(BoardShowTest, LoadedPiecesAreShownOnTheirTiles) {
    // Each entry begins with row, column and piece id.
    auto& board = Build({{3, 3, 1401, 0, 0, 0}, {4, 4, 1101, 0, 1, -1}, {6, 6, 1701, 0, 2, 0}});
    for (auto [r, c] : {std::pair{3, 3}, std::pair{4, 4}}) {
        auto* piece = PieceAt(r, c);
        ASSERT_NE(piece, nullptr) << r << "," << c;
        EXPECT_NE(piece->Id(), 0);
        // The reservation made with the data has to be dropped once the piece itself stands on the
        // tile.
        EXPECT_EQ(board.TileByRC(r, c)->TempBoxData, nullptr);
        EXPECT_EQ(piece->GetGameObject().GetComponent<Engine::SpriteRenderer>()->Sprite(),
                  "Img" + std::to_string(piece->BoxId()));
        EXPECT_NEAR(piece->GetTransform().Position().x, board.TileByRC(r, c)->Pos.x, 1e-5);
    }
    EXPECT_EQ(board.GetAnimalEntity(1101), PieceAt(4, 4));
    auto* palace = PieceAt(6, 6);
    ASSERT_NE(palace, nullptr);
    EXPECT_EQ(board.GetGrayPalace(1701), palace);
    // A palace covers a 2 x 2 place, so all four tiles must point to the one piece; true takes in
    // tiles whatever their cloud.
    for (auto* tile : board.GetFourTile(board.TileByRC(6, 6), true)) EXPECT_EQ(tile->Box, palace);
    EXPECT_EQ(board.GetPlaceStar(1), 1);
}

TEST_F(BoardShowTest, RemovingKeysOfOneIslandAndAllMagicBalls) {
    // 1501 and 1502 are keys of one island, 2501 is a key of another. The two balls and the
    // resource are there to show that removing keys leaves other types alone.
    auto& board = Build({{3, 3, 1501, 0, 0, 0}, {20, 7, 1502, 0, 0, -2}, {5, 5, 2501, 0, 0, 0},
                         {8, 8, 23001, 0, 0, 0}, {9, 9, 23001, 0, 0, 0}, {10, 10, 1401, 0, 0, 0}});
    ASSERT_EQ(board.BoxDatas().size(), 6u);

    board.RemoveSameKey(PieceAt(3, 3));
    EXPECT_EQ(PieceAt(3, 3), nullptr);
    EXPECT_EQ(PieceAt(20, 7), nullptr);  // locked keys of that island too
    EXPECT_NE(PieceAt(5, 5), nullptr);   // another island's key stays

    board.RemoveSameType(BoxType::Attack);
    EXPECT_EQ(PieceAt(8, 8), nullptr);
    EXPECT_EQ(PieceAt(9, 9), nullptr);
    // Six pieces less two keys and two balls leaves the other island's key and the resource.
    EXPECT_EQ(board.BoxDatas().size(), 2u);
    // The data list shrinks at once, while the entity manager's list is checked after a further
    // frame.
    Frames(1);
    EXPECT_EQ(entities->GetAllLoadedEntities().size(), 2u);

    board.RemoveRewardBox(10, 10);  // a resource, not a bubble: it stays
    board.RemoveRewardBox(11, 11);  // nothing there
    EXPECT_EQ(board.BoxDatas().size(), 2u);
    // A bubble with the same id as the resource at (10,10): this one can be removed, so it is not
    // the id that decides.
    board.ShowRewardBox(1401, 11, 11);
    Frames(1);
    ASSERT_EQ(board.BoxDatas().size(), 3u);
    board.RemoveRewardBox(11, 11);
    EXPECT_EQ(board.BoxDatas().size(), 2u);
    EXPECT_NE(PieceAt(10, 10), nullptr);
}

TEST_F(BoardShowTest, RewardsFlyOutOfTheGivingPiece) {
    auto& board = Build({});
    auto data = board.CreateBoxData(1403, 12, 12, 0, false, 0);
    auto* object = World().CreateObject("giver");
    // The giver is made by hand and not by the entity manager, so the board has to be set and the
    // data passed to OnShow here, in the wrapped form that OnShow takes.
    auto* rewarding = object->AddComponent<BoardTest::RewardingPiece>();
    rewarding->SetBoard(&board);
    rewarding->OnShow(std::any(Mossvale::Entity::ShowArgument(data)));
    rewarding->ids = {1601, 1601};
    ASSERT_TRUE(board.ShowRewards(*rewarding));
    // Enough frames for the rewards to appear but not for their glide to end, so the next checks
    // catch the first one on its way.
    Frames(2);
    auto* first = PieceAt(11, 12);  // the lower right of an even row
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsMoving());  // glides out of the giving piece
    Frames(40);
    EXPECT_FALSE(first->IsMoving());
    EXPECT_NEAR(first->GetTransform().Position().y, board.TileByRC(11, 12)->Pos.y, 1e-4);
}

TEST_F(BoardShowTest, MergePreviewNodsTowardsTheTargetAndResets) {
    auto& board = Build({{10, 10, 1401, 0, 0, 0}});
    auto* tile = board.TileByRC(10, 10);
    // (12,10) lies straight above (10,10), same x and 1.1 higher, so the nod shows up in y alone.
    tile->SharkBox(*board.TileByRC(12, 10));
    Frames(9);  // 0.15 s: on the way up
    const Engine::Vec3 moved = PieceAt(10, 10)->GetTransform().Position();
    EXPECT_GT(moved.y, tile->Pos.y);
    // The nod reaches at most 0.2 from the tile's centre; the extra 1e-4 allows for float
    // rounding.
    EXPECT_LE(moved.y, tile->Pos.y + 0.2f + 1e-4f);
    tile->ResetBox();
    Frames(5);
    // Exact equality: the reset must put the piece back on the tile's centre, not merely close to
    // it.
    EXPECT_EQ(PieceAt(10, 10)->GetTransform().Position(), tile->Pos);

    // The distance is zero here, so there is no direction to nod in.
    tile->SharkBox(*tile);  // towards itself: stays put
    Frames(9);
    EXPECT_EQ(PieceAt(10, 10)->GetTransform().Position(), tile->Pos);
}

class ShippedPieceTemplateTest : public BoardShowTest {
protected:
    // The test framework creates fixtures without arguments, so choosing the shipped data needs a
    // class with its own default constructor.
    ShippedPieceTemplateTest() : BoardShowTest(true) {}
};

TEST_F(ShippedPieceTemplateTest, PiecesAreTouchableSpritesTaggedBox) {
    auto& board = Build({{3, 3, 1401, 0, 0, 0}});
    auto* piece = PieceAt(3, 3);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetGameObject().Tag(), "Box");
    ASSERT_NE(piece->GetGameObject().GetComponent<Engine::SpriteRenderer>(), nullptr);
    auto* outline = piece->GetGameObject().GetComponent<Engine::PolygonCollider2D>();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->Points().size(), 3u);
    // The touch point is 0.1 above the centre because the centre lies on the triangle's base edge.
    // At that height the outline still reaches 0.4 to each side, so the point is well inside.
    EXPECT_TRUE(outline->OverlapPoint(Engine::Vec2{board.TileByRC(3, 3)->Pos.x, board.TileByRC(3, 3)->Pos.y + 0.1f}));
}

}  // namespace
