/*
 * Lets scripted play look at the board by registering small lambdas under names. Arguments arrive
 * as text; TileOf and DropOf turn them into a tile or a puff, or null for bad input, and the
 * lambdas turn null into an empty answer. The managers are read anew from the Mossvale registry on
 * every call, so Add can run before a board exists. The shovel command is the one entry that
 * changes what is shown.
 */
#include "board/grid/BoardProbes.h"

#include <optional>
#include <string>
#include <vector>

#include "board/grid/DropEntity.h"
#include "board/grid/DropManager.h"
#include "board/grid/InputManager.h"
#include "board/grid/ShovelEntity.h"
#include "board/grid/MapManager.h"
#include "board/pieces/BoxEntity.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Camera.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

using Args = std::vector<std::string>;

// The tile named by two whole-number arguments, or none.
MapTile* TileOf(const Args& args) {
    MapManager* board = Mossvale::MapManager;
    if (!board || args.size() != 2) return nullptr;
    try {
        // std::stoi throws when the text has no leading number or the number does not fit an int,
        // and the catch turns both into no tile. It stops at the first other character, so 3x
        // reads as row 3.
        const int row = std::stoi(args[0]);
        const int col = std::stoi(args[1]);
        // Contains guards the lookup, so a row or column off the grid answers null.
        return board->Contains(row, col) ? board->TileByRC(row, col) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::optional<Engine::Vec2> OnScreen(Engine::Application& app, Engine::Vec3 world) {
    const Engine::Camera* camera = Engine::Camera::Main(app.GetWorld());
    if (!camera) return std::nullopt;
    const Engine::Vec3 screen = camera->WorldToScreenPoint(world);
    return Engine::Vec2{screen.x, screen.y};
}

// The puff named by a 1-based number among those shown, or none.
DropEntity* DropOf(const Args& args) {
    const DropManager* drops = Mossvale::DropManager;
    if (!drops || args.size() != 1) return nullptr;
    try {
        const int n = std::stoi(args[0]);
        const auto shown = drops->Drops();
        // Numbers start at 1: with three puffs shown, 1 gives shown[0], 3 gives shown[2], and 0 or
        // 4 gives null. The list leaves out puffs that have gone, so a number can name another
        // puff later.
        return n >= 1 && n <= static_cast<int>(shown.size()) ? shown[static_cast<size_t>(n - 1)] : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

// The lambdas that need the camera keep app by reference, so app must outlive the runner's use of
// them.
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
        // A piece without its data counts as no piece and gives 0, while a bad row or column gives
        // an empty answer.
        return std::to_string(tile->Box && tile->Box->Data() ? tile->Box->BoxId() : 0);
    });
    runner.AddLocator("drop", [&app](const Args& args) -> std::optional<Engine::Vec2> {
        const DropEntity* drop = DropOf(args);
        return drop ? OnScreen(app, drop->GetTransform().Position()) : std::nullopt;
    });
    // The shovel's blade, the point that picks the tile it digs.
    runner.AddLocator("shovel", [&app](const Args&) -> std::optional<Engine::Vec2> {
        const DropManager* drops = Mossvale::DropManager;
        const ShovelEntity* shovel = drops ? drops->Shovel() : nullptr;
        if (!shovel) return std::nullopt;
        const Engine::Vec3 at = shovel->GetTransform().Position();
        // The blade is offset from the shovel's own position by ShovelTip, the same sum EndShovel
        // uses to pick its tile.
        return OnScreen(app, {at.x + DropManager::ShovelTip.x, at.y + DropManager::ShovelTip.y, at.z});
    });
    runner.AddProbe("drops", [](const Args&) -> std::optional<std::string> {
        const DropManager* drops = Mossvale::DropManager;
        return std::to_string(drops ? drops->Drops().size() : 0);
    });
    runner.AddProbe("drop-ads", [](const Args& args) -> std::optional<std::string> {
        const DropEntity* drop = DropOf(args);
        if (!drop) return std::nullopt;
        return drop->HasAds() ? "true" : "false";
    });
    runner.AddProbe("drop-num", [](const Args&) -> std::optional<std::string> {
        return std::to_string(UserInfo::CurUser().DropNum);
    });
    runner.AddProbe("shovel-out", [](const Args&) -> std::optional<std::string> {
        const DropManager* drops = Mossvale::DropManager;
        return drops && drops->Shovel() ? "true" : "false";
    });
    // The main screen's shovel button, until the screen has one: the shovel
    // comes out at the middle of the view, or goes.
    runner.AddCommand("shovel", [](const Args&) -> std::optional<std::string> {
        DropManager* drops = Mossvale::DropManager;
        const InputManager* input = Mossvale::InputManager;
        if (!drops || !input) return "no island to put a shovel on";
        drops->ShowShovel(input->CameraPos());
        return std::nullopt;
    });
    runner.AddProbe("touch-on", [](const Args&) -> std::optional<std::string> {
        const InputManager* input = Mossvale::InputManager;
        return input && input->canTouch ? "true" : "false";
    });
}

}  // namespace Mossvale
