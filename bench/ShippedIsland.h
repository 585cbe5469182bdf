// The shipped game booted headless onto the main island for a returning
// player past the tutorial, with a hut and the camera over it: the start of
// the benchmarks that play the whole frame.
#pragma once
#include <filesystem>
#include <memory>

#include "board/grid/MapGrid.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Presentation.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/GameEntry.h"
#include "frame/startup/ProcedureMain.h"
#include "frame/startup/ProcedurePreload.h"
#include "progression/IGuideManager.h"
#include "tov/core/Game.h"
#include "tov/core/ProcedureManager.h"
#include "tov/platform/SettingComponent.h"

namespace ShippedIsland {

// Points the save store at nothing once a run is over.
inline void Forget() {
    static TovFramework::SettingComponent nothing;
    Mossvale::UserInfo::Init(nothing);
}

// Writes the returning player's save into `folder`.
inline void SeedSave(const std::filesystem::path& folder) {
    TovFramework::SettingComponent store(std::make_unique<Mossvale::TovSettingHelper>(folder));
    store.Load();
    Mossvale::UserInfo::Init(store);
    Mossvale::UserInfo::CurUser().GuideStep = Mossvale::IGuideManager::DoneStep;
    Mossvale::UserInfo::SaveUser();
    const Engine::Vec3 at = Mossvale::MapGrid(71, 30, -19.0f, -19.25f).GetPos(17, 7);
    Mossvale::UserInfo::CurMapInfo().CameraX = at.x;
    Mossvale::UserInfo::CurMapInfo().CameraY = at.y;
    Mossvale::UserInfo::SaveMap(true);
    Mossvale::UserInfo::CurBoxInfo().Boxs = {{16, 6, 1301, 0, 0, 0}};
    Mossvale::UserInfo::SaveBoxInfo();
    store.Save();
    Forget();
}

// The game started on the save in `folder` and played until the island
// takes touches; none when it never gets there.
inline std::unique_ptr<Engine::Application> Boot(const std::filesystem::path& folder,
                                                 Engine::HeadlessBackend*& backend) {
    using TovFramework::Game;
    Engine::ApplicationOptions options;
    options.dataFolder = folder;
    auto headless = std::make_unique<Engine::HeadlessBackend>();
    backend = headless.get();
    auto app = std::make_unique<Engine::Application>(std::move(headless), options,
                                                     std::make_unique<Engine::ManualWallClock>(1767225600000));
    Engine::Presentation::Install(*app);
    if (!Mossvale::GameEntry::Start(*app)) return nullptr;
    bool gatePassed = false;
    for (int frames = 0; frames < 900; ++frames) {
        if (Game::Procedure && Game::Procedure->IsCurrent<Mossvale::ProcedureMain>()) {
            for (int settle = 0; settle < 10; ++settle) app->RunFrame(app->FixedFrameSeconds());  // the camera starts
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

}  // namespace ShippedIsland
