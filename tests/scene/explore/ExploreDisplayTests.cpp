// The map on screen in the real game: what a new level-1 map shows and the
// registries that find it, an area opening, a map with every area open,
// ground without a picture, and the lookups after switching maps.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "ExploreFixture.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/LevelBoxData.h"
#include "explore/ObsData.h"
#include "explore/entities/CloudExploreEntity.h"
#include "explore/entities/DecEntity.h"
#include "explore/entities/EnemyEntity.h"
#include "explore/entities/LevelBoxEntity.h"
#include "explore/entities/ObsEntity.h"
#include "explore/entities/TileEntity.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/UserInfo.h"
#include "tov/ui/EntityGroup.h"
#include "tov/ui/EntityManager.h"

namespace {

using Mossvale::LevelTile;

// The helpers set the map's model against what the entity system holds. The two obstacle helpers
// return sets of data pointers, so equal sets mean that the screen shows the very objects of the
// model, not merely equal values.
class ExploreDisplay : public ExploreFixture {
protected:
    // The obstacles of the loaded map's cells, each once (a house covers four cells).
    std::set<const Mossvale::ObsData*> ModelObstacles() {
        std::set<const Mossvale::ObsData*> all;
        for (const LevelTile& tile : Explore().Map()->Tiles()) {
            for (const auto& data : tile.obsDatas) all.insert(data.get());
        }
        return all;
    }
    std::set<const Mossvale::ObsData*> ShownObstacles() const {
        std::set<const Mossvale::ObsData*> shown;
        // A second entity on the same data vanishes in the set, so a test that cares about doubles
        // has to count the entities itself, as the house test does with GetObsEntity.
        for (const auto* entity : Explore().AllObsEntities()) shown.insert(entity->Data());
        return shown;
    }
    std::vector<Mossvale::TileEntity*> Ground() const {
        std::vector<Mossvale::TileEntity*> ground;
        for (auto* logic : TovFramework::Game::Entity->GetEntityGroup("Tile")->Entities()) {
            // Entities of the group with other logic are passed over, so the list can be shorter
            // than the group.
            if (auto* tile = dynamic_cast<Mossvale::TileEntity*>(logic)) ground.push_back(tile);
        }
        return ground;
    }
    int AllClouds() const {
        int clouds = 0;
        // Areas are numbered from 1, so the last one is AreaNum itself.
        for (int area = 1; area <= Explore().Map()->AreaNum(); ++area) clouds += static_cast<int>(Explore().CloudsOf(area).size());
        return clouds;
    }
    ::testing::AssertionResult EnterAndEndTalk(int level) {
        // A failed entry is handed back unchanged, so the message names the step that failed and
        // no tap follows it.
        auto entered = Enter(level);
        return entered ? EndTalk() : entered;
    }
};

TEST_F(ExploreDisplay, ANewMapShowsItsGroundFirstAreaCloudsMonsterAndDecorationsAndTheRegistriesFindThem) {
    BootReturning();
    ASSERT_TRUE(Enter(1));
    const Mossvale::LevelMap& map = *Explore().Map();
    const auto& info = *Explore().CurInfo();
    int pictured = 0;
    // Only cells with a TileImage above 0 get a ground entity, so the expected number is counted
    // from the level's layout and not from its full size.
    for (const auto& cell : info.Levels) pictured += cell.TileImage > 0 ? 1 : 0;
    EXPECT_EQ(static_cast<int>(Ground().size()), pictured);
    EXPECT_EQ(ShownObstacles(), ModelObstacles());
    ASSERT_NE(Explore().CatEntity(), nullptr);
    EXPECT_EQ(Explore().CatEntity()->BoxId(), Mossvale::LevelMap::CatId);
    EXPECT_EQ(Explore().CatEntity()->Row(), info.CatPos.x);
    EXPECT_EQ(Explore().CatEntity()->Col(), info.CatPos.y);
    EXPECT_EQ(Explore().GetOneBoxEntity(Mossvale::LevelMap::CatId), Explore().CatEntity());
    // Decorations come from two lists of the level, and each entry of both must have its own
    // entity.
    EXPECT_EQ(Explore().AllDecEntities().size(), info.DecUp.size() + info.DecDown.size());
    for (const auto* dec : Explore().AllDecEntities()) {
        EXPECT_EQ(dec->Renderer()->SortingOrder(), dec->Data()->Sort());
    }
    ASSERT_NE(Explore().GetEnemyEntity(), nullptr);
    EXPECT_EQ(Explore().GetEnemyEntity()->GetTransform().Position(), map.WitchPos(1));
    EXPECT_TRUE(Explore().CloudsOf(1).empty());
    // Area 1 is open from the start and has no cloud; each later area is covered by one cloud per
    // cell.
    for (int area = 2; area <= map.AreaNum(); ++area) {
        EXPECT_EQ(Explore().CloudsOf(area).size(), map.GetAreaTile(area)->size()) << area;
    }
    // Out of reach is grey, in reach is plain.
    for (const auto* obs : Explore().AllObsEntities()) {
        // The expected look is worked out from the data alone: a Time equal to GreyTime asks for
        // the grey material, any other value for the plain one.
        const bool grey = obs->Data()->Attr()->Time == Mossvale::ObsData::GreyTime;
        EXPECT_EQ(obs->Renderer()->GetMaterial().name, grey ? "BoxGray" : "Box") << obs->BoxId();
        EXPECT_EQ(obs->Renderer()->Sprite(), obs->Data()->Image());
    }
    // Which obstacle of the type comes back is left open; the rule checked is that it is one with
    // NotAround set.
    const auto* weed = Explore().GetTypeObsEntityUnlock(Mossvale::ObsType::Normal);
    ASSERT_NE(weed, nullptr);
    EXPECT_TRUE(weed->Data()->NotAround());
    EXPECT_EQ(Explore().GetTypeObsEntity(Mossvale::ObsType::House), nullptr) << "the house stands in the last area";
}

TEST_F(ExploreDisplay, OpeningTheNextAreaShowsItsObstaclesAndLiftsExactlyItsClouds) {
    BootReturning();
    ASSERT_TRUE(Enter(1));
    // The ids are copied out now, because the cloud entities must not be read once the area has
    // opened, while an id can still be asked for.
    std::vector<int> areaTwo;
    for (const auto* cloud : Explore().CloudsOf(2)) areaTwo.push_back(cloud->Id());
    const size_t areaThree = Explore().CloudsOf(3).size();
    // With no clouds in area 2 the loop over the ids below would pass without checking anything.
    ASSERT_FALSE(areaTwo.empty());
    const auto diskBefore = OnDisk(Mossvale::SaveKeys::ExploreMap);
    Explore().UnlockNextMap();
    Frames(3);
    EXPECT_EQ(Mossvale::UserInfo::CurExploreMapInfo().UnlockArea, 2);
    EXPECT_TRUE(Explore().CloudsOf(2).empty());
    for (int id : areaTwo) EXPECT_FALSE(TovFramework::Game::Entity->HasEntity(id)) << id;
    // Area 3 is still closed, so its count must stay as it was; a call that lifted every cloud
    // would fail here.
    EXPECT_EQ(Explore().CloudsOf(3).size(), areaThree);
    EXPECT_EQ(ShownObstacles(), ModelObstacles());
    EXPECT_EQ(OnDisk(Mossvale::SaveKeys::ExploreMap), diskBefore) << "opening an area writes nothing";
}

// The area opens in the frame its clouds were asked for, before any has arrived.
TEST_F(ExploreDisplay, AnAreaOpenedWhileItsCloudsAreOnTheirWayKeepsNoneOfThem) {
    BootReturning();
    // The entry is scripted by hand because Enter ends with Settle, and by then the clouds would
    // have arrived.
    ASSERT_TRUE(Script("open-form 151\nwait-until form-open 151 within 1\nwait 0.4"));
    ASSERT_TRUE(TapGo(1));
    ASSERT_TRUE(Script("wait-until procedure == ProcedureExplore within 6"));
    // No frame runs between the end of the script and this call, so the requests for the clouds
    // are still pending.
    Explore().UnlockNextMap();
    Settle();
    int areaTwo = 0;
    // The entity group is searched instead of CloudsOf, so a late cloud that is on screen but in
    // no registry is found too.
    for (auto* logic : TovFramework::Game::Entity->GetEntityGroup("Cloud")->Entities()) {
        const auto* cloud = dynamic_cast<Mossvale::CloudExploreEntity*>(logic);
        areaTwo += cloud && cloud->Level() == 2 ? 1 : 0;
    }
    EXPECT_EQ(areaTwo, 0);
    // This shows that clouds did arrive in the meantime, so the zero above does not come from a
    // map that loaded none.
    EXPECT_FALSE(Explore().CloudsOf(3).empty());
}

TEST_F(ExploreDisplay, AMapWithEveryAreaOpenShowsNoMonsterAndNoCloudAndItsHouseOnce) {
    BootReturning();
    ASSERT_TRUE(EnterAndEndTalk(1));
    while (!Explore().UnlockAll()) Explore().UnlockNextMap();
    // Leaving and entering again builds the map from a record with all areas open, a different
    // path from opening them one by one on a standing map.
    ASSERT_TRUE(Leave());
    ASSERT_TRUE(Enter(1));
    EXPECT_EQ(Explore().GetEnemyEntity(), nullptr);
    EXPECT_EQ(AllClouds(), 0);
    // CloudsOf knows only registered clouds; the group also reveals one that was shown without
    // being registered.
    for (auto* logic : TovFramework::Game::Entity->GetEntityGroup("Cloud")->Entities()) {
        EXPECT_EQ(dynamic_cast<Mossvale::CloudExploreEntity*>(logic), nullptr);
    }
    const int house = Explore().CurLevelInfo().HouseId;
    EXPECT_EQ(Explore().GetObsEntity(house).size(), 1u) << "a four-cell obstacle shows once";
    EXPECT_EQ(ShownObstacles(), ModelObstacles());
}

TEST_F(ExploreDisplay, ACellWithoutAGroundPictureShowsNoGroundButItsObstacle) {
    Engine::AssetPaths assets = CopiedAssets();
    // The layout is edited in the copied assets and before the boot, so the game loads the changed
    // level.
    const auto file = root / "data/GameMain/Level/Level_1.asset.json";
    auto layout = nlohmann::json::parse(*Engine::Files::ReadAll(file));
    const int cols = layout["Col"].get<int>();
    int row = -1, col = -1;
    for (int r = 0; r < layout["Row"].get<int>() && row < 0; ++r) {
        for (int c = r % 2; c < cols; c += 2) {
            // Only columns with the parity of their row are cells, and Levels stores just those,
            // hence the halved index. With 10 columns, row 0 fills indices 0 to 4; row 1, column 3
            // gives (10 + 3) / 2 = 6, the second cell of its row.
            auto& cell = layout["Levels"][(r * cols + c) / 2];
            // The cell needs Ids, or there would be no obstacle to look for, and a picture, or
            // clearing it would change nothing.
            if (cell["TileType"].get<int>() == 1 && !cell["Ids"].empty() && cell["TileImage"].get<int>() > 0) {
                cell["TileImage"] = 0;
                // Setting row also ends the outer loop, so exactly one cell loses its picture; -1
                // after the loops means that none fitted.
                row = r;
                col = c;
                break;
            }
        }
    }
    ASSERT_GE(row, 0);
    // The unnamed stream closes at the end of this statement, so the whole file is written before
    // the boot.
    std::ofstream(file) << layout.dump();
    BootReturning(Seed{}, std::move(assets));
    ASSERT_TRUE(Enter(1));
    const LevelTile* bare = Explore().GetTile(row, col);
    ASSERT_NE(bare, nullptr);
    for (const auto* ground : Ground()) {
        EXPECT_NE(ground->GetTransform().Position(), bare->Pos) << "no ground at (" << row << ", " << col << ")";
    }
    ASSERT_FALSE(bare->obsDatas.empty());
    EXPECT_EQ(ShownObstacles().count(bare->obsDatas.front().get()), 1u);
}

TEST_F(ExploreDisplay, AfterLeavingOneMapAndEnteringAnotherTheLookupsFindOnlyTheNewMap) {
    BootReturning();
    ASSERT_TRUE(EnterAndEndTalk(1));
    // The id outlives the entity and lets the second map's cat be told from the first one's.
    const int firstCat = Explore().CatEntity()->Id();
    ASSERT_TRUE(Leave());
    // The lookups must already be empty on the island, before a new map could overwrite them.
    EXPECT_EQ(Explore().CatEntity(), nullptr);
    EXPECT_TRUE(Explore().AllObsEntities().empty());
    ASSERT_TRUE(Enter(101));
    EXPECT_EQ(Explore().Id(), 101);
    ASSERT_NE(Explore().CatEntity(), nullptr);
    EXPECT_NE(Explore().CatEntity()->Id(), firstCat);
    // Comparing the data pointer with the one in the new map's cell proves that the entity belongs
    // to this map; a leftover would carry other data.
    EXPECT_EQ(Explore().CatEntity()->Data(), Explore().GetTile(Explore().CatEntity()->Row(), Explore().CatEntity()->Col())->BoxData.get());
    EXPECT_EQ(ShownObstacles(), ModelObstacles());
    for (const auto* box : Explore().AllBoxEntities()) {
        EXPECT_EQ(box->Data(), Explore().GetTile(box->Row(), box->Col())->BoxData.get());
    }
    EXPECT_EQ(Explore().GetOneObsEntity(4001), nullptr) << "level 1's deposits are gone with its map";
}

}  // namespace
