/*
 * Lets a script read the explore map through one locator and three text probes. Each handler
 * checks its arguments, fetches the current manager or cell anew on every call and turns the value
 * into text. No value at all means the question could not be answered, while an empty string is a
 * real answer meaning that nothing is there.
 */
#include "explore/ExploreProbes.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Camera.h"
#include "explore/ExploreManager.h"
#include "explore/LevelBoxData.h"
#include "explore/MapData.h"
#include "explore/ObsData.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

using Args = std::vector<std::string>;
using Answer = std::optional<std::string>;

// The loaded map's cell named by two whole-number arguments, or none.
LevelTile* CellOf(const Args& args) {
    ExploreManager* explore = Mossvale::Explore;
    if (!explore || args.size() != 2) return nullptr;
    // std::stoi throws on text that is no number and on numbers too large for an int; both end as
    // no cell instead of stopping the script run.
    try {
        return explore->GetTile(std::stoi(args[0]), std::stoi(args[1]));
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Two fixed decimals keep the text comparable: (1, 2.5, -10) becomes "1.00,2.50,-10.00".
std::string Vector(Engine::Vec3 v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f,%.2f,%.2f", v.x, v.y, v.z);
    return buffer;
}

// Reads args[0] unchecked, so the caller must pass at least one argument.
Answer RecordField(const MapData& record, const Args& args) {
    const std::string& field = args[0];
    if (field == "Box" && args.size() == 2) {
        for (const DataBoxAttr& box : record.Boxs) {
            if (std::to_string(box.Id) == args[1]) return std::to_string(box.Row) + "," + std::to_string(box.Col);
        }
        // A box id missing from the record is a valid question with an empty answer, unlike an
        // unknown field.
        return std::string();
    }
    // From here on a field stands alone. "Box" without an id passes this check, matches no name
    // below and ends without an answer.
    if (args.size() != 1) return std::nullopt;
    if (field == "Id") return std::to_string(record.Id);
    if (field == "DoneId") return std::to_string(record.DoneId);
    if (field == "GotReward") return std::to_string(record.GotReward);
    if (field == "UnlockArea") return std::to_string(record.UnlockArea);
    if (field == "WitchHp") return std::to_string(record.WitchHp);
    if (field == "CameraPos") return Vector(record.CameraPos);
    if (field == "GiftId") return std::to_string(record.GiftId);
    if (field == "TaskNum") return std::to_string(record.TaskNum);
    if (field == "Obss") return std::to_string(record.Obss.size());
    if (field == "Boxs") return std::to_string(record.Boxs.size());
    return std::nullopt;
}

}  // namespace

void ExploreProbes::Add(Engine::Application& app, Engine::ScriptRunner& runner) {
    // The application is captured by reference, so it must outlive the locator. The camera is
    // looked up per call and may therefore change between calls.
    runner.AddLocator("cell", [&app](const Args& args) -> std::optional<Engine::Vec2> {
        const LevelTile* cell = CellOf(args);
        const Engine::Camera* camera = Engine::Camera::Main(app.GetWorld());
        if (!cell || !camera) return std::nullopt;
        const Engine::Vec3 screen = camera->WorldToScreenPoint(cell->Pos);
        return Engine::Vec2{screen.x, screen.y};
    });
    runner.AddProbe("cell-box", [](const Args& args) -> Answer {
        const LevelTile* cell = CellOf(args);
        if (!cell) return std::nullopt;
        return std::to_string(cell->BoxData ? cell->BoxData->BoxId() : 0);
    });
    runner.AddProbe("cell-obstacles", [](const Args& args) -> Answer {
        const LevelTile* cell = CellOf(args);
        if (!cell) return std::nullopt;
        std::string out;
        auto add = [&out](int id, std::int64_t time) {
            // The comma goes in front of every pair but the first, giving for example
            // "0:0,3001:60" for the null marker and one obstacle.
            out += (out.empty() ? "" : ",") + std::to_string(id) + ":" + std::to_string(time);
        };
        if (cell->HasNullObs()) add(0, 0);
        for (const auto& data : cell->obsDatas) add(data->BoxId(), data->Attr()->Time);
        return out;
    });
    runner.AddProbe("explore-record", [](const Args& args) -> Answer {
        ExploreManager* explore = Mossvale::Explore;
        // The check for empty arguments guards the args[0] that RecordField reads.
        if (!explore || args.empty()) return std::nullopt;
        return RecordField(explore->CurMapData(), args);
    });
}

}  // namespace Mossvale
