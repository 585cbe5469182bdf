// The presentation layer on a full island: building one frame's draw list
// (about 2,100 tiles, 400 pieces and a form), and one touch-down ray cast
// into the 16-hit buffer.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Physics2D.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Builds a synthetic island in a headless application and times two jobs on it: filling a draw
// list and casting one ray from a screen point. Both benchmarks construct their own world before
// their loop starts, so building it is not timed. The scene is 71 rows of 30 tiles with a piece on
// every fifth tile, plus a form of 40 items. The camera pointer is borrowed from the world inside
// app, so it must not be used once app is gone.
struct Island {
    std::unique_ptr<Engine::Application> app;
    Engine::Camera* camera = nullptr;

    Island() {
        Engine::Log::SetQuiet(true);
        Engine::ApplicationOptions options;
        options.dataFolder = std::filesystem::temp_directory_path() / "mossvale-bench-presentation";
        app = std::make_unique<Engine::Application>(std::make_unique<Engine::HeadlessBackend>(), options,
                                                    std::make_unique<Engine::ManualWallClock>(0));
        // BM_BuildFrameOfFullIsland later fetches this presentation with Presentation::Of and
        // dereferences it, so the install has to stay in the set-up.
        Engine::Presentation::Install(*app);
        Engine::World& world = app->GetWorld();
        Engine::GameObject* eye = world.CreateObject("Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform().SetPosition({0, 0, -5});
        camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(8);
        Engine::GameObject* board = world.CreateObject("Board");
        for (int row = 0; row < 71; ++row) {
            for (int col = 0; col < 30; ++col) {
                Engine::GameObject* tile = world.CreateObject("Tile", board);
                // Odd rows shift right by half a tile (0.95) and rows rise by half a tile's height
                // (0.55), so the diamonds interlock. Row 0, column 0 lands at (-18.05, -18.7) and
                // row 1, column 0 at (-17.1, -18.15).
                const float x = -19 + col * 1.9f + 0.95f + (row % 2 ? 0.95f : 0), y = -19.25f + (row + 1) * 0.55f;
                tile->GetTransform().SetPosition({x, y, row * 0.01f - 1});
                tile->AddComponent<Engine::SpriteRenderer>()->SetSprite("Tile_Land");
                tile->SetTag("Water");
                tile->AddComponent<Engine::PolygonCollider2D>()->SetPoints({{-0.95f, 0}, {0, 0.55f}, {0.95f, 0}, {0, -0.55f}});
                // A row has 30 columns, a multiple of five, so this picks columns 0, 5, 10, 15, 20
                // and 25 of every row: 6 times 71 is 426 pieces.
                if ((row * 30 + col) % 5 == 0) {
                    Engine::GameObject* piece = world.CreateObject("Piece", board);
                    // Rows are 0.01 apart in depth, so 0.005 less puts a piece halfway between its
                    // own tile and the tile of the row before.
                    piece->GetTransform().SetPosition({x, y, row * 0.01f - 1.005f});
                    piece->SetTag("Box");
                    piece->AddComponent<Engine::SpriteRenderer>()->SetSprite("Plant_3_" + std::to_string(row % 6 + 1));
                    piece->AddComponent<Engine::BoxCollider2D>();
                }
            }
        }
        Engine::GameObject* form = world.CreateObject("Form");
        form->AddComponent<Engine::Canvas>();
        for (int i = 0; i < 40; ++i) {
            Engine::GameObject* o = form->CreateChild("Item");
            Engine::RectTransform::Of(*o).SetAnchoredPosition({0, -400.0f + i * 20});
            o->AddComponent<Engine::Image>()->SetSprite("UI_icon_gold");
            o->CreateChild("Label")->AddComponent<Engine::Text>()->SetText("1,250");
        }
        // One frame runs here so that work left to the first frame is done before timing starts.
        app->RunFrame(1.0 / 60);
    }
};

void BM_BuildFrameOfFullIsland(benchmark::State& state) {
    Island island;
    Engine::Presentation& hub = *Engine::Presentation::Of(island.app->GetWorld());
    for (auto _ : state) {
        // The list is new on each pass, so growing its storage counts in the measured time.
        Engine::DrawList frame;
        hub.BuildFrame(frame);
        benchmark::DoNotOptimize(frame.commands.data());
    }
}
BENCHMARK(BM_BuildFrameOfFullIsland)->Unit(benchmark::kMillisecond);

void BM_TouchDownRayCast(benchmark::State& state) {
    Island island;
    std::array<Engine::RaycastHit2D, 16> hits;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Physics2D::GetRayIntersectionNonAlloc(*island.camera, {270, 480}, hits, -5));
    }
}
BENCHMARK(BM_TouchDownRayCast)->Unit(benchmark::kMicrosecond);

}  // namespace
