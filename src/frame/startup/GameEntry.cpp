/*
 * Builds the first scene and sets the game running. Start registers the component types, reads the
 * scene template, instantiates its nodes in order, applies a chosen platform helper and finally
 * starts the launch procedure. Each step relies on the one before, and a failure returns false
 * before any procedure starts. The helper's name is kept for the whole process, so it also applies
 * after a restart.
 */
#include "frame/startup/GameEntry.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/platform/ScriptRunner.h"
#include "board/grid/BoardProbes.h"
#include "board/grid/BoardTypes.h"
#include "board/panels/WuiPanelTypes.h"
#include "explore/ExploreProbes.h"
#include "progression/GuideProbes.h"
#include "explore/ExploreTypes.h"
#include "frame/startup/FirstSceneTypes.h"
#include "frame/kits/FrameKitTypes.h"
#include "frame/startup/ProcedureLaunch.h"
#include "frame/startup/StartupProbes.h"
#include "progression/ProgressionTypes.h"
#include "store/StoreTypes.h"
#include "tov/data/AssetUtility.h"
#include "tov/core/ComponentRegistry.h"
#include "tov/core/ProcedureManager.h"
#include "tov/platform/SDKComponent.h"

namespace Mossvale {

namespace {

// A function-local static is created on first use, so it can be set at any time, even before the
// application exists.
std::string& PlatformHelperOverride() {
    static std::string typeName;
    return typeName;
}

}  // namespace

void GameEntry::SetPlatformHelper(std::string typeName) { PlatformHelperOverride() = std::move(typeName); }

bool GameEntry::Start(Engine::Application& app) {
    // A restart of the framework builds the first scene again through here.
    app.SetStartRoutine(&GameEntry::Start);
    // Each start gets a new registry, so a restart cannot pick up components of the previous run.
    auto registry = std::make_shared<TovFramework::ComponentRegistry>();
    FirstSceneTypes::Register(app, registry);
    FrameKitTypes::Register(app.Types());
    ProgressionTypes::Register(app.Types());
    BoardTypes::Register(app.Types());
    WuiPanelTypes::Register(app.Types());
    ExploreTypes::Register(app.Types());
    StoreTypes::Register(app.Types());
    const std::string asset = TovFramework::AssetUtility::GetSceneAsset(FirstScene);
    const auto file = app.Assets().Resolve(asset);
    const auto text = file ? Engine::Files::ReadAll(*file) : std::nullopt;
    // Parsing without exceptions turns bad text into a discarded value. That, like an unresolved
    // or unreadable file, fails the is_object test below.
    const auto scene = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!scene.is_object() || !scene.contains("children") || !scene["children"].is_array()) {
        Engine::Log::Error("First scene '" + asset + "' is missing or damaged; the game cannot start.");
        return false;
    }
    // The first scene's objects are roots of their own ("Splash", "Game", ...),
    // made in the order listed.
    for (const auto& node : scene["children"]) {
        // Nodes are instantiated one by one, so the services of an earlier node are registered
        // before a later node asks for them.
        const auto object = Engine::ObjectTemplate::FromJson(node, asset);
        if (!object) return false;
        object->Instantiate(app.GetWorld());
    }
    // Must follow the loop, which creates the gateway, and precede the launch procedure.
    if (auto* gateway = registry->Get<TovFramework::SDKComponent>(); gateway && !PlatformHelperOverride().empty()) {
        gateway->SetSDKHelperTypeName(PlatformHelperOverride());
    }
    auto* procedures = registry->Get<TovFramework::ProcedureManager>();
    if (!procedures) {
        Engine::Log::Error("First scene '" + asset + "' has no procedure manager; the game cannot start.");
        return false;
    }
    procedures->StartProcedure<ProcedureLaunch>();
    return true;
}

void GameEntry::AddScriptProbes(Engine::Application& app, Engine::ScriptRunner& runner) {
    StartupProbes::Add(app, runner);
    BoardProbes::Add(app, runner);
    ExploreProbes::Add(app, runner);
    GuideProbes::Add(app, runner);
}

// An empty failure text gives 0, any other text gives 3.
int GameEntry::ExitCode(const Engine::Application&) { return StartupProbes::Failure().empty() ? 0 : StartupFailedExitCode; }

}  // namespace Mossvale
