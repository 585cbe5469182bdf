/*
 * Prepares a save, the shipped tables and a small tile layout, then builds a board over them so
 * that a test can tap single pieces. The constructor does the part common to the tests; a test
 * then queues pieces with Saved or FillBut and calls Build last, because the board takes its
 * pieces from the save. UserInfo is static state shared by the fixture, the pieces and the test,
 * so it is bound to this fixture's store at the start and to an empty one at the end. What the
 * pieces report goes through the links to recorders that the test reads afterwards.
 */
#include "KindsFixture.h"

#include <algorithm>

#include "board/panels/WuiPanelTypes.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DRCastle.h"
#include "frame/tables/DREntity.h"
#include "frame/tables/GameConstant.h"
#include "engine/core/ObjectTemplate.h"
#include "tov/data/DataTableFile.h"

namespace KindsTest {

namespace {

std::filesystem::path Shipped(const std::string& path) {
    return std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data/GameMain" / path;
}

constexpr int Pebbles = 1401;

}  // namespace

// The whole text has to match, so "Day 4" does not find a recorded "Day 4 1".
bool Tasks::Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

// AddTaskNum(4, 1) arrives here as "Day" with {4, 1} and is kept as "Day 4 1".
void Tasks::Add(const std::string& what, const std::vector<int>& args) {
    std::string call = what;
    for (int a : args) call += " " + std::to_string(a);
    calls.push_back(call);
}

int Sounds::Count(int soundId) const { return static_cast<int>(std::count(played.begin(), played.end(), soundId)); }

int Ui::Opened(int formId) const {
    return static_cast<int>(std::count_if(forms.begin(), forms.end(), [formId](const auto& f) { return f.first == formId; }));
}

KindsFixture::KindsFixture() : KitFixture(true) {
    std::filesystem::create_directories(root / "settings");
    store = std::make_unique<TovFramework::SettingComponent>(std::make_unique<Mossvale::TovSettingHelper>(root / "settings"));
    store->Load();
    Mossvale::UserInfo::Init(*store);
    Mossvale::UserInfo::CurUser().GuideStep = Mossvale::IGuideManager::DoneStep;
    Mossvale::UserInfo::CurMapInfo().UnlockTile = 1;
    Mossvale::UserInfo::CurMapInfo().UnlockAnim = 10;  // no area markers
    Mossvale::UserInfo::CurBoxInfo().Boxs.clear();
    Mossvale::WuiPanelTypes::Register(app->Types());

    Table<Mossvale::DREntity>(
        "\t1\t\tBox\n\t6\t\tShopBox\n\t7\t\tSealCage\n\t9\t\tAperture\n\t13\t\tEffectUp\n\t14\t\tEffectMagic\n"
        "\t15\t\tEffectUpgrade\n\t16\t\tEffectTrail\n\t18\t\tEffectMaxKey\n\t19\t\tEffectGather\n");
    auto* boxes = tables->CreateDataTable<Mossvale::DRBox>();
    auto text = Engine::Files::ReadAll(Shipped("DataTables/Box.txt"));
    EXPECT_TRUE(text);
    // A good read returns no value. A missing file is passed on as empty text, so the failure is
    // reported without dereferencing an empty result.
    EXPECT_EQ(TovFramework::DataTableFile::Read(*boxes, "Box", text ? *text : "", false), std::nullopt);
    auto shippedOutlines = Mossvale::BoxColliderInfo::Load(Shipped("Level/BoxCollider.asset.json"));
    EXPECT_TRUE(shippedOutlines);
    if (shippedOutlines) outlines = *shippedOutlines;
    auto* castles = tables->CreateDataTable<Mossvale::DRCastle>();
    auto castleText = Engine::Files::ReadAll(Shipped("DataTables/Castle.txt"));
    EXPECT_TRUE(castleText);
    EXPECT_EQ(TovFramework::DataTableFile::Read(*castles, "Castle", castleText ? *castleText : "", false), std::nullopt);
    for (const char* group : {"Box", "Effect", "SealCage", "Drop"}) entities->AddEntityGroup(group);

    for (int i = 0; i <= 35; ++i) layout.Witchs.push_back({float(i), 1, -1.1f});
    // Tiles lie row by row, 30 to a row, so (row 24, column 7) is index 7 + 24 * 30 = 727. The
    // same formula has to be used wherever a tile is set.
    layout.Levels.assign(71 * 30, Mossvale::LevelAttr{});
    for (int r = FirstRow; r <= LastRow; ++r) {
        for (int c = FirstCol; c <= LastCol; ++c) layout.Levels[c + r * 30].TileType = 1;
    }
    // Row 28 lies just below the open rows, so this tile, at index 847, does not overwrite one the
    // loop has opened.
    layout.Levels[LandCol + LandRow * 30].TileType = 90;

    auto* managers = World().CreateObject("GameManagers");
    wui = managers->AddComponent<Mossvale::WuiManager>();
    wallet = managers->AddComponent<Mossvale::GameManager>();
    Mossvale::GameManager::Links walletLinks;
    walletLinks.clock = &app->Clock();
    walletLinks.events = events;
    walletLinks.taskManager = &tasks;
    walletLinks.analytics = &analytics;
    walletLinks.ui = &forms;
    wallet->SetLinks(std::move(walletLinks));
}

KindsFixture::~KindsFixture() {
    // The board goes first, while the wallet, the recorders and the entities its links point to
    // still exist; the members would otherwise be destroyed only after this body.
    board.reset();
    // Being static, it outlives each fixture, so UserInfo is not left bound to the store that is
    // about to be destroyed.
    static TovFramework::SettingComponent nothing;  // no file behind it
    Mossvale::UserInfo::Init(nothing);
}

// This only appends to the save and does not touch a board that is already built. The same cell
// given twice makes two entries.
void KindsFixture::Saved(int id, int row, int col, std::int64_t bTime) {
    Mossvale::UserInfo::CurBoxInfo().Boxs.push_back({row, col, id, 0, 0, bTime});
}

void KindsFixture::FillBut(const std::vector<std::pair<int, int>>& free) {
    for (int r = FirstRow; r <= LastRow; ++r) {
        for (int c = FirstCol; c <= LastCol; ++c) {
            const bool keep = std::find(free.begin(), free.end(), std::make_pair(r, c)) != free.end();
            const auto& saved = Mossvale::UserInfo::CurBoxInfo().Boxs;
            // Tiles that already have a saved piece are skipped, so call this after Saved. With
            // one saved piece and one other free tile, the 24 open tiles get 22 pebbles.
            const bool taken = std::any_of(saved.begin(), saved.end(), [r, c](const auto& b) { return b.Row == r && b.Col == c; });
            if (!keep && !taken) Saved(Pebbles, r, c);
        }
    }
}

void KindsFixture::Build(Mossvale::CountManager* counts) {
    board = std::make_unique<Mossvale::MapManager>();
    Mossvale::MapManager::Links links;
    links.boxTable = tables->GetDataTable<Mossvale::DRBox>();
    links.castleTable = tables->GetDataTable<Mossvale::DRCastle>();
    links.entity = entities;
    links.guideManager = &guide;
    links.ui = &forms;
    links.taskManager = &tasks;
    links.badgeManager = &badges;
    links.sound = &sounds;
    links.wuiManager = wui;
    links.gameManager = wallet;
    links.countManager = counts;
    links.clock = &app->Clock();
    links.analytics = &analytics;
    links.orderManager = orderManager;
    board->SetLinks(std::move(links));
    for (int i = 1; i <= Mossvale::GameConstant::AnimalNum; ++i) {
        // Animal ids count from 1 but the names from 0. A model that fails to load is left out
        // without failing the test.
        const std::string name(Mossvale::GameConstant::AnimalNames[static_cast<size_t>(i - 1)]);
        if (auto model = Engine::ObjectTemplate::Load(Shipped("Animal/" + name + ".prefab.json").string())) {
            board->SetAnimalData(i, std::move(*model));
        }
    }
    // The layout, the outlines and the links are all handed over before Init, which sets up the
    // board from them.
    board->SetLevelInfo(layout);
    board->SetColliderInfo(outlines);
    board->Init();
    Frames(3);
}

std::vector<int> KindsFixture::IdsOnBoard() const {
    std::vector<int> ids;
    for (int r = FirstRow; r <= LastRow; ++r) {
        for (int c = FirstCol; c <= LastCol; ++c) {
            if (auto* piece = board->TileByRC(r, c)->Box) ids.push_back(piece->BoxId());
        }
    }
    // Sorting drops the tile order, so tests compare what stands on the land and not where.
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace KindsTest
