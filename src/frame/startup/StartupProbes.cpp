/*
 * Gives scripts a view into the start-up and the running game through named probes, plus one
 * command that opens a form. The lambdas read the globals when they are asked, not when they are
 * registered, so Add can run before the managers exist. A probe generally returns no answer when
 * its subject is missing or its arguments do not fit.
 */
#include "frame/startup/StartupProbes.h"

#include <optional>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/ScriptRunner.h"
#include "frame/startup/ProcedureLaunch.h"
#include "frame/startup/PrecedureChangeScene.h"
#include "frame/startup/ProcedureActivity.h"
#include "frame/startup/ProcedureExplore.h"
#include "frame/startup/ProcedureMain.h"
#include "frame/startup/ProcedurePreload.h"
#include "frame/kits/UIExtension.h"
#include "tov/core/Game.h"
#include "tov/data/LocalizationManager.h"
#include "tov/core/ProcedureManager.h"
#include "tov/data/ResourceManager.h"
#include "tov/platform/SettingComponent.h"
#include "tov/platform/SoundManager.h"

namespace Mossvale {

using TovFramework::Game;
using Args = std::vector<std::string>;
using Answer = std::optional<std::string>;

namespace {

// Finds the preload by type, not as the current procedure, so its figures can be read after the
// game has moved on.
const ProcedurePreload* Preload() {
    return Game::Procedure ? Game::Procedure->GetProcedure<ProcedurePreload>() : nullptr;
}

// The comma is added only once there is some text, so two names give "a,b" and an empty list gives
// an empty string.
std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names) out += (out.empty() ? "" : ",") + name;
    return out;
}

// Shared guard for the probes that read the preload: no procedure means no answer, otherwise the
// reader's string is wrapped as the answer.
Answer ForPreload(auto&& read) {
    const auto* preload = Preload();
    if (!preload) return std::nullopt;
    return read(*preload);
}

}  // namespace

// An empty name means that no procedure is running or there is no manager, while "other" means one
// runs that is not listed here. A new procedure needs its own line to be told apart.
std::string StartupProbes::CurrentProcedureName() {
    if (!Game::Procedure) return {};
    if (Game::Procedure->IsCurrent<ProcedureLaunch>()) return "ProcedureLaunch";
    if (Game::Procedure->IsCurrent<ProcedurePreload>()) return "ProcedurePreload";
    if (Game::Procedure->IsCurrent<ProcedureMain>()) return "ProcedureMain";
    if (Game::Procedure->IsCurrent<PrecedureChangeScene>()) return "PrecedureChangeScene";
    if (Game::Procedure->IsCurrent<ProcedureExplore>()) return "ProcedureExplore";
    if (Game::Procedure->IsCurrent<ProcedureActivity>()) return "ProcedureActivity";
    return Game::Procedure->CurrentProcedure() ? "other" : "";
}

// Empty both when nothing failed and when there is no preload, so an empty result alone does not
// prove that start-up went well.
std::string StartupProbes::Failure() {
    const auto* preload = Preload();
    return preload ? preload->Failure() : std::string();
}

// The application is captured by reference in the "pref-int" probe, so it has to outlive the
// runner's use of that probe.
void StartupProbes::Add(Engine::Application& app, Engine::ScriptRunner& runner) {
    runner.AddProbe("procedure", [](const Args&) -> Answer { return CurrentProcedureName(); });
    runner.AddProbe("form-open", [](const Args& args) -> Answer {
        if (args.size() != 1 || !Game::UI) return std::nullopt;
        // "false" means the UI was asked and the form is not open. A missing UI manager gives no
        // answer instead, so a script can tell the two apart.
        return UIExtension::HasUIForm(*Game::UI, std::stoi(args[0])) ? "true" : "false";
    });
    runner.AddProbe("load-progress", [](const Args&) {
        return ForPreload([](const ProcedurePreload& p) { return std::to_string(p.Progress()); });
    });
    runner.AddProbe("loads-finished", [](const Args&) {
        return ForPreload([](const ProcedurePreload& p) { return std::to_string(p.FinishedLoads()); });
    });
    runner.AddProbe("loads-max", [](const Args&) {
        return ForPreload([](const ProcedurePreload& p) { return std::to_string(p.MaxLoadNum()); });
    });
    runner.AddProbe("load-flags", [](const Args&) {
        return ForPreload([](const ProcedurePreload& p) { return Join(p.FlagNames()); });
    });
    runner.AddProbe("init-order", [](const Args&) {
        return ForPreload([](const ProcedurePreload& p) { return Join(p.InitOrder()); });
    });
    // Goes through Failure and not ForPreload, so it answers with an empty string even without a
    // preload.
    runner.AddProbe("startup-failure", [](const Args&) -> Answer { return Failure(); });
    runner.AddProbe("language", [](const Args&) -> Answer {
        if (!Game::Localization) return std::nullopt;
        return Game::Localization->Language();
    });
    runner.AddProbe("resource-variant", [](const Args&) -> Answer {
        if (!Game::Resource) return std::nullopt;
        return Game::Resource->CurrentVariant();
    });
    runner.AddProbe("setting", [](const Args& args) -> Answer {
        // Checked first so that an unknown setting gives no answer, which differs from a setting
        // that holds an empty string. The volume probe treats unknown sound groups the same way.
        if (args.size() != 1 || !Game::Setting || !Game::Setting->HasSetting(args[0])) return std::nullopt;
        return Game::Setting->GetString(args[0]);
    });
    runner.AddProbe("volume", [](const Args& args) -> Answer {
        if (args.size() != 1 || !Game::Sound || !Game::Sound->HasSoundGroup(args[0])) return std::nullopt;
        return std::to_string(Game::Sound->GetVolume(args[0]));
    });
    // Stands in for a button that opens a form without user data, where the
    // button is not built yet.
    runner.AddCommand("open-form", [](const Args& args) -> Answer {
        int id = 0;
        try {
            // std::stoi throws on text that is not a number or is out of range. Both leave id at
            // 0, as does a wrong number of arguments, so all of them end in the one message below.
            id = args.size() == 1 ? std::stoi(args[0]) : 0;
        } catch (const std::exception&) {
        }
        if (id <= 0) return "open-form takes one form id";
        if (!Game::UI || !UIExtension::OpenUIForm(*Game::UI, id)) return "form " + args[0] + " could not be opened";
        return std::nullopt;
    });
    runner.AddProbe("pref-int", [&app](const Args& args) -> Answer {
        if (args.size() != 1) return std::nullopt;
        return std::to_string(app.Prefs().GetInt(args[0]));
    });
}

}  // namespace Mossvale
