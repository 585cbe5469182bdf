/*
 * Registers named probes, which answer a script with text, and locators, which answer it with a
 * screen point. The callbacks look the managers up when they are called, not when they are
 * registered, so Add may run before a board or a tutorial exists. Pairs of numbers pass through
 * Numbers, pieces chosen by id are found by NthOf, and both locators end in WhereFingerFinds.
 */
#include "progression/GuideProbes.h"

#include <nlohmann/json.hpp>

#include "board/grid/MapManager.h"
#include "board/grid/MapTile.h"
#include "board/pieces/BoxData.h"
#include "board/pieces/BoxEntity.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "progression/GuideManager.h"
#include "tov/core/Game.h"
#include "tov/platform/SettingComponent.h"
// The registry hides the namespace's name, so it comes last.
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

using Args = std::vector<std::string>;

// Text comes back without its JSON quotes and a list or object as its element count; the rest
// keeps its JSON spelling. So [4,7,9] gives "3", true gives "true" and null gives "null".
std::string FieldText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_array() || value.is_object()) return std::to_string(value.size());
    return value.dump();
}

}  // namespace

void GuideProbes::Add(Engine::Application& app, Engine::ScriptRunner& runner) {
    runner.AddProbe("guide-step", [](const Args&) -> std::optional<std::string> {
        const GuideManager* guide = Mossvale::GuideManager;
        if (!guide) return std::nullopt;
        return std::to_string(guide->CurStep());
    });
    runner.AddProbe("saved", [](const Args& args) -> std::optional<std::string> {
        auto* settings = TovFramework::Game::Setting;
        if (args.size() != 2 || !settings || !settings->HasSetting(args[0])) return std::nullopt;
        // The false turns parse exceptions off: malformed text yields a discarded value, which is
        // not an object and so fails the next check.
        const nlohmann::json record = nlohmann::json::parse(settings->GetString(args[0]), nullptr, false);
        if (!record.is_object() || !record.contains(args[1])) return std::nullopt;
        return FieldText(record[args[1]]);
    });
    // The locators capture app by reference, so it must outlive their use by the runner.
    runner.AddLocator("piece", [&app](const Args& args) -> std::optional<Engine::Vec2> {
        MapManager* board = Mossvale::MapManager;
        const auto cell = Numbers(args);
        if (!board || !cell || !board->Contains(cell->first, cell->second)) return std::nullopt;
        const MapTile* tile = board->TileByRC(cell->first, cell->second);
        return tile->Box ? WhereFingerFinds(app, *tile->Box) : std::nullopt;
    });
    runner.AddLocator("box", [&app](const Args& args) -> std::optional<Engine::Vec2> {
        const auto which = Numbers(args);
        BoxEntity* piece = which ? NthOf(which->first, which->second) : nullptr;
        return piece ? WhereFingerFinds(app, *piece) : std::nullopt;
    });
    runner.AddProbe("box-count", [](const Args& args) -> std::optional<std::string> {
        MapManager* board = Mossvale::MapManager;
        if (!board || args.size() != 1) return std::nullopt;
        int id = 0;
        try {
            id = std::stoi(args[0]);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        int count = 0;
        // This counts data records without looking at the tiles, so the count can be higher than
        // the number of pieces box-cell can find.
        for (const auto& data : board->BoxDatas()) count += data->BoxId() == id ? 1 : 0;
        return std::to_string(count);
    });
    runner.AddProbe("box-cell", [](const Args& args) -> std::optional<std::string> {
        const auto which = Numbers(args);
        BoxEntity* piece = which ? NthOf(which->first, which->second) : nullptr;
        // Bad arguments and an absent piece both answer with an empty text, not nullopt.
        if (!piece) return std::string();
        return std::to_string(piece->Row()) + "," + std::to_string(piece->Col());
    });
}

// Aims at the middle of the first outline's bounding box, or at the piece's own position when
// there is no outline or it has no points.
std::optional<Engine::Vec2> GuideProbes::WhereFingerFinds(Engine::Application& app, BoxEntity& piece) {
    const Engine::Camera* camera = Engine::Camera::Main(app.GetWorld());
    if (!camera) return std::nullopt;
    Engine::Vec3 at = piece.GetTransform().Position();
    std::vector<Engine::PolygonCollider2D*> outlines;
    piece.GetGameObject().GetComponentsInChildren(outlines, false);
    if (!outlines.empty() && !outlines.front()->Points().empty()) {
        const auto& points = outlines.front()->Points();
        Engine::Vec2 low = points.front(), high = points.front();
        for (const Engine::Vec2& p : points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        // The points are local to the outline, so its own transform must convert the middle: x
        // from -1 to 3 and y from 0 to 2 give local (1, 1).
        at = outlines.front()->GetTransform().TransformPoint({(low.x + high.x) / 2, (low.y + high.y) / 2, 0});
    }
    const Engine::Vec3 screen = camera->WorldToScreenPoint(at);
    return Engine::Vec2{screen.x, screen.y};
}

std::optional<std::pair<int, int>> GuideProbes::Numbers(const std::vector<std::string>& args) {
    if (args.size() != 2) return std::nullopt;
    try {
        return std::pair{std::stoi(args[0]), std::stoi(args[1])};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Counts n from 1 in the order of BoxDatas, skipping other ids; with n = 2 the first match leaves
// 1 and the second reaches 0.
BoxEntity* GuideProbes::NthOf(int id, int n) {
    MapManager* board = Mossvale::MapManager;
    if (!board || n < 1) return nullptr;
    for (const auto& data : board->BoxDatas()) {
        if (data->BoxId() != id) continue;
        if (--n == 0) {
            const MapTile* tile = board->Contains(data->Row(), data->Col()) ? board->TileByRC(data->Row(), data->Col()) : nullptr;
            // The tile must hold a piece bound to this very record. If not, the answer is null and
            // the search does not move on to a later match.
            return tile && tile->Box && tile->Box->Data() == data.get() ? tile->Box : nullptr;
        }
    }
    return nullptr;
}

}  // namespace Mossvale
