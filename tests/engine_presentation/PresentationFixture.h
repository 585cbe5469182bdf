// A headless application of 540 x 960 with the presentation layer installed,
// in a fresh data folder (its own per process, since several build trees
// may run these tests at once), and helpers to build small scenes.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// Sets up an application on a headless backend for one test and takes it down again. Input goes in
// through the backend and has no effect until a frame runs, which Touch() and Tap() do themselves
// and a bare Inject() does not. The application owns the backend, so the raw pointers here are
// good only between SetUp() and TearDown(). The log is written to the test's own folder, where
// LogLines() reads it.
class PresentationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetQuiet(true);
        // The process id keeps parallel runs apart and the test's name keeps the tests of one
        // process apart. The suite's name is not part of it, so tests of equal name share a path,
        // one after the other.
        folder = std::filesystem::temp_directory_path() /
                 ("mossvale-present-" + std::to_string(::getpid()) + "-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short may have left a folder under the same process id, and its log
        // lines would be counted by LogLines().
        std::filesystem::remove_all(folder);
        Engine::ApplicationOptions options;
        options.dataFolder = folder;
        auto headless = std::make_unique<Engine::HeadlessBackend>(Engine::Vec2{540, 960});
        // The plain pointer is taken before the move, since headless is empty once the application
        // has the backend.
        backend = headless.get();
        app = std::make_unique<Engine::Application>(std::move(headless), options,
                                                    std::make_unique<Engine::ManualWallClock>(0));
        hub = &Engine::Presentation::Install(*app);
    }
    void TearDown() override {
        // The application goes first, so that nothing it does while closing can write to the
        // folder after its removal.
        app.reset();
        std::filesystem::remove_all(folder);
    }

    Engine::World& World() { return app->GetWorld(); }
    void Frame(double seconds = 1.0 / 60.0) { app->RunFrame(seconds); }
    // A step here is 0.1 s by default, six times that of Frame(), so Frames(10) is one second of
    // game time.
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) app->RunFrame(seconds);
    }

    // size is half the visible height in world units. On a screen 960 high, size 5 shows ten units
    // at 96 pixels each.
    Engine::Camera* MakeCamera(Engine::Vec3 position, float size, const std::string& tag = "MainCamera") {
        Engine::GameObject* o = World().CreateObject("Camera");
        o->SetTag(tag);
        o->GetTransform().SetPosition(position);
        auto* camera = o->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(size);
        return camera;
    }

    // A screen canvas at the reference scale of 1 pixel per unit.
    Engine::Canvas* MakeCanvas(const std::string& name, int order = 0) {
        Engine::GameObject* o = World().CreateObject(name);
        auto* canvas = o->AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(order);
        return canvas;
    }

    Engine::RectTransform& Place(Engine::GameObject& o, Engine::Vec2 anchored, Engine::Vec2 size) {
        auto& rect = Engine::RectTransform::Of(o);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(anchored);
        return rect;
    }

    // Every line the log file holds that contains `text`.
    int LogLines(const std::string& text) const {
        // Counts lines and not matches: a line with the text twice counts once. A log that cannot
        // be opened gives 0, the same as a log without the text.
        std::ifstream in(folder / "mossvale.log");
        std::string line;
        int count = 0;
        while (std::getline(in, line)) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    // Delivers one event and runs one frame. For several fingers in the same frame, inject their
    // events directly and call Frame() once.
    void Touch(int id, Engine::Vec2 at, Engine::TouchPhase phase) {
        backend->Inject(Engine::TouchEvent{id, at, phase});
        Frame();
    }
    // Uses finger 0, so a test that already holds finger 0 down has to lift it first.
    void Tap(Engine::Vec2 at) {
        Touch(0, at, Engine::TouchPhase::Began);
        Touch(0, at, Engine::TouchPhase::Ended);
    }

    std::filesystem::path folder;
    Engine::HeadlessBackend* backend = nullptr;
    std::unique_ptr<Engine::Application> app;
    Engine::Presentation* hub = nullptr;
};
