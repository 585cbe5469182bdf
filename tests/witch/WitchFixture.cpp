/*
 * Sets up a witch scene on a small island: the constructor loads the Box table and outlines and
 * lays out the cells, Returning() edits the current save, and Build() turns all of it into a
 * running board. That order matters, because changes to the stages, the layout or the save have to
 * be in place when the board is built. During play the witch reports to recorders, which keep the
 * calls for the tests to compare. SavedMap(), PanelLine() and PieceAt() then read results back
 * from the disk, the panel and the board.
 */
#include "WitchFixture.h"

#include "board/pieces/BoxEntity.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DREntity.h"
#include "frame/tables/DRWitch.h"
#include "tov/data/DataTableFile.h"

namespace WitchTest {

namespace {

std::filesystem::path Shipped(const std::string& path) {
    return std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data/GameMain" / path;
}

}  // namespace

// Compares the whole recorded string, arguments included, so "Main 5 5" does not match "Main 5 5
// 1".
bool Tasks::Has(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Joins the name and arguments with single spaces: "New" with {2, 2502, 4, 1} is kept as "New 2
// 2502 4 1", and an empty list leaves the bare name, as in "Hold".
void Tasks::Add(const std::string& what, const std::vector<int>& args) {
    std::string call = what;
    for (int a : args) call += " " + std::to_string(a);
    calls.push_back(call);
}

void Wui::ShowWitchPanel(Mossvale::WitchEntity& witch) {
    // Counted before the early return, so a request that gets no panel still shows up in `asked`.
    ++asked;
    if (!givePanel) return;
    Engine::GameObject* root = world.CreateObject("WitchPanel");
    root->CreateChild("ProgressImage")->AddComponent<Engine::Image>();
    root->CreateChild("HpText")->AddComponent<Engine::Text>();
    root->CreateChild("LevelText")->AddComponent<Engine::Text>();
    root->CreateChild("DialogObject")->CreateChild("DialogText")->AddComponent<Engine::Text>();
    panel = root->AddComponent<Mossvale::WitchPanel>();
    witch.SetPanel(*panel);
}

void Wui::ShowArrowPanel(Mossvale::BoxEntity& box, Engine::Vec3 /*pos*/, float time) {
    arrows.emplace_back(box.BoxId(), time);
}

WitchFixture::WitchFixture() : KitFixture(true), settingsFolder(root / "settings") {
    std::filesystem::create_directories(settingsFolder);
    store = std::make_unique<TovFramework::SettingComponent>(std::make_unique<Mossvale::TovSettingHelper>(settingsFolder));
    store->Load();
    Mossvale::UserInfo::Init(*store);
    wui = std::make_unique<Wui>(World());

    Table<Mossvale::DREntity>("\t1\t\tBox\n\t3\t\tCloud\n\t4\t\tWitch\n\t16\t\tEffectTrail\n\t17\t\tCloudRemove\n");
    auto* boxes = tables->CreateDataTable<Mossvale::DRBox>();
    auto text = Engine::Files::ReadAll(Shipped("DataTables/Box.txt"));
    EXPECT_TRUE(text);
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed read is recorded by
    // EXPECT and parsing goes on with an empty text instead of dereferencing an empty result.
    EXPECT_EQ(TovFramework::DataTableFile::Read(*boxes, "Box", text ? *text : "", false), std::nullopt);
    auto shippedOutlines = Mossvale::BoxColliderInfo::Load(Shipped("Level/BoxCollider.asset.json"));
    EXPECT_TRUE(shippedOutlines);
    if (shippedOutlines) outlines = *shippedOutlines;
    for (const char* group : {"Box", "Cloud", "Witch", "Effect"}) entities->AddEntityGroup(group);

    stages = {{1, {10, 0}}, {2, {30, 1100021}}, {3, {50, 1100031}}, {4, {80, 0}}, {5, {120, 0}}, {6, {160, 0}}};
    for (int i = 0; i <= 35; ++i) layout.Witchs.push_back(Point(i));
    // Cells lie in one array, row after row, 71 rows of 30 columns, so (30, 9) is index 909. Cells
    // outside the banded island keep a default LevelAttr.
    layout.Levels.assign(71 * 30, Mossvale::LevelAttr{});
    for (int r = 24; r < 44; ++r) {
        for (int c = FirstCol; c <= LastCol; ++c) layout.Levels[c + r * 30].TileType = AreaOfRow(r);
    }
    layout.Levels[9 + 30 * 30] = {3, 1202, 0};
    layout.Levels[10 + 30 * 30] = {3, 1401, 3};
    layout.Levels[11 + 30 * 30] = {3, 1401, 3};
    layout.Levels[10 + 31 * 30] = {3, 1202, 0};
    layout.Levels[9 + 32 * 30] = {4, 1201, 0};
}

// The board goes first, while the recorders it is linked to and the settings store still exist.
// UserInfo is then initialised on a static store, because `store` is destroyed with the members
// after this body and nothing kept from the first Init may refer to it.
WitchFixture::~WitchFixture() {
    board.reset();
    static TovFramework::SettingComponent nothing;  // no file behind it
    Mossvale::UserInfo::Init(nothing);
}

// Integer division pairs the rows from 28 on: 28 and 29 give 2, 30 gives 3, and 43, the last row
// laid out, gives 9.
int WitchFixture::AreaOfRow(int row) { return row < 28 ? 1 : (row - 28) / 2 + 2; }

void WitchFixture::Returning(int unlockTile, int witchHp, std::vector<Mossvale::BoxAttr> extra) {
    Mossvale::UserInfo::CurUser().GuideStep = Mossvale::IGuideManager::DoneStep;
    Mossvale::MapInfo& map = Mossvale::UserInfo::CurMapInfo();
    map.UnlockTile = unlockTile;
    map.WitchHp = witchHp;
    auto& boxs = Mossvale::UserInfo::CurBoxInfo().Boxs;
    // Replaces whatever pieces the save held; the layout's pieces are appended after `extra`.
    boxs = std::move(extra);
    for (int r = 0; r < 71; ++r) {
        for (int c = 0; c < 30; ++c) {
            const auto& cell = layout.Levels[c + r * 30];
            // Picks the area just beyond the open ones. With unlockTile 2 that is area 3 and its
            // four pieces; with 3 it is area 4 and the single piece at (32, 9). The closing -2 is
            // the time the tests expect of pieces under clouds.
            if (cell.BoxId > 1000 && cell.TileType == unlockTile + 1) boxs.push_back({r, c, cell.BoxId, cell.CutTime, cell.CutTime, -2});
        }
    }
}

Mossvale::WitchEntity& WitchFixture::Build() {
    std::string rows;
    // The table is written here and not in the constructor, so a test can change `stages` first.
    // Stage 3 becomes a row with id 3, 50 hit points and talk 1100031 in the last column.
    for (const auto& [id, stage] : stages) {
        rows += "\t" + std::to_string(id) + "\t\t" + std::to_string(stage.hp) + "\t1\t10\t5\t" + std::to_string(stage.talk) + "\n";
    }
    Table<Mossvale::DRWitch>(rows);
    board = std::make_unique<Mossvale::MapManager>();
    Mossvale::MapManager::Links links;
    links.boxTable = tables->GetDataTable<Mossvale::DRBox>();
    links.witchTable = tables->GetDataTable<Mossvale::DRWitch>();
    links.entity = entities;
    links.guideManager = &guide;
    links.ui = &dialogs;
    links.taskManager = &tasks;
    links.badgeManager = &badges;
    links.sound = &sounds;
    links.wuiManager = wui.get();
    links.networkManager = &network;
    links.analytics = &analytics;
    board->SetLinks(std::move(links));
    board->SetLevelInfo(layout);
    board->SetColliderInfo(outlines);
    board->Init();
    view = &Mossvale::IslandView::Show(World(), *board, entities);
    Frames(3);
    Mossvale::WitchEntity* witch = Witch();
    EXPECT_NE(witch, nullptr) << "the witch did not arrive";
    // The function returns a reference, so there is nothing valid to hand back without a witch,
    // and EXPECT alone would let execution continue.
    if (!witch) std::abort();
    return *witch;
}

// Opens the folder with a helper of its own, so it sees what was written to disk and not what
// UserInfo holds in memory. A missing record gives a default MapInfo.
Mossvale::MapInfo WitchFixture::SavedMap() const {
    Mossvale::TovSettingHelper disk(settingsFolder);
    EXPECT_TRUE(disk.Load());
    return disk.GetObject<Mossvale::MapInfo>(Mossvale::SaveKeys::MapInfo).value_or(Mossvale::MapInfo{});
}

// An empty result means no panel, a hidden dialogue or a blank text, so tests use it to check that
// she is saying nothing.
std::string WitchFixture::PanelLine() const {
    if (!wui->panel || !wui->panel->DialogShown()) return "";
    auto* text = wui->panel->GetGameObject().Find("DialogObject/DialogText")->GetComponent<Engine::Text>();
    return text->GetText();
}

// Gives null for a cell without a piece, so callers check before reading Time(). The cell itself
// must exist on the board.
const Mossvale::BoxData* WitchFixture::PieceAt(int row, int col) const {
    Mossvale::BoxEntity* piece = board->TileByRC(row, col)->Box;
    return piece ? piece->Data() : nullptr;
}

}  // namespace WitchTest
