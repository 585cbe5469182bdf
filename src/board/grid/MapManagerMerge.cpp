// The merge of a dropped piece with a connected group of equal pieces: the
// counts for ordinary players and subscribers, and the two-step sequence.
#include <algorithm>
#include <optional>

#include "board/grid/InputManager.h"
#include "board/grid/MapManager.h"
#include "board/grid/MergeCount.h"
#include "board/pieces/BoxEntity.h"
#include "board/pieces/EffectMergeEntity.h"
#include "engine/core/Log.h"
#include "frame/kits/EntityExtension.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/player/GameManager.h"
#include "frame/player/SaveBatch.h"
#include "frame/player/RewardType.h"
#include "progression/BadgeType.h"
#include "progression/DayTaskType.h"
#include "progression/IBadgeManager.h"
#include "progression/ITaskManager.h"
#include "progression/MainTaskType.h"
#include "store/ISugerManager.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

namespace {

// Pause between the two steps, while the merged pieces are still on screen but already gone from
// the board's data.
constexpr double MergeSeconds = 0.5;
constexpr int SuperMergeCount = 5;  // merges of this many pieces count as super merges

}  // namespace

// A palace can be built only where a grey one of the same id waits on the island; a next piece of
// another kind passes without that check.
bool MapManager::HasMergeTarget(const BoxData& boxData) const {
    const int next = boxData.NextId();
    return GetBoxType(next) != BoxType::Palace || GetGrayPalace(next) != nullptr;
}

int MapManager::MergeNextNum(int num, bool vip) { return MergeCount::MergeNextNum(num, vip); }

int MapManager::MergeNum(int num, bool vip) { return MergeCount::MergeNum(num, vip); }

// The tiles are those of the equal pieces without the dropped one, hence the count of size + 1,
// and the first tile is the target. The list is taken by value so that the coroutine holds its own
// copy across the wait.
Engine::Routine MapManager::MergeSame(std::vector<MapTile*> mapTiles, BoxEntity* boxEntity) {
    if (!boxEntity || !boxEntity->Data() || mapTiles.empty()) co_return;
    // Plain base objects stand in for managers that are not linked, which spares the calls below
    // their null checks. They live in the coroutine's frame, so the references to them still hold
    // after the wait.
    ITaskManager baseTasks;
    IBadgeManager baseBadges;
    ISugerManager baseCandy;
    ISoundExtension baseSound;
    ITaskManager& tasks = links.taskManager ? *links.taskManager : baseTasks;
    IBadgeManager& badges = links.badgeManager ? *links.badgeManager : baseBadges;
    ISugerManager& candy = links.sugerManager ? *links.sugerManager : baseCandy;
    ISoundExtension& sound = links.sound ? *links.sound : baseSound;

    // The first step reaches the disk in one write: a palace built by the
    // merge writes its list and the board, and the left-overs made after it
    // must be in that same write.
    std::optional<SaveBatch> together;
    together.emplace();

    // The merged pieces leave the board's data and tiles at once; until the
    // second step they are only pictures flying to the target.
    std::vector<BoxEntity*> curBoxs{boxEntity};
    // Clearing Box before GetEmptyTile runs lets the tiles of the merged pieces count as empty
    // again and be given to the new ones.
    for (MapTile* tile : mapTiles) {
        if (tile->Box) curBoxs.push_back(tile->Box);
        tile->Box = nullptr;
    }
    for (BoxEntity* piece : curBoxs) {
        const BoxData* data = piece->Data();
        std::erase_if(boxDatas, [data](const auto& d) { return d.get() == data; });
    }

    // Read after the board's list has let go of this data, so it relies on the entity still
    // holding it.
    const BoxData& dropped = *boxEntity->Data();
    const int count = static_cast<int>(mapTiles.size()) + 1;
    const int oldId = dropped.BoxId();
    const int newId = dropped.NextId();
    const bool vip = links.gameManager && links.gameManager->Vip();
    int nextNum = MergeNextNum(count, vip);
    const int left = MergeNum(count, vip);
    MapTile* target = mapTiles.front();

    std::vector<std::shared_ptr<BoxData>> addBoxDatas;
    // Makes the data of a new piece now, so that the save below includes it, but leaves showing it
    // to the second step. A null tile is skipped without a message.
    auto create = [&](int id, const MapTile* tile, bool newAdd) {
        if (!tile) return;
        if (auto data = CreateBoxData(id, tile->Row, tile->Col, BoxData::ShowOnTile, newAdd, 0)) {
            addBoxDatas.push_back(std::move(data));
        } else {
            Engine::Log::Error("A merge could not make piece " + std::to_string(id) + " at " + tile->ToString() +
                               ": it has no Box row.");
        }
    };
    std::vector<MapTile*> empty;
    if (GetBoxType(newId) == BoxType::Palace) {
        // Three top buildings make the palace; the rest stay as they were.
        nextNum = 1;
        if (BoxEntity* gray = GetGrayPalace(newId)) {
            gray->UnlockPlace();
        } else {
            Engine::Log::Error("A merge built palace " + std::to_string(newId) + ", but the island has no grey palace of it.");
        }
        if (auto palace = CreatePalaceData(newId, target->Row, target->Col)) addBoxDatas.push_back(std::move(palace));
        // Three pieces go into the palace and the rest return under their old id: a merge of five
        // gives one palace and two old pieces.
        if (count > 3) GetEmptyTile(target, empty, count - 3);
        for (MapTile* tile : empty) create(oldId, tile, false);
    } else {
        const bool doubling = candy.IsDoing() && dropped.Type() == BoxType::Building;
        // While doubling, each new piece brings a reward piece: nextNum 2 with left 1 asks for 2 *
        // 2 + 1 = 5 tiles. New pieces draw from the list before the left-overs, so if fewer tiles
        // are found it is the end of this order that is not made.
        GetEmptyTile(target, empty, nextNum * (doubling ? 2 : 1) + left);
        size_t next = 0;
        auto take = [&]() -> MapTile* { return next < empty.size() ? empty[next++] : nullptr; };
        for (int i = 0; i < nextNum; ++i) {
            create(newId, take(), true);
            if (doubling) create(candy.GetRewardId(), take(), true);
        }
        for (int i = 0; i < left; ++i) create(oldId, take(), false);
    }

    for (BoxEntity* piece : curBoxs) piece->MoveToTile(*target, false);
    SaveBoxInfo();
    // Closes the batch before the wait; left to the end of the coroutine, it would stay open
    // through the pause.
    together.reset();
    // Ids are kept instead of pointers because an entity may be gone by the time the wait ends;
    // HasEntity checks each one then.
    std::vector<int> curIds;
    for (BoxEntity* piece : curBoxs) curIds.push_back(piece->Id());

    co_await Engine::WaitForSeconds(MergeSeconds);

    sound.PlaySound(SoundID::Merge);
    // The first piece made sets the place and worth of the rewards. Experience counts the merged
    // results, not the doubled extras: nextNum 2 at 5 each gives 10. If nothing was made, reward,
    // burst and bubble are skipped, but the merge still counts for tasks and badges.
    const BoxData* first = addBoxDatas.empty() ? nullptr : addBoxDatas.front().get();
    if (first && links.gameManager) {
        links.gameManager->AddReward(static_cast<int>(RewardType::Exp), nextNum * first->Exp(), first->Position(),
                                     true, false, 0);
    }
    if (first && links.entity) {
        auto burst = std::make_shared<EffectMergeData>(EntityExtension::GenerateSerialId(), EntityTypeId::EffectMerge);
        burst->SetPosition(first->Position());
        EntityExtension::ShowEffectMerge(*links.entity, std::move(burst));
    }
    if (links.entity) {
        for (int id : curIds) {
            if (links.entity->HasEntity(id)) links.entity->HideEntity(id);
        }
    }
    for (const auto& data : addBoxDatas) ShowBox(data);
    if (first) ShowBubbleReward(*first);
    if (links.inputManager) links.inputManager->canTouchBox = true;
    // The count includes the dropped piece, so four tiles plus that one reach five. Such a merge
    // also counts as an ordinary one below.
    if (count >= SuperMergeCount) {
        tasks.AddTaskNum(static_cast<int>(DayTaskType::MakeFiveMerge), 1);
        tasks.MainTaskDone(static_cast<int>(MainTaskType::SuperMerge), 8, 1);
    }
    tasks.AddTaskNum(static_cast<int>(DayTaskType::MakeAnyMerge), 1);
    badges.BadgeDone(static_cast<int>(BadgeType::Merge), 1);
}

}  // namespace Mossvale
