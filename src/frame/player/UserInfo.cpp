/*
 * Holds the live save records in one process-wide store and moves them between memory and the
 * settings component. Init has to come first: it binds the component and fills the records,
 * turning to the backup file for damaged ones. Game code then changes the objects behind the Cur
 * accessors and calls a Save method, which puts the record's text into the settings and, for some
 * records, flushes them to the file. While a SaveBatch is open, flushes are only noted, and the
 * last scope to close carries them out as one.
 */
#include "frame/player/UserInfo.h"

#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "frame/player/SaveBatch.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/SettingText.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/tables/GameConstant.h"
#include "tov/platform/SettingComponent.h"

namespace Mossvale {
namespace {

using Engine::Log;
using TovFramework::RecordReadStatus;
using TovFramework::SettingComponent;

// The current objects exist from the start as new records, so a read before
// Init sees defaults rather than nothing.
struct Store {
    // Not owned, so the component must outlive its use here. Null until Init, and until then
    // writes are refused.
    SettingComponent* setting = nullptr;
    // The initialisers are positional and must follow the member order of AllData. The last two
    // share a type, so the compiler would not notice them being swapped.
    AllData current{std::make_shared<UserData>(),     std::make_shared<BoxInfo>(),
                    std::make_shared<MapInfo>(),      std::make_shared<FoodInfo>(),
                    std::make_shared<OrderInfo>(),    std::make_shared<TaskInfo>(),
                    std::make_shared<ObjectInfo>(),   std::make_shared<BadgeInfo>(),
                    std::make_shared<LuckyInfo>(),    std::make_shared<ActivityInfo>(),
                    std::make_shared<ActivityBoxInfo>(), std::make_shared<MapData>(),
                    std::make_shared<MapData>()};
    bool isCommented = false;
    int playTime = 0;
    bool boughtNoAds = false;
    // May be empty; AddAnimNum tests it before calling.
    std::function<void(int)> animalUnlockReport;
    std::set<std::string> lost;  // records damaged in both files, started anew by the last Init
    int batches = 0;             // open SaveBatch scopes
    bool flushHeld = false;      // a flush was asked for inside them
};

// Built on the first call, so code that runs during static initialisation can use the store too.
Store& Current() {
    static Store store;
    return store;
}

// The backup's pairs, read once per Init and only when a record needs them.
class BackupPairs {
public:
    // With any other kind of helper the cast gives null; Get then finds nothing and KeepAside does
    // nothing.
    explicit BackupPairs(const SettingComponent& setting)
        : helper(dynamic_cast<const TovSettingHelper*>(setting.Helper())) {}

    std::optional<std::string> Get(const std::string& key) {
        if (!read) {
            // Set before the attempt, so a backup that cannot be read is not tried again for each
            // damaged record.
            read = true;
            if (helper) pairs = helper->ReadBackup();
        }
        if (!pairs) return std::nullopt;
        auto it = pairs->find(key);
        return it == pairs->end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    // The backup's damaged copy is kept beside it before a started game refreshes it.
    void KeepAside(const std::string& key) {
        // The copy is of the whole backup file, so one is enough however many of its records are
        // damaged.
        if (keptAside || !helper) return;
        keptAside = true;
        helper->KeepBackupAside("its record '" + key + "' is damaged too");
    }

private:
    const TovSettingHelper* helper;
    bool read = false;
    bool keptAside = false;
    std::optional<SettingMap> pairs;
};

// Tries the main file's record, then the backup's copy, then a new record. Only a Bad status moves
// it on from the first; the value of any other status is taken as it is.
template <class T>
T LoadRecord(SettingComponent& setting, const char* key, BackupPairs& backup) {
    auto read = setting.ReadObject<T>(key);
    if (read.status != RecordReadStatus::Bad) return std::move(read.value);
    // The replacement goes into the settings in memory, so the next flush
    // writes a readable record and the backup can be refreshed again.
    if (auto text = backup.Get(key)) {
        auto fromBackup = TovFramework::ReadRecord<T>(*text);
        if (fromBackup.status == RecordReadStatus::Ok) {
            Log::Warning(std::string("save record '") + key + "' is damaged (" + read.error +
                         "); using the backup's copy");
            // Stores the backup's own text, which has just been read successfully, rather than
            // writing the record out anew.
            setting.SetString(key, *text);
            return std::move(fromBackup.value);
        }
        // Reached only when the backup has this key but its text is not readable either; a backup
        // without the key is not copied.
        backup.KeepAside(key);
    }
    Log::Warning(std::string("save record '") + key + "' is damaged (" + read.error + "); starting a new record");
    // With the key gone, SaveKeys::Damaged no longer reports it after the next flush and load, so
    // this record stops holding up the backup refresh.
    setting.RemoveSetting(key);
    Current().lost.insert(key);
    return T{};
}

// An absent key is simply 0, without a warning. A text that does not parse is replaced by the
// backup's value, or by 0: "1x" with "1" in the backup gives 1. Unlike a record, a number that
// falls back to 0 is not entered in the lost set.
int LoadNumber(SettingComponent& setting, const char* key, BackupPairs& backup) {
    if (!setting.HasSetting(key)) return 0;
    auto text = setting.GetString(key);
    if (auto value = SettingText::ParseInt(text)) return *value;
    int value = 0;
    auto saved = backup.Get(key);
    bool fromBackup = false;
    if (saved) {
        if (auto parsed = SettingText::ParseInt(*saved)) {
            value = *parsed;
            fromBackup = true;
        }
    }
    Log::Warning(std::string("save value '") + key + "' holds '" + text + "', not a whole number; " +
                 (fromBackup ? "using the backup's value" : "using 0"));
    // Written back in either case, so the stored text is a whole number again at the next flush.
    setting.SetInt(key, value);
    return value;
}

// A bought growth gift holds one claim mark per row of its table; a shorter
// list (a damaged record) is padded with unclaimed rows rather than read past
// its end. The rows it holds keep their marks.
void PadLevelGots(LuckyInfo& lucky) {
    const std::size_t rows = GameConstant::LevelGiftReward().size();
    // Lists that are long enough, or whose gift is not bought, stay as they are. With ten rows and
    // seven marks, three zeros are appended.
    if (lucky.LevelGift != 1 || lucky.LevelGots.size() >= rows) return;
    Log::Warning(std::string("save record '") + SaveKeys::LuckyInfo + "' holds " +
                 std::to_string(lucky.LevelGots.size()) + " growth-gift claims of " + std::to_string(rows) +
                 "; the missing rows read as unclaimed");
    // Only the object in memory grows here; the settings receive the longer list with the next
    // write of the lucky record.
    lucky.LevelGots.resize(rows, 0);
}

// Answers null before Init. The callers have changed the live object by then, so that change stays
// in memory although it is not stored.
SettingComponent* Setting() {
    auto* setting = Current().setting;
    if (!setting) Log::Error("the save store was written before it was loaded; change not saved");
    return setting;
}

// Inside a batch any number of requests collapse into one flag, which the outermost SaveBatch acts
// on.
void FlushNow(SettingComponent& setting) {
    Store& store = Current();
    if (store.batches > 0) {
        store.flushHeld = true;
        return;
    }
    setting.Save();
}

template <class T>
void Write(const char* key, const T& record, bool flush) {
    auto* setting = Setting();
    if (!setting) return;
    // The settings in memory are updated even without a flush or inside a batch, so the next
    // flush, whichever record asks for it, carries this text to the file too.
    setting->SetObject(key, record);
    if (flush) FlushNow(*setting);
}

// Numbers have no unflushed form: each write asks for a flush.
void WriteNumber(const char* key, int value) {
    auto* setting = Setting();
    if (!setting) return;
    setting->SetInt(key, value);
    FlushNow(*setting);
}

}  // namespace

// Records are loaded into the current objects in place: a reference that a
// manager took from CurUser() and the like never dangles, it sees the new
// contents.
void UserInfo::Init(SettingComponent& setting) {
    Store& store = Current();
    store.setting = &setting;
    // Emptied before the loads because LoadRecord adds to it, so Lost speaks only of the latest
    // Init.
    store.lost.clear();
    BackupPairs backup(setting);
    AllData& c = store.current;
    *c.User = LoadRecord<UserData>(setting, SaveKeys::User, backup);
    // Any non-zero number counts as true.
    store.isCommented = LoadNumber(setting, SaveKeys::IsCommented, backup) != 0;
    store.playTime = LoadNumber(setting, SaveKeys::PlayTime, backup);
    store.boughtNoAds = LoadNumber(setting, SaveKeys::BoughtNoAds, backup) != 0;
    *c.Box = LoadRecord<BoxInfo>(setting, SaveKeys::BoxInfo, backup);
    *c.Map = LoadRecord<MapInfo>(setting, SaveKeys::MapInfo, backup);
    *c.Food = LoadRecord<FoodInfo>(setting, SaveKeys::FoodInfo, backup);
    *c.Order = LoadRecord<OrderInfo>(setting, SaveKeys::OrderInfo, backup);
    *c.Task = LoadRecord<TaskInfo>(setting, SaveKeys::TaskInfo, backup);
    *c.Object = LoadRecord<ObjectInfo>(setting, SaveKeys::ObjectInfo, backup);
    *c.Badge = LoadRecord<BadgeInfo>(setting, SaveKeys::BadgeInfo, backup);
    *c.Lucky = LoadRecord<LuckyInfo>(setting, SaveKeys::LuckyInfo, backup);
    PadLevelGots(*c.Lucky);
    *c.Activity = LoadRecord<ActivityInfo>(setting, SaveKeys::ActivityInfo, backup);
    *c.ActivityBox = LoadRecord<ActivityBoxInfo>(setting, SaveKeys::ActivityBoxInfo, backup);
    *c.Explore = LoadRecord<MapData>(setting, SaveKeys::ExploreMap, backup);
    *c.Event = LoadRecord<MapData>(setting, SaveKeys::EventMap, backup);
}

// Changes made through this reference and those below stay in memory until the matching Save
// method writes them.
UserData& UserInfo::CurUser() { return *Current().current.User; }
BoxInfo& UserInfo::CurBoxInfo() { return *Current().current.Box; }
MapInfo& UserInfo::CurMapInfo() { return *Current().current.Map; }
FoodInfo& UserInfo::CurFoodInfo() { return *Current().current.Food; }
OrderInfo& UserInfo::CurOrderInfo() { return *Current().current.Order; }
TaskInfo& UserInfo::CurTaskInfo() { return *Current().current.Task; }
ObjectInfo& UserInfo::CurObjectInfo() { return *Current().current.Object; }
BadgeInfo& UserInfo::CurBadgeInfo() { return *Current().current.Badge; }
LuckyInfo& UserInfo::CurLuckyInfo() { return *Current().current.Lucky; }
ActivityInfo& UserInfo::CurActivityInfo() { return *Current().current.Activity; }
ActivityBoxInfo& UserInfo::CurActivityBoxInfo() { return *Current().current.ActivityBox; }
MapData& UserInfo::CurExploreMapInfo() { return *Current().current.Explore; }
MapData& UserInfo::CurEventMapInfo() { return *Current().current.Event; }
bool UserInfo::IsCommented() { return Current().isCommented; }
int UserInfo::PlayTime() { return Current().playTime; }
bool UserInfo::BoughtNoAds() { return Current().boughtNoAds; }
// Takes a settings key such as SaveKeys::User. Only records can appear here, not the three plain
// numbers.
bool UserInfo::Lost(const std::string& key) { return Current().lost.contains(key); }

void UserInfo::SaveUser() { Write(SaveKeys::User, CurUser(), true); }

void UserInfo::Comment() {
    Current().isCommented = true;
    WriteNumber(SaveKeys::IsCommented, 1);
}

void UserInfo::AddPlayTime() {
    // The increment comes before the write, so a count of 4 is stored as 5.
    WriteNumber(SaveKeys::PlayTime, ++Current().playTime);
}

void UserInfo::BuyNoAds() {
    Current().boughtNoAds = true;
    WriteNumber(SaveKeys::BoughtNoAds, 1);
}

void UserInfo::SaveBoxInfo() { Write(SaveKeys::BoxInfo, CurBoxInfo(), true); }

// Unlocks go strictly one by one: with UnlockAnim at 3 only index 4 is accepted, while 3 or 5
// changes nothing and writes nothing.
void UserInfo::AddAnimNum(int index) {
    MapInfo& map = CurMapInfo();
    if (index != map.UnlockAnim + 1) return;
    ++map.UnlockAnim;
    // Called with the new count before the write, so whatever the callback changes in the map
    // record is stored along with it.
    if (Current().animalUnlockReport) Current().animalUnlockReport(map.UnlockAnim);
    Write(SaveKeys::MapInfo, map, true);
}

// Keeps x and y only. Nothing is flushed, so the position reaches the file with the next flush.
void UserInfo::SaveCameraInfo(Engine::Vec3 pos) {
    CurMapInfo().CameraX = pos.x;
    CurMapInfo().CameraY = pos.y;
    SaveMap(false);
}

void UserInfo::SaveMap(bool save) { Write(SaveKeys::MapInfo, CurMapInfo(), save); }
// Stored without a flush, unlike the order, task and object records below.
void UserInfo::SaveFoodInfo() { Write(SaveKeys::FoodInfo, CurFoodInfo(), false); }
void UserInfo::SaveOrderInfo() { Write(SaveKeys::OrderInfo, CurOrderInfo(), true); }
void UserInfo::SaveTaskInfo() { Write(SaveKeys::TaskInfo, CurTaskInfo(), true); }
void UserInfo::SaveObjectInfo() { Write(SaveKeys::ObjectInfo, CurObjectInfo(), true); }
void UserInfo::SaveBadge(bool save) { Write(SaveKeys::BadgeInfo, CurBadgeInfo(), save); }

// The index is appended as given, in claim order, and flushed at once.
void UserInfo::GetLuckyReward(int index) {
    CurLuckyInfo().Gots.push_back(index);
    Write(SaveKeys::LuckyInfo, CurLuckyInfo(), true);
}

// Clears only the fields named here; the growth gift, its claim marks and the current gift keep
// their values. The result is not flushed.
void UserInfo::ResetLucky() {
    LuckyInfo& lucky = CurLuckyInfo();
    lucky.Gots.clear();
    lucky.Free = 0;
    lucky.AddWorkAdsNum = 0;
    lucky.OneDayAds = 0;
    lucky.AdsCountTime = 0;
    // A stored list shorter than the three club marks is padded rather than
    // read past its end.
    if (lucky.ClubData.size() < 3) lucky.ClubData.resize(3, 0);
    // The first mark survives the reset: {1, 1, 1} becomes {1, 0, 0}.
    lucky.ClubData[1] = 0;
    lucky.ClubData[2] = 0;
    Write(SaveKeys::LuckyInfo, lucky, false);
}

void UserInfo::SaveLucky(bool save) { Write(SaveKeys::LuckyInfo, CurLuckyInfo(), save); }

void UserInfo::SetGift(int id, std::int64_t time) {
    CurLuckyInfo().GiftId = id;
    CurLuckyInfo().GiftTime = time;
    Write(SaveKeys::LuckyInfo, CurLuckyInfo(), true);
}

void UserInfo::SaveActivityInfo(bool save) { Write(SaveKeys::ActivityInfo, CurActivityInfo(), save); }
void UserInfo::SaveActivityBoxInfo(bool save) { Write(SaveKeys::ActivityBoxInfo, CurActivityBoxInfo(), save); }

// Both records start over together. They are assigned in place, so references from the Cur
// accessors stay valid, and the caller has to see to a flush.
void UserInfo::NewActivity() {
    CurActivityInfo() = ActivityInfo{};
    CurActivityBoxInfo() = ActivityBoxInfo{};
    SaveActivityInfo(false);
    SaveActivityBoxInfo(false);
}

void UserInfo::SaveExploreMap(bool save) { Write(SaveKeys::ExploreMap, CurExploreMapInfo(), save); }
void UserInfo::SaveEventMap(bool save) { Write(SaveKeys::EventMap, CurEventMapInfo(), save); }

// Copies the pointers, not the records: the bundle shares the live objects and shows later changes
// to them.
AllData UserInfo::GetData() { return Current().current; }

void UserInfo::SetData(const AllData& allData) {
    AllData& c = Current().current;
    // Copied into the current objects, like Init; a bundle without one of
    // the records keeps the current one.
    auto take = [](auto& current, const auto& given) {
        // Compares addresses, not contents. A bundle from GetData points at the live objects
        // themselves, and those need no copying.
        if (given && given != current) *current = *given;
    };
    take(c.User, allData.User);
    take(c.Box, allData.Box);
    take(c.Map, allData.Map);
    take(c.Food, allData.Food);
    take(c.Order, allData.Order);
    take(c.Task, allData.Task);
    take(c.Object, allData.Object);
    take(c.Badge, allData.Badge);
    take(c.Lucky, allData.Lucky);
    take(c.Activity, allData.Activity);
    take(c.ActivityBox, allData.ActivityBox);
    take(c.Explore, allData.Explore);
    take(c.Event, allData.Event);
    // Every record is written, including those the bundle lacked, so the settings match memory
    // afterwards. The comment flag, play time and no-ads flag are not part of a bundle and stay
    // untouched.
    Write(SaveKeys::User, *c.User, false);
    Write(SaveKeys::BoxInfo, *c.Box, false);
    Write(SaveKeys::MapInfo, *c.Map, false);
    Write(SaveKeys::FoodInfo, *c.Food, false);
    Write(SaveKeys::OrderInfo, *c.Order, false);
    Write(SaveKeys::TaskInfo, *c.Task, false);
    Write(SaveKeys::ObjectInfo, *c.Object, false);
    Write(SaveKeys::BadgeInfo, *c.Badge, false);
    Write(SaveKeys::LuckyInfo, *c.Lucky, false);
    Write(SaveKeys::ActivityInfo, *c.Activity, false);
    Write(SaveKeys::ActivityBoxInfo, *c.ActivityBox, false);
    Write(SaveKeys::ExploreMap, *c.Explore, false);
    // Only this last write flushes, so the file is saved once with all thirteen records in it; a
    // record added later belongs above it.
    Write(SaveKeys::EventMap, *c.Event, true);
}

// Sends everything stored so far to the file, or leaves a request behind when a batch is open.
void UserInfo::Flush() {
    if (auto* setting = Setting()) FlushNow(*setting);
}

// A counter rather than a flag, so scopes can nest.
SaveBatch::SaveBatch() { ++Current().batches; }

SaveBatch::~SaveBatch() {
    Store& store = Current();
    // Closing an inner scope takes the count from 2 to 1 and returns; the outermost one saves, and
    // only if a flush was asked for meanwhile.
    if (--store.batches > 0 || !store.flushHeld) return;
    // Reset before saving, so the next batch does not inherit this request.
    store.flushHeld = false;
    if (store.setting) store.setting->Save();
}

// Replaces the earlier callback, and an empty function turns the report off. Init leaves it in
// place.
void UserInfo::SetAnimalUnlockReport(std::function<void(int count)> report) {
    Current().animalUnlockReport = std::move(report);
}

}  // namespace Mossvale
