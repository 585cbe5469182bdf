// The real game over a save past the tutorial: three huts in the first
// area and the camera over them. The game's save store goes with the game,
// so later tests cannot write through it.
#pragma once
#include <memory>

#include "board/grid/MapGrid.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "progression/IGuideManager.h"
#include "startup/StartupFixture.h"
#include "tov/platform/SettingComponent.h"

class SeededIslandFixture : public StartupFixture {
protected:
    void TearDown() override {
        runner.reset();
        app.reset();
        Mossvale::UserInfo::Init(Nothing());
    }
    static TovFramework::SettingComponent& Nothing() {
        static TovFramework::SettingComponent nothing;  // no file behind it
        return nothing;
    }
    void SeedSave() {
        TovFramework::SettingComponent store(std::make_unique<Mossvale::TovSettingHelper>(root / "save"));
        store.Load();
        Mossvale::UserInfo::Init(store);
        Mossvale::UserInfo::CurUser().GuideStep = Mossvale::IGuideManager::DoneStep;
        Mossvale::UserInfo::SaveUser();
        const Engine::Vec3 at = Mossvale::MapGrid(71, 30, -19.0f, -19.25f).GetPos(17, 7);
        auto& map = Mossvale::UserInfo::CurMapInfo();
        map.CameraX = at.x;
        map.CameraY = at.y;
        Mossvale::UserInfo::SaveMap(true);
        Mossvale::UserInfo::CurBoxInfo().Boxs = {{16, 6, 1301, 0, 0, 0}, {17, 6, 1301, 0, 0, 0}, {18, 9, 1301, 0, 0, 0}};
        Mossvale::UserInfo::SaveBoxInfo();
        store.Save();
        Mossvale::UserInfo::Init(Nothing());
    }
};
