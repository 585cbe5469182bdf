/*
 * Builds and tears down the surroundings of a board test: a settings store on disk, a table of
 * piece rows with outlines, and a small painted layout. SetUp makes no board; a test adjusts the
 * members it cares about and then calls Build, which wires them into a new one. Reopen loads the
 * same folder into a separate store, so a test can tell what reached the disk from what is only in
 * memory.
 */
#include "BoardFixture.h"

#include <unistd.h>

#include <atomic>

#include "frame/player/TovSettingHelper.h"

namespace BoardTest {

namespace {

struct RowSpec {
    int id;
    Mossvale::BoxType type;
};

const RowSpec rowSpecs[] = {
    {1101, Mossvale::BoxType::Animal},   {1201, Mossvale::BoxType::Plant},    {1204, Mossvale::BoxType::Plant},
    {1302, Mossvale::BoxType::Building}, {1303, Mossvale::BoxType::Building}, {1305, Mossvale::BoxType::Building},
    {5305, Mossvale::BoxType::Building}, {5308, Mossvale::BoxType::Building}, {1401, Mossvale::BoxType::Resource},
    {1402, Mossvale::BoxType::Resource}, {1403, Mossvale::BoxType::Resource}, {3505, Mossvale::BoxType::Key},
    {4505, Mossvale::BoxType::Key},      {1701, Mossvale::BoxType::Palace},   {2701, Mossvale::BoxType::Palace},
    {20001, Mossvale::BoxType::TreasureBox}, {11001, Mossvale::BoxType::ActivityRes}, {22001, Mossvale::BoxType::Money},
    {1601, Mossvale::BoxType::Food},     {23001, Mossvale::BoxType::Attack},
    {1501, Mossvale::BoxType::Key},      {1202, Mossvale::BoxType::Plant},    {1203, Mossvale::BoxType::Plant},
    {77777, Mossvale::BoxType::Resource},  // a row without an outline
};

}  // namespace

void BoardFixture::SetUp() {
    static std::atomic<int> serial{0};
    // The process id keeps parallel runs apart and the counter keeps the tests of one run apart. A
    // folder left under a reused id is emptied before use.
    folder = std::filesystem::temp_directory_path() /
             ("mossvale-board-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    store = Reopen();
    Mossvale::UserInfo::Init(*store);

    std::vector<std::unique_ptr<TovFramework::DataRowBase>> rows;
    for (const auto& spec : rowSpecs) {
        rows.push_back(MakeRow(spec.id, spec.type));
        if (spec.id != 77777) outlines.BoxColliders.push_back({spec.id, {{-0.5f, 0}, {0, 0.5f}, {0.5f, 0}}});
    }
    std::int32_t duplicate = 0;
    // A failure here leaves SetUp at once; GoogleTest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(table.SetRows(std::move(rows), duplicate));

    for (int i = 0; i <= 35; ++i) layout.Witchs.push_back({float(i), float(-i), -1.1f});
    layout.Levels.resize(71 * 30);
    for (int r = 0; r < 32; ++r) {
        for (int c = 0; c < 30; ++c) layout.Levels[c + r * 30].TileType = r < 30 ? r / 10 + 1 : 90;
    }
    // Cells lie row by row, 30 to a row, so row 2, column 3 is index 3 + 2 * 30 = 63. Each entry
    // replaces the whole cell, so its first number repeats the area painted above.
    layout.Levels[3 + 2 * 30] = {1, 1401, 4};
    layout.Levels[5 + 4 * 30] = {1, 1101, 1};
    layout.Levels[3 + 12 * 30] = {2, 1402, 0};
}

void BoardFixture::TearDown() {
    board.reset();
    // Static, so it outlives the fixture: UserInfo is moved onto it before `store` is destroyed.
    static TovFramework::SettingComponent nothing;  // no file behind it
    Mossvale::UserInfo::Init(nothing);
    store.reset();
    std::filesystem::remove_all(folder);
}

Mossvale::MapManager& BoardFixture::Build() {
    board = std::make_unique<Mossvale::MapManager>();
    Mossvale::MapManager::Links links;
    links.boxTable = &table;
    links.guideManager = &guide;
    links.ui = &ui;
    links.progress = &progress;
    // Made by the first Build and kept, so a board built later in the same test shares its counts.
    if (!counts) counts = world.CreateObject("counts")->AddComponent<Mossvale::CountManager>();
    links.countManager = counts;
    links.wuiManager = wui;
    links.bundles = bundles;
    links.time = timer;
    links.analytics = analytics;
    // Read through `this` at each call, so a test can change `mainProcedure` or `camera` after
    // Build; the plain pointers above are taken once, at Build.
    links.inMainProcedure = [this] { return mainProcedure; };
    links.cameraPosition = [this] { return camera; };
    links.addPauseHandler = [this](Mossvale::MapManager::PauseHandler handler) { pauseHandlers.push_back(handler); };
    board->SetLinks(std::move(links));
    board->SetLevelInfo(layout);
    board->SetColliderInfo(outlines);
    board->Init();
    return *board;
}

std::unique_ptr<TovFramework::SettingComponent> BoardFixture::Reopen() const {
    auto reopened =
        std::make_unique<TovFramework::SettingComponent>(std::make_unique<Mossvale::TovSettingHelper>(folder));
    reopened->Load();
    return reopened;
}

}  // namespace BoardTest
