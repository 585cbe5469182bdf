// A headless application in a fresh temporary data folder, for engine tests.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "TestFolder.h"

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder = TestFolder("mossvale-engine");
        // Clears what an interrupted earlier run may have left, so each test starts with an empty
        // folder.
        std::filesystem::remove_all(folder);
        Engine::ApplicationOptions options;
        options.dataFolder = folder;
        auto headless = std::make_unique<Engine::HeadlessBackend>();
        // Kept before ownership moves to the application on the next line. The pointer is valid
        // only as long as app lives.
        backend = headless.get();
        app = std::make_unique<Engine::Application>(std::move(headless), options,
                                                    std::make_unique<Engine::ManualWallClock>(0));
    }
    void TearDown() override {
        // The application goes first, so nothing of it still uses the folder when that is deleted.
        app.reset();
        std::filesystem::remove_all(folder);
    }
    Engine::World& World() { return app->GetWorld(); }
    // Each frame is 0.1 s, so Frames(3) moves an unscaled clock on by 0.3 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->RunFrame(0.1);
    }

    std::filesystem::path folder;
    Engine::HeadlessBackend* backend = nullptr;
    std::unique_ptr<Engine::Application> app;
};
