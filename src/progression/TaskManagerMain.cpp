// The task manager's three main-task slots: progress, the build and key
// chains with their follow-ups, the random cycle, and the rewards the task
// forms pay.
#include <array>
#include <string>

#include "board/grid/MapManager.h"
#include "board/pieces/RewardSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DRLevel.h"
#include "frame/tables/GameConstant.h"
#include "progression/MainTaskDoneEventArgs.h"
#include "progression/MainTaskType.h"
#include "progression/TaskInfo.h"
#include "progression/TaskManager.h"
#include "progression/tasks/TaskNames.h"
#include "progression/tasks/UITaskArgs.h"
#include "services/IEventSDKController.h"
#include "tov/core/EventPool.h"

namespace Mossvale {

namespace {

using Type = MainTaskType;
constexpr int Kind(Type type) { return static_cast<int>(type); }

// These are the last three digits of a piece id, whose thousands are the island: 2701 is island
// 2's PalacePiece. The build chain runs from 302 up and ends at 701, the key chain from 502 up and
// ends at 101.
constexpr int AnimalPiece = 101;
constexpr int PalacePiece = 701;
constexpr int FirstKeyPiece = 502;
constexpr int FirstBuildPiece = 302;
constexpr int OpenBoxTarget = 20001;

bool AllAreasOpen() { return UserInfo::CurMapInfo().UnlockTile >= MapManager::MaxTileNum; }

int PlayerLevel() { return UserInfo::CurUser().Level; }

// The top level of island `island`'s chain (1-based), 0 outside the table.
template <size_t N>
int TopOf(const std::array<int, N>& levels, int island) {
    // The 0 outside the table matches neither level test in NextMainTask, so an unknown island
    // gets no follow-up.
    return island >= 1 && island <= static_cast<int>(N) ? levels[static_cast<size_t>(island - 1)] : 0;
}

}  // namespace

// Every type but Build and Key shares the one random slot. The reference points into the saved
// record, so a write through it is part of the next save.
MainTaskInfo& TaskManager::SlotOf(int type) const {
    TaskInfo& info = Record();
    if (type == Kind(Type::Build)) return info.BuildTask;
    if (type == Kind(Type::Key)) return info.KeyTask;
    return info.RandomTask;
}

bool TaskManager::ChainFinished(const MainTaskInfo& task) {
    const bool chain = task.Type == Kind(Type::Build) || task.Type == Kind(Type::Key);
    // The thousands of the id are the island, so 3305 is on island 3. Random tasks never count as
    // finished chains.
    return chain && task.Id / 1000 > GameConstant::AnimalNum;
}

bool TaskManager::CanProgress(const MainTaskInfo& task) {
    if (task.Id <= 0 || ChainFinished(task)) return false;
    return !(task.Type == Kind(Type::AttackWitch) && AllAreasOpen());
}

void TaskManager::FireMainTask(int type, int num) {
    if (links.events) links.events->Fire(this, MainTaskDoneEventArgs::Create(*links.events, type, num));
}

// Adds a report to the slot of its kind if it matches the task there. A task that reaches its Max
// is queued for Update to show, together with its follow-up, which by then already sits in the
// slot.
void TaskManager::MainTaskDone(int type, int id, int num) {
    const bool random = type != Kind(Type::Build) && type != Kind(Type::Key);
    if (random && type == Kind(Type::AttackWitch) && AllAreasOpen()) return;
    MainTaskInfo& slot = SlotOf(type);
    // Any finished cut counts for a random cut task, whichever island's resource it names.
    const bool counts = (slot.Id != 0 && id == slot.Id) ||
                        (type == Kind(Type::CutRes) && slot.Type == Kind(Type::CutRes) && slot.Id != 0);
    if (!counts) return;
    slot.Num += num;
    if (slot.Num >= slot.Max) {
        slot.Num = slot.Max;
        // A copy is needed because NextMainTask may overwrite the slot that `slot` refers to. The
        // event below reads finished.Num for the same reason.
        const MainTaskInfo finished = slot;
        std::optional<MainTaskInfo> next = NextMainTask(type, id);
        mainTaskArgs.push_back(links.events ? UITaskArgs::Create(links.events->References(), finished, next)
                                            : UITaskArgs::Create(finished, next));
        Analytics().MainTask(TaskNames::MainTask(type));
        // One save covers both the finish and the follow-up, which is why NextMainTask stores
        // without saving.
        UserInfo::SaveTaskInfo();
        FireMainTask(type, finished.Num);
        return;
    }
    UserInfo::SaveTaskInfo();
    FireMainTask(type, slot.Num);
}

// Steps a chain on by one piece. If island 2's top build level is 8, 2305 is followed by 2306 with
// a Max of 3, 2307 by 2701 with a Max of 1, and 2701 by 3302 with island 3's top less 1.
std::optional<MainTaskInfo> TaskManager::NextMainTask(int type, int id) {
    const bool build = type == Kind(Type::Build);
    if (!build && type != Kind(Type::Key)) return NewRandomTask(type);
    const auto& tops = build ? GameConstant::BuildMaxLevel : GameConstant::KeyMaxLevel;
    const int last = build ? PalacePiece : AnimalPiece;
    const int first = build ? FirstBuildPiece : FirstKeyPiece;
    const int island = id / 1000, level = id % 100;
    int nextId = 0, max = 0;
    // This test must come first: 701 and 101 also end in level 1, so the level tests below would
    // lead on to 702 or 102.
    if (id % 1000 == last) {
        nextId = (island + 1) * 1000 + first;  // the next island's level-2 piece
        max = TopOf(tops, island + 1) - 1;
    } else if (level < TopOf(tops, island) - 1) {
        nextId = id + 1;
        max = TopOf(tops, island) - level;
    } else if (level == TopOf(tops, island) - 1) {
        nextId = island * 1000 + last;
        max = 1;
    }
    // No follow-up was found, and the finished task stays in its slot.
    if (nextId < 1) return std::nullopt;
    MainTaskInfo* added = AddNewMainTask(type, nextId, max, false);
    return added ? std::optional<MainTaskInfo>(*added) : std::nullopt;
}

std::optional<MainTaskInfo> TaskManager::NewRandomTask(int type) {
    // The random kinds follow each other in enum order and start over at MergePlant after GetGold.
    const int next = type >= Kind(Type::GetGold) ? Kind(Type::MergePlant) : type + 1;
    Engine::Random fallback;
    Engine::Random& random = links.random ? *links.random : fallback;
    const int level = PlayerLevel();
    int id = 0, max = 0;
    switch (static_cast<Type>(next)) {
        case Type::MergePlant: id = RewardSystem::RandomPlant(random), max = 1; break;
        case Type::Feed: id = RewardSystem::RandomAnimal(random), max = 3; break;
        // Kinds without a target piece use their own type number as id. Their reports must pass
        // that same number, because MainTaskDone compares ids.
        case Type::AttackWitch: id = Kind(Type::AttackWitch), max = 5; break;
        case Type::CutRes: {
            int open = UserInfo::CurMapInfo().UnlockTile;
            // Held within 1 to 35 so that the table index is valid. With 12 open areas the entry
            // is 4 and the id 4401.
            open = open < 1 ? 1 : (open > static_cast<int>(ResTileLevels.size()) ? static_cast<int>(ResTileLevels.size()) : open);
            id = ResTileLevels[static_cast<size_t>(open - 1)] * 1000 + 401, max = 3;
            break;
        }
        // Whole-number division raises the target every six levels: level 13 gives 13 / 6 + 3 = 5
        // boxes, and by the same rule 150 gold for GetGold.
        case Type::OpenBox: id = OpenBoxTarget, max = level / 6 + 3; break;
        case Type::SuperMerge: id = Kind(Type::SuperMerge), max = 9; break;
        case Type::GetFood: id = RewardSystem::RandomFood(random), max = 8; break;
        case Type::GetGold: id = Kind(Type::GetGold), max = level / 6 * 50 + 50; break;
        default: break;
    }
    // An id below 1 means there was nothing to ask for, and the slot is left as it was.
    if (id < 1) return std::nullopt;
    MainTaskInfo* added = AddNewMainTask(next, id, max, false);
    return added ? std::optional<MainTaskInfo>(*added) : std::nullopt;
}

// Replaces whatever is in the slot, with progress 0 and `num` as the Max. Null does not mean that
// nothing was stored: the task is in its slot but must not be shown. A returned pointer leads into
// the record, so its content changes with the next task.
MainTaskInfo* TaskManager::AddNewMainTask(int type, int id, int num, bool save) {
    MainTaskInfo& slot = SlotOf(type);
    slot = MainTaskInfo{type, id, 0, num};
    if (save) UserInfo::SaveTaskInfo();
    if (ChainFinished(slot)) return nullptr;
    const bool random = type != Kind(Type::Build) && type != Kind(Type::Key);
    if (random && type == Kind(Type::AttackWitch) && AllAreasOpen()) return nullptr;
    return &slot;
}

void TaskManager::AddMainTask(int type, int id, int num) {
    MainTaskInfo* task = AddNewMainTask(type, id, num, true);
    // The form is opened at once, without going through the queue that Update works off, and is
    // handed a copy of the task.
    if (task) OpenForm(static_cast<int>(UIFormId::TaskNewForm), *task);
}

void TaskManager::ShowNewTask(int type) {
    if (type == Kind(Type::Build) || type == Kind(Type::Key)) {
        const MainTaskInfo& slot = SlotOf(type);
        // A chain not started or past its last island has nothing to announce.
        if (slot.Id > 0 && !ChainFinished(slot) && OpenForm(static_cast<int>(UIFormId::TaskNewForm), slot)) return;
    }
    canShowMainTask = true;
}

// ---- Rewards ----

TaskReward TaskManager::GetRewardGold(int type, int id) const {
    if (type == Kind(Type::Build) || type == Kind(Type::Key)) {
        const DRBox* row = links.boxTable ? links.boxTable->GetDataRow(id) : nullptr;
        if (!row) {
            Engine::Log::Warning("Main task piece " + std::to_string(id) + " has no Box row; its task pays nothing");
            return {};
        }
        return {row->RewardType(), row->RewardNum(), 4, row->RewardExp()};
    }
    // The table starts at MergePlant, so a type before it or past its end pays nothing.
    const int index = type - Kind(Type::MergePlant);
    if (index < 0 || index >= static_cast<int>(rewardGold.size())) return {};
    const int gold = rewardGold[static_cast<size_t>(index)];
    const int level = PlayerLevel();
    int exp = 0;
    // The experience formula is chosen by the gold amount, and whole-number division makes it rise
    // in steps. At level 13, 15 gold goes with 25 experience, 10 gold with 15 and 5 gold with 15.
    if (gold == 15) exp = level / 4 * 5 + 10;
    else if (gold == 10) exp = level / 5 * 5 + 5;
    else exp = level / 6 * 5 + 5;
    return {1, gold, 4, exp};
}

TaskReward TaskManager::GetLevelReward(int level) const {
    // Each row holds the reward for leaving its level, so reaching level 5 reads row 4.
    const DRLevel* row = links.levelTable ? links.levelTable->GetDataRow(level - 1) : nullptr;
    if (!row) {
        Engine::Log::Warning("Level table has no row " + std::to_string(level - 1) + "; reaching level " +
                             std::to_string(level) + " pays nothing");
        return {};
    }
    return {row->RewardType(), row->RewardNum(), 3, row->RewardExp()};
}

}  // namespace Mossvale
