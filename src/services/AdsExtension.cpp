#include "services/AdsExtension.h"

#include "frame/kits/UIExtension.h"
#include "progression/DayTaskType.h"
#include "progression/TaskManager.h"
#include "tov/core/Game.h"
#include "tov/data/ConfigManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

void Tip(const std::string& key) {
    if (auto* ui = TovFramework::Game::UI) UIExtension::OpenTipForm(*ui, key);
}

}  // namespace

bool AdsExtension::ShowAds(TovFramework::AdsComponent* ads, const std::string& unit, TovFramework::AdsType type,
                           std::function<void(bool)> callback, AdsPosition /*position*/) {
    if (!ads || !ads->IsReady(unit, type)) {
        Tip("AdsIsNotReady");
        return false;
    }
    if (auto* tasks = Mossvale::TaskManager) tasks->AddTaskNum(static_cast<int>(DayTaskType::WatchAds), 1);
    ads->Show(unit, type, [callback = std::move(callback)](bool earned) {
        if (callback) callback(earned);
        if (!earned) Tip("AdsPlayFail");
    });
    return true;
}

std::string AdsExtension::RewardUnit() {
    auto* config = TovFramework::Game::Config;
    return config ? config->GetString(RewardUnitConfig) : std::string();
}

}  // namespace Mossvale
