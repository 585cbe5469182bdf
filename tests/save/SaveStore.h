// A settings store over the game's settings helper in a test folder, loaded
// the way start-up loads it, plus a save with every record filled.
#pragma once
#include <memory>

#include "SaveFolder.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "tov/platform/SettingComponent.h"

inline std::unique_ptr<TovFramework::SettingComponent> StartStore(const std::filesystem::path& folder) {
    auto store = std::make_unique<TovFramework::SettingComponent>(std::make_unique<Mossvale::TovSettingHelper>(folder));
    store->Load();
    Mossvale::UserInfo::Init(*store);
    return store;
}

// Every record of a late game filled with distinct values; `pieces` board pieces.
Mossvale::AllData FullSave(int pieces, int seed = 1);
