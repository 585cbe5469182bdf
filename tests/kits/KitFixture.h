// A headless application with the framework services the kits reach through
// Game: data tables written by the test, resources from a temporary asset
// folder, the event pool, the entity and form managers. Frame() is one turn
// of the loop.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/AssetPaths.h"
#include "engine/core/Files.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Presentation.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/data/DataTableManager.h"
#include "tov/data/ResourceManager.h"
#include "tov/ui/EntityManager.h"
#include "tov/ui/UIManager.h"
#include "TestFolder.h"

// Builds a headless application and the services around it, and takes them down again for each
// test. The constructor empties the temporary folder, starts the application, creates the managers
// in the order they need one another and publishes them through Game. Tests then write tables and
// assets and turn the loop with Frame or Frames, which pass a chosen time step, so no real time is
// involved. The destructor clears the globals, destroys the application and removes the folder, in
// that order.
class KitFixture : public ::testing::Test {
protected:
    // Assets from a temporary folder the test writes, or the shipped data.
    explicit KitFixture(bool shippedData = false)
        : root(TestFolder("mossvale-kits")) {
        // Files left by an earlier run would otherwise count as this test's assets.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data" / "GameMain");
        Engine::ApplicationOptions options;
        options.dataFolder = root / "save";
        // With shippedData the application gets the default paths, so files written by WriteAsset
        // under root/data are not among the paths passed here.
        options.assets =
            shippedData ? Engine::AssetPaths() : Engine::AssetPaths(root / "data", root / "generated");
        auto headless = std::make_unique<Engine::HeadlessBackend>();
        // Taken before the pointer is moved into the application, which owns the backend from then
        // on. It is valid until app.reset().
        backend = headless.get();
        app = std::make_unique<Engine::Application>(std::move(headless), options,
                                                    std::make_unique<Engine::ManualWallClock>(0));
        Engine::Presentation::Install(*app);
        tables = std::make_unique<TovFramework::DataTableManager>(app->Assets());
        auto& world = app->GetWorld();
        auto& time = app->GetTime();
        // The managers are components of this one object in the application's world, so the plain
        // pointers to them end with the application.
        host = world.CreateObject("Services");
        // Resources and events come first because the entity and form managers are given
        // references to both.
        resources = host->AddComponent<TovFramework::ResourceManager>(app->Assets(), time);
        events = host->AddComponent<TovFramework::EventPool>();
        entities = host->AddComponent<TovFramework::EntityManager>(*resources, *events, world, time);
        ui = host->AddComponent<TovFramework::UIManager>(*resources, *events, world, time);
        using TovFramework::Game;
        Game::DataTable = tables.get();
        Game::Entity = entities;
        Game::Event = events;
        Game::Resource = resources;
        Game::UI = ui;
    }
    ~KitFixture() override {
        using TovFramework::Game;
        // The globals outlive each fixture, so they are cleared while the managers still exist and
        // no later test finds a stale pointer.
        Game::DataTable = nullptr;
        Game::Entity = nullptr;
        Game::Event = nullptr;
        Game::Resource = nullptr;
        Game::UI = nullptr;
        app.reset();
        // Comes after the application is gone, so whatever it may write under root/save while
        // closing is removed too.
        std::filesystem::remove_all(root);
    }

    Engine::World& World() { return app->GetWorld(); }
    const Engine::Time& Time() { return app->GetTime(); }
    // Writes data/GameMain/<relative>, reachable as "Assets/GameMain/<relative>".
    void WriteAsset(const std::string& relative, const std::string& text) {
        const auto path = root / "data" / "GameMain" / relative;
        std::filesystem::create_directories(path.parent_path());
        // A failed ASSERT leaves this helper only; the test is marked as failed but carries on.
        ASSERT_TRUE(Engine::Files::WriteAll(path, text));
    }
    // Fills the table of row class T from text rows ("\t<id>\t\t<fields...>").
    template <class T>
    void Table(const std::string& rows) {
        auto* table = tables->CreateDataTable<T>();
        // An empty result means that every row was parsed; otherwise it holds the error, which the
        // failure message can show.
        ASSERT_EQ(TovFramework::DataTableManager::ParseDataTable(*table, "test", rows, false), std::nullopt);
    }
    void Frame(double seconds = 1.0 / 60.0) { app->RunFrame(seconds); }
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    std::filesystem::path root;
    Engine::HeadlessBackend* backend = nullptr;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<TovFramework::DataTableManager> tables;
    Engine::GameObject* host = nullptr;
    TovFramework::ResourceManager* resources = nullptr;
    TovFramework::EventPool* events = nullptr;
    TovFramework::EntityManager* entities = nullptr;
    TovFramework::UIManager* ui = nullptr;
};
