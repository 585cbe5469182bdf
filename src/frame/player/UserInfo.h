// The save store: one current object per save record, all loaded from the
// settings store in one step at start-up and each written back under its own
// key. Some writes flush the settings file at once; the others reach the
// disk with the next flush by any operation. Inside a SaveBatch the flushes
// wait for the batch's end and happen there once.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "frame/player/AllData.h"

namespace TovFramework {
class SettingComponent;
}

namespace Mossvale {

class UserInfo {
public:
    // Loads every record from `setting`, which must outlive every later save
    // operation. A damaged record is logged and replaced by the backup's
    // copy, else by a new record; nothing reaches the disk here. The current
    // objects keep their identity across loads: references stay valid.
    static void Init(TovFramework::SettingComponent& setting);

    static UserData& CurUser();
    static BoxInfo& CurBoxInfo();
    static MapInfo& CurMapInfo();
    static FoodInfo& CurFoodInfo();
    static OrderInfo& CurOrderInfo();
    static TaskInfo& CurTaskInfo();
    static ObjectInfo& CurObjectInfo();
    static BadgeInfo& CurBadgeInfo();
    static LuckyInfo& CurLuckyInfo();
    static ActivityInfo& CurActivityInfo();
    static ActivityBoxInfo& CurActivityBoxInfo();
    static MapData& CurExploreMapInfo();
    static MapData& CurEventMapInfo();
    static bool IsCommented();
    static int PlayTime();
    static bool BoughtNoAds();
    // The record under `key` could be read from neither settings file at the
    // last Init and was started anew (its damaged copies are kept aside).
    static bool Lost(const std::string& key);

    static void SaveUser();
    static void Comment();
    static void AddPlayTime();
    static void BuyNoAds();
    static void SaveBoxInfo();
    // Only the next animal counts; any other index is ignored.
    static void AddAnimNum(int index);
    static void SaveCameraInfo(Engine::Vec3 pos);
    static void SaveMap(bool save);
    static void SaveFoodInfo();
    static void SaveOrderInfo();
    static void SaveTaskInfo();
    static void SaveObjectInfo();
    static void SaveBadge(bool save);
    static void GetLuckyReward(int index);
    static void ResetLucky();
    // Stores the offer record; with `save` the settings file is written at
    // once, as a purchase or claim recorded there needs.
    static void SaveLucky(bool save = false);
    static void SetGift(int id, std::int64_t time);
    static void SaveActivityInfo(bool save);
    static void SaveActivityBoxInfo(bool save);
    static void NewActivity();
    static void SaveExploreMap(bool save);
    static void SaveEventMap(bool save);
    // Writes the settings file: now, or with the open SaveBatch (SaveBatch.h).
    static void Flush();
    // The live current objects, shared.
    static AllData GetData();
    // Copies the bundle's records into the current objects and flushes all.
    static void SetData(const AllData& allData);

    // Where AddAnimNum reports a freed animal (the analytics controller),
    // with the new count.
    static void SetAnimalUnlockReport(std::function<void(int count)> report);
};

}  // namespace Mossvale
