// A world, clocks and an asset folder of its own for framework tests. Frame()
// is one turn of the loop: time moves on, the given services update, then the
// world ticks.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "TestFolder.h"

class TovFixture : public ::testing::Test {
protected:
    TovFixture()
        : root(TestFolder("mossvale-tov")),
          world(time, types) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data");
    }
    ~TovFixture() override { std::filesystem::remove_all(root); }

    Engine::AssetPaths Assets() const { return Engine::AssetPaths(root / "data", root / "generated"); }
    // Writes data/GameMain/<relative>, reachable as "Assets/GameMain/<relative>".
    void WriteAsset(const std::string& relative, const std::string& text) {
        const auto path = root / "data" / "GameMain" / relative;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(Engine::Files::WriteAll(path, text));
    }
    void Frame() {
        time.Advance(1.0 / 60.0);
        for (auto& update : updates) update();
        world.Tick();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    std::filesystem::path root;
    Engine::Time time;
    Engine::TypeRegistry types;
    Engine::World world;
    std::vector<std::function<void()>> updates;
};
