#include "board/grid/BoardProbes.h"

#include <optional>
#include <string>
#include <vector>

#include "board/grid/InputManager.h"
#include "board/grid/MapManager.h"
#include "board/pieces/BoxEntity.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Camera.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

using Args = std::vector<std::string>;

// The tile named by two whole-number arguments, or none.
MapTile* TileOf(const Args& args) {
    MapManager* board = Mossvale::MapManager;
    if (!board || args.size() != 2) return nullptr;
    try {
        const int row = std::stoi(args[0]);
        const int col = std::stoi(args[1]);
        return board->Contains(row, col) ? board->TileByRC(row, col) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

void BoardProbes::Add(Engine::Application& app, Engine::ScriptRunner& runner) {
    runner.AddLocator("tile", [&app](const Args& args) -> std::optional<Engine::Vec2> {
        const MapTile* tile = TileOf(args);
        const Engine::Camera* camera = Engine::Camera::Main(app.GetWorld());
        if (!tile || !camera) return std::nullopt;
        const Engine::Vec3 screen = camera->WorldToScreenPoint(tile->Pos);
        return Engine::Vec2{screen.x, screen.y};
    });
    runner.AddProbe("tile-box", [](const Args& args) -> std::optional<std::string> {
        const MapTile* tile = TileOf(args);
        if (!tile) return std::nullopt;
        return std::to_string(tile->Box && tile->Box->Data() ? tile->Box->BoxId() : 0);
    });
    runner.AddProbe("touch-on", [](const Args&) -> std::optional<std::string> {
        const InputManager* input = Mossvale::InputManager;
        return input && input->canTouch ? "true" : "false";
    });
}

}  // namespace Mossvale
