/*
 * Turns task kinds into names and description keys, and recognises the palace and animal pieces
 * from a task's type and id. The name tables are indexed by the kind's number, so their order has
 * to follow the enums.
 */
#include "progression/tasks/TaskNames.h"

#include <array>
#include <string_view>

#include "frame/tables/GameConstant.h"
#include "progression/MainTaskInfo.h"
#include "progression/MainTaskType.h"

namespace Mossvale {

namespace {

constexpr std::array<std::string_view, 12> DayTaskNames = {
    "OpenGame",      "MakeAnyMerge", "MakeFiveMerge", "UseMagic", "CollectFood", "CompleteOrder",
    "OpenChest",     "CollectGold",  "SpendGold",     "BuyEnergy", "WatchAds",   "SpendDiamond"};
constexpr std::array<std::string_view, 11> MainTaskNames = {
    "Undefined", "Build", "Key", "MergePlant", "Feed", "AttackWitch", "CutRes", "OpenBox", "SuperMerge", "GetFood",
    "GetGold"};

constexpr int AnimalPiece = 101;
constexpr int PalacePiece = 701;

}  // namespace

std::string TaskNames::DayTask(int type) {
    if (type < 0 || type >= static_cast<int>(DayTaskNames.size())) return {};
    return std::string(DayTaskNames[static_cast<size_t>(type)]);
}

// Entry 0, "Undefined", only holds the place so that type 1 reads "Build"; the lower bound of 1
// keeps it from being returned.
std::string TaskNames::MainTask(int type) {
    if (type < 1 || type >= static_cast<int>(MainTaskNames.size())) return {};
    return std::string(MainTaskNames[static_cast<size_t>(type)]);
}

bool TaskNames::IsAnimal(const MainTaskInfo& task) {
    // The last three digits name the piece and the rest the island: 3101 % 1000 = 101 is an
    // animal, 3502 % 1000 = 502 is not. The type has to match too.
    return task.Type == static_cast<int>(MainTaskType::Key) && task.Id % 1000 == AnimalPiece;
}

bool TaskNames::IsPalace(const MainTaskInfo& task) {
    return task.Type == static_cast<int>(MainTaskType::Build) && task.Id % 1000 == PalacePiece;
}

std::string TaskNames::Description(const MainTaskInfo& task) {
    // Tested first, because the table lookup below would give the animal the general key-task
    // text.
    if (IsAnimal(task)) return "Save animal";
    const auto index = static_cast<size_t>(task.Type - 1);
    // The table has no entry for type 0, so type 1 reads index 0. Type 0 wraps to a huge index,
    // and the test on Type rejects it.
    if (task.Type < 1 || index >= GameConstant::MainTaskDes.size()) return {};
    return std::string(GameConstant::MainTaskDes[index]);
}

}  // namespace Mossvale
