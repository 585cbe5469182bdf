/*
 * Prepares a late-game island and brings the real game up to it. LateGamePieces fills the shipped
 * layout with pieces, WriteSave stores them with the unlock state in a data folder, and
 * BootToIsland starts the game on that folder and runs frames until the island is current.
 * UserInfo is shared static state, so ForgetSave has to detach it from a store that is about to
 * go. ScreenOf and ShuttleDrag then supply touch input for the running game.
 */
#include "BenchIsland.h"

#include "board/grid/MapGrid.h"
#include "board/grid/MapManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/GameEntry.h"
#include "frame/startup/Mossvale.h"
#include "frame/startup/ProcedureMain.h"
#include "frame/startup/ProcedurePreload.h"
#include "progression/IGuideManager.h"
#include "tov/core/Game.h"
#include "tov/core/ProcedureManager.h"
#include "tov/platform/SettingComponent.h"

namespace BenchIsland {

using TovFramework::Game;

std::optional<Mossvale::LevelInfo> ShippedLayout() {
    return Mossvale::LevelInfo::Load(std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data/GameMain/Level/Tile.asset.json");
}

std::vector<Mossvale::BoxAttr> LateGamePieces(const Mossvale::LevelInfo& layout, size_t count) {
    using Mossvale::MapManager;
    std::vector<Mossvale::BoxAttr> pieces;
    std::vector<std::pair<int, int>> freeLand;
    for (int r = 0; r < MapManager::MaxRow; ++r) {
        for (int c = 0; c < MapManager::MaxCol; ++c) {
            // Cells are stored row by row: row 2, column 5 is at 5 + 2 * MaxCol.
            const auto& cell = layout.Levels[c + r * MapManager::MaxCol];
            // Layout pieces are taken without regard to count, so the result can be longer than
            // asked. Land counts as free only if it holds no such piece and its type lies within 1
            // to MaxTileNum.
            if (cell.TileType > 0 && cell.BoxId > 1000) {
                pieces.push_back({r, c, cell.BoxId, cell.CutTime, cell.CutTime, 0});
            } else if (cell.TileType > 0 && cell.TileType <= MapManager::MaxTileNum) {
                freeLand.emplace_back(r, c);
            }
        }
    }
    static constexpr int played[] = {1201, 1202, 1302, 2201, 22001, 21001, 23001};
    // Takes land tiles 0, 3, 6, 9 and so on. As 3 and 7 share no factor, i % 7 runs through 0, 3,
    // 6, 2, 5, 1, 4 and all seven ids are used evenly. If the land runs out first, the list comes
    // back shorter than count, so callers that need an exact number must check.
    for (size_t i = 0; pieces.size() < count && i < freeLand.size(); i += 3) {
        pieces.push_back({freeLand[i].first, freeLand[i].second, played[i % 7], 0, 0, 0});
    }
    return pieces;
}

// UserInfo works through the store given to Init, and this store is local. ForgetSave therefore
// comes last, after everything is written and before the store is destroyed.
void WriteSave(const std::filesystem::path& folder, const Save& save) {
    TovFramework::SettingComponent store(std::make_unique<Mossvale::TovSettingHelper>(folder));
    store.Load();
    Mossvale::UserInfo::Init(store);
    Mossvale::UserInfo::CurUser().GuideStep = Mossvale::IGuideManager::DoneStep;
    Mossvale::UserInfo::SaveUser();
    auto& map = Mossvale::UserInfo::CurMapInfo();
    map.UnlockTile = save.unlockTile;
    map.UnlockLand = save.unlockLand;
    map.WitchHp = save.witchHp;
    // The save keeps the camera as a world position, so the row and column are converted through a
    // grid made just for this.
    const Engine::Vec3 at = Mossvale::MapGrid(71, 30, -19.0f, -19.25f).GetPos(save.cameraRow, save.cameraCol);
    map.CameraX = at.x;
    map.CameraY = at.y;
    Mossvale::UserInfo::SaveMap(true);
    Mossvale::UserInfo::CurBoxInfo().Boxs = save.pieces;
    Mossvale::UserInfo::SaveBoxInfo();
    store.Save();
    ForgetSave();
}

// The empty store is static so that it outlives every use UserInfo makes of it.
void ForgetSave() {
    static TovFramework::SettingComponent nothing;
    Mossvale::UserInfo::Init(nothing);
}

std::unique_ptr<Engine::Application> BootToIsland(const std::filesystem::path& folder,
                                                  std::unique_ptr<Engine::Backend> backend) {
    Engine::ApplicationOptions options;
    options.dataFolder = folder;
    // The calendar starts at the same fixed moment on every boot, so results do not hang on the
    // real date.
    auto app = std::make_unique<Engine::Application>(std::move(backend), options,
                                                     std::make_unique<Engine::ManualWallClock>(1767225600000));
    Engine::Presentation::Install(*app);
    if (!Mossvale::GameEntry::Start(*app)) return nullptr;
    bool gatePassed = false;
    // Gives up after 900 frames. The preload procedure can stay current for several frames, so
    // gatePassed makes sure RealNameDone is called just once.
    for (int frames = 0; frames < 900; ++frames) {
        if (Game::Procedure && Game::Procedure->IsCurrent<Mossvale::ProcedureMain>()) {
            // The pieces, panels and the witch arrive and the camera settles.
            for (int settle = 0; settle < 30; ++settle) app->RunFrame(app->FixedFrameSeconds());
            return app;
        }
        if (!gatePassed && Game::Procedure && Game::Procedure->IsCurrent<Mossvale::ProcedurePreload>()) {
            Game::Procedure->GetProcedure<Mossvale::ProcedurePreload>()->RealNameDone();
            gatePassed = true;
        }
        app->RunFrame(app->FixedFrameSeconds());
    }
    return nullptr;
}

// Needs a game that has reached the island: neither the main camera nor the map manager is checked
// for null.
Engine::Vec2 ScreenOf(Engine::Application& app, int row, int col) {
    const Engine::Camera* camera = Engine::Camera::Main(app.GetWorld());
    const Engine::Vec3 s = camera->WorldToScreenPoint(Mossvale::Mossvale::MapManager->TilePos(row, col));
    return {s.x, s.y};
}

// Step 0 puts the finger down, steps 1 to 110 move it (step 55 is halfway), step 111 lifts it and
// steps 112 to 119 have no touch. Lifting swaps the ends, so frame 120 begins where the last drag
// stopped. Because of that swap, call it once per frame and in order. The lifting touch is built
// before the swap so that it still reports the old end.
std::optional<Engine::TouchEvent> ShuttleDrag::At(int frame) {
    const int step = frame % CycleFrames;
    if (step == 0) return Engine::TouchEvent{0, from, Engine::TouchPhase::Began};
    if (step <= DragFrames) {
        const Engine::Vec2 at = from + (to - from) * (static_cast<float>(step) / DragFrames);
        return Engine::TouchEvent{0, at, Engine::TouchPhase::Moved};
    }
    if (step == DragFrames + 1) {
        const Engine::TouchEvent up{0, to, Engine::TouchPhase::Ended};
        std::swap(from, to);
        return up;
    }
    return std::nullopt;
}

}  // namespace BenchIsland
