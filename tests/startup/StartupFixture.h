// The real game started headless in a temporary save folder, from the
// shipped data or from a copy of it the test may damage. Script() plays
// scripted lines with the game's probes; Frames() turns the loop.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/AssetPaths.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Presentation.h"
#include "frame/startup/GameEntry.h"
#include "frame/startup/ProcedurePreload.h"
#include "tov/core/Game.h"
#include "tov/core/ProcedureManager.h"
#include "tov/platform/SDKComponent.h"
#include "TestFolder.h"

class StartupFixture : public ::testing::Test {
protected:
    StartupFixture()
        : root(TestFolder("mossvale-startup")) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "save");
    }
    ~StartupFixture() override {
        runner.reset();
        app.reset();
        std::filesystem::remove_all(root);
    }

    // A copy of the shipped data and the build's compiled tables, for tests that break a file.
    Engine::AssetPaths CopiedAssets() {
        const Engine::AssetPaths shipped;
        std::filesystem::copy(shipped.DataRoot(), root / "data", std::filesystem::copy_options::recursive);
        std::filesystem::copy(shipped.GeneratedRoot(), root / "generated", std::filesystem::copy_options::recursive);
        return Engine::AssetPaths(root / "data", root / "generated");
    }

    // The local clock a run starts at (2026-01-01 00:00).
    static constexpr std::int64_t StartClockMs = 1767225600000;

    // Builds the application; `beforeStart` may seed the save folder first.
    // A later boot over the same folder is a restart; its clock may start later.
    void Boot(Engine::AssetPaths assets = Engine::AssetPaths(), std::int64_t clockMs = StartClockMs) {
        Engine::ApplicationOptions options;
        options.dataFolder = root / "save";
        options.assets = std::move(assets);
        auto headless = std::make_unique<Engine::HeadlessBackend>();
        backend = headless.get();
        app = std::make_unique<Engine::Application>(std::move(headless), options,
                                                    std::make_unique<Engine::ManualWallClock>(clockMs));
        Engine::Presentation::Install(*app);
        ASSERT_TRUE(Mossvale::GameEntry::Start(*app));
        runner = std::make_unique<Engine::ScriptRunner>(*app, *backend);
        Engine::Presentation::AddLocators(*runner, *app);
        Mossvale::GameEntry::AddScriptProbes(*app, *runner);
    }
    // Closes the running game as a player closing it would.
    void Quit() {
        runner.reset();
        app.reset();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->RunFrame(app->FixedFrameSeconds());
    }
    ::testing::AssertionResult Script(const std::string& text) {
        std::string failure;
        if (runner->RunText(text, "test", failure)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << failure;
    }
    // The platform gateway; before the first frame its helper's type name may be set.
    TovFramework::SDKComponent& Gateway() {
        return *app->GetWorld().Find("Customs")->GetComponent<TovFramework::SDKComponent>();
    }
    Mossvale::ProcedurePreload& Preload() {
        return *TovFramework::Game::Procedure->GetProcedure<Mossvale::ProcedurePreload>();
    }
    // The splash's gate passed as a returning player who ticked the box.
    void PassGate() {
        ASSERT_TRUE(Script("wait-until procedure == ProcedurePreload within 2"));
        Preload().RealNameDone();
    }

    std::filesystem::path root;
    Engine::HeadlessBackend* backend = nullptr;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::ScriptRunner> runner;
};
