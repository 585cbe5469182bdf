// A headless application in a fresh temporary data folder, for frame tests.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "TestFolder.h"

// Each test gets its own application with no real window or clock. A derived fixture calls this
// SetUp before using World() or wallClock, and this TearDown last.
class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder = TestFolder("mossvale-frame");
        // Clears what an interrupted earlier run may have left, before the application opens the
        // folder.
        std::filesystem::remove_all(folder);
        Engine::ApplicationOptions options;
        options.dataFolder = folder;
        auto clock = std::make_unique<Engine::ManualWallClock>(1000000);
        // The application takes ownership of the clock, so the raw pointer is taken before the
        // move and is valid only until app is reset.
        wallClock = clock.get();
        app = std::make_unique<Engine::Application>(std::make_unique<Engine::HeadlessBackend>(), options,
                                                    std::move(clock));
    }
    void TearDown() override {
        // The application goes before its data folder is deleted.
        app.reset();
        std::filesystem::remove_all(folder);
    }
    Engine::World& World() { return app->GetWorld(); }

    std::filesystem::path folder;
    Engine::ManualWallClock* wallClock = nullptr;
    std::unique_ptr<Engine::Application> app;
};
