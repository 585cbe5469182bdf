/*
 * Starts the explore level on a map record built by the test and gives that test readings of the
 * cells, the entities, the purse and the save. A test builds a record with Seeded and hands it to
 * Play, which boots the game on it, links the recording ui and monster and enters the level. The
 * reading methods look into the running game, so they need a boot before them. Restart closes the
 * game in the normal way, while Kill puts the save folder back to its state before closing.
 */
#include "ExploreBoxFixture.h"

#include <filesystem>

#include "engine/core/Clock.h"

#include "explore/ExploreInfo.h"
#include "explore/ExploreMapHelper.h"
#include "explore/LevelBoxData.h"
#include "explore/LevelTile.h"
#include "explore/entities/LevelBoxEntity.h"
#include "frame/player/GameManager.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/Mossvale.h"
#include "tov/core/Game.h"
#include "tov/platform/SettingComponent.h"

namespace ExploreScene {

// The hit is recorded even when nothing is stored. With stores set, a hit of 90 on 200 points
// leaves 110 in the record before it is written.
void FakeMonster::Attacked(int damage) {
    hits.push_back(damage);
    if (!stores) return;
    Mossvale::ExploreManager& explore = *Mossvale::Mossvale::Explore;
    explore.CurMapData().WitchHp -= damage;
    explore.SaveMapData(true);
}

}  // namespace ExploreScene

Mossvale::MapData ExploreBoxFixture::Seeded(const std::vector<Mossvale::DataBoxAttr>& boxes, int open) {
    Mossvale::MapData map;
    map.Id = 1;
    map.UnlockArea = open;
    map.WitchHp = 200;
    map.Tasks.resize(Mossvale::ExploreMapHelper::TaskCount);
    map.Boxs.push_back({Cat, CatCell.row, CatCell.col});
    // No check for a taken cell is made here, so the boxes must keep off the cat's.
    for (const auto& box : boxes) map.Boxs.push_back(box);
    return map;
}

std::vector<ExploreBoxFixture::Cell> ExploreBoxFixture::FirstArea() {
    const Engine::AssetPaths shipped;
    auto info = Mossvale::ExploreInfo::Load(shipped.DataRoot() / "GameMain/Level/Level_1.asset.json");
    std::vector<Cell> cells;
    // A level file that does not load gives an empty list, not a failure.
    if (!info) return cells;
    for (int row = 0; row < info->Row; ++row) {
        // Starts at the row's parity and steps by two, so row 3 gives columns 1, 3, 5 and on.
        for (int col = row % 2; col < info->Col; col += 2) {
            const bool cat = row == CatCell.row && col == CatCell.col;
            if (!cat && info->Levels[Mossvale::ExploreInfo::CellIndex(row, col, info->Col)].TileType == 1) {
                cells.push_back({row, col});
            }
        }
    }
    return cells;
}

::testing::AssertionResult ExploreBoxFixture::Play(const Mossvale::MapData& map, bool vip, Cell focus) {
    seeded = map;
    subscriber = vip;
    Seed seed;
    seed.normal = map;
    BootReturning(seed);
    // A fatal failure inside BootReturning returns from that function only, so it has to be asked
    // for here.
    if (HasFatalFailure()) return ::testing::AssertionFailure() << "the game did not start";
    if (vip) Mossvale::Mossvale::GameManager->BuyVipSuc();
    auto links = Explore().GetLinks();
    links.ui = &ui;
    Explore().SetLinks(links);
    Explore().SetEnemy(&monster);
    auto entered = Enter(1);
    if (!entered) return entered;
    const Mossvale::LevelTile* tile = Explore().GetTile(focus.row, focus.col);
    if (!tile) return ::testing::AssertionFailure() << "no cell " << focus.row << "," << focus.col;
    Explore().Input().SetCameraPos({tile->Pos.x, tile->Pos.y, 7});
    Frames(2);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ExploreBoxFixture::Restart() {
    auto left = Leave();
    if (!left) return left;
    Quit();
    BootOnSave();
    if (HasFatalFailure()) return ::testing::AssertionFailure() << "the game did not start again";
    Explore().SetEnemy(&monster);
    return ::testing::AssertionSuccess();
}

void ExploreBoxFixture::Kill() {
    const std::filesystem::path save = root / "save";
    const std::filesystem::path kept = root / "killed";
    std::filesystem::remove_all(kept);
    std::filesystem::copy(save, kept, std::filesystem::copy_options::recursive);
    // The copy is made before Quit, so what closing writes lands in the folder that is thrown away
    // next.
    Quit();
    std::filesystem::remove_all(save);
    std::filesystem::rename(kept, save);
}

int ExploreBoxFixture::BoxAt(int row, int col) {
    const Mossvale::LevelTile* tile = Explore().GetTile(row, col);
    // Zero stands for a missing cell as well as for an empty one.
    return tile && tile->BoxData ? tile->BoxData->BoxId() : 0;
}

Mossvale::LevelBoxEntity* ExploreBoxFixture::EntityAt(int row, int col) {
    const Mossvale::LevelTile* tile = Explore().GetTile(row, col);
    return tile && tile->BoxData ? Explore().EntityOf(*tile->BoxData) : nullptr;
}

int ExploreBoxFixture::CountOf(int id) { return static_cast<int>(Explore().GetBoxById(id).size()); }

std::string ExploreBoxFixture::StoredMap() const {
    auto* settings = TovFramework::Game::Setting;
    return settings ? settings->GetString(Mossvale::SaveKeys::ExploreMap, "") : std::string();
}

int ExploreBoxFixture::Gold() const { return Mossvale::UserInfo::CurUser().Gold; }
int ExploreBoxFixture::Diamonds() const { return Mossvale::UserInfo::CurUser().Diamond; }

::testing::AssertionResult ExploreBoxFixture::Pass(int seconds) {
    // Throws std::bad_cast when the app runs on another kind of clock.
    auto& clock = dynamic_cast<Engine::ManualWallClock&>(app->Clock());
    for (int s = 0; s < seconds; ++s) {
        clock.AdvanceMs(1000);
        auto waited = Script("wait 1");
        if (!waited) return waited;
    }
    return ::testing::AssertionSuccess();
}
