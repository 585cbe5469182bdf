// What the island benchmarks share: the late game's pieces on the shipped
// layout, a returning player's save written to a data folder, and the real
// game booted from it up to the island.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "board/grid/LevelInfo.h"
#include "board/pieces/BoxInfo.h"
#include "engine/core/Math.h"
#include "engine/platform/InputEvent.h"

namespace Engine {
class Application;
class Backend;
}  // namespace Engine

namespace BenchIsland {

constexpr int FramesPerMinute = 3600;

// The shipped island layout, or nothing when it does not load.
std::optional<Mossvale::LevelInfo> ShippedLayout();

// Every layout piece, then pieces made by play on every third tile of free
// land, up to `count` pieces.
std::vector<Mossvale::BoxAttr> LateGamePieces(const Mossvale::LevelInfo& layout, size_t count);

struct Save {
    int unlockTile = 1;  // areas open
    int unlockLand = 0;
    int witchHp = 0;
    int cameraRow = 17, cameraCol = 7;  // the tile the camera starts over
    std::vector<Mossvale::BoxAttr> pieces;
};

// A returning player past the tutorial with that island, in `folder`.
void WriteSave(const std::filesystem::path& folder, const Save& save);

// The real game on `backend` from the save in `folder`, a few frames into the
// island; nothing when it does not get there.
std::unique_ptr<Engine::Application> BootToIsland(const std::filesystem::path& folder,
                                                  std::unique_ptr<Engine::Backend> backend);

// Where tile (row, col) is on screen through the main camera.
Engine::Vec2 ScreenOf(Engine::Application& app, int row, int col);

// A finger dragging back and forth between two screen points: down, moves
// spread over almost 2 s, up, and the next drag back, one touch a frame.
class ShuttleDrag {
public:
    static constexpr int DragFrames = 110;
    static constexpr int CycleFrames = 120;

    ShuttleDrag(Engine::Vec2 from, Engine::Vec2 to) : from(from), to(to) {}
    // The touch of the frame numbered `frame` (counted from 0), if it has one.
    std::optional<Engine::TouchEvent> At(int frame);

private:
    Engine::Vec2 from, to;
};

// Leaves the save store empty again, as the next benchmark expects.
void ForgetSave();

}  // namespace BenchIsland
