/*
 * Runs the offers on top of the saved LuckyInfo record: it starts and ends them, answers whether
 * they may show, and carries out what a purchase gives. SetLinks comes first, then Init, which
 * resumes the timed pack, updates the pack chain and registers the grants. A purchase enters
 * through GrantGift, which records the buy through the matching Buy method and then hands out the
 * rewards. The running pack lives both in the saved record and in giftId with its countdown, and
 * the two are not cleared at the same moments.
 */
#include "store/LuckyManager.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "frame/kits/CountManager.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/RewardType.h"
#include "frame/player/SaveBatch.h"
#include "frame/player/TipChangeEventArgs.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/GameConstant.h"
#include "services/NetworkManager.h"
#include "store/GiftChangeEventArgs.h"
#include "store/ShopManager.h"
#include "tov/core/EventPool.h"
#include "tov/platform/TimeUtility.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

GiftBagInfo Pack(int id, const char* productId, float price, GiftBagInfo::Reward reward1,
                 GiftBagInfo::Reward reward2, int offPrice, int showLevel) {
    GiftBagInfo info;
    info.ID = id;
    info.HaveHour = LuckyManager::GiftHours;
    info.Reward1 = reward1;
    info.Reward2 = reward2;
    info.OffPrice = offPrice;
    info.ShowLevel = showLevel;
    info.ProductId = productId;
    info.Price = price;
    return info;
}

// Leaves ID, hours and rewards at their defaults: these packs have no timed slot, and GrantGift
// supplies their rewards from the constants below.
GiftBagInfo Static(const char* productId, float price, int offPrice) {
    GiftBagInfo info;
    info.ProductId = productId;
    info.Price = price;
    info.OffPrice = offPrice;
    return info;
}

constexpr int Gold = static_cast<int>(RewardType::Gold);
constexpr int Diamond = static_cast<int>(RewardType::Diamond);
constexpr int Energy = static_cast<int>(RewardType::Energy);

// The analytics sources of the packs' gains: the timed-pack window's and the add-level window's.
constexpr int GiftGoldSource = 13;
constexpr int GiftOtherSource = 12;
constexpr int AddLevelGoldSource = 12;
constexpr int AddLevelDiamondSource = 11;
// What the add-level pack and the week pass give beside their state.
constexpr int AddLevelGold = 100;
constexpr int AddLevelDiamonds = 50;
constexpr int AddLevelEnergy = 100;
constexpr int WeekGiftEnergy = 20;

constexpr int AddLevelOfferLevel = 12;
// The offer levels are tested with "greater than" and the late level with "less than", so 17 and
// 18 mark the same border: the second offer begins at level 18.
constexpr int AddLevelAgainLevel = 17;
constexpr int AddLevelLateLevel = 18;
constexpr int DayLaterLevel = 20;
constexpr std::int64_t DayMs = 86'400'000;

}  // namespace

// The order is part of the logic: pack n sits at n - 1, ShowAnimalGift computes positions from key
// ids, and GrantGift takes the last entry for the one-time energy pack.
const std::array<GiftBagInfo, 8> LuckyManager::Gifts = {
    Pack(1, "quill_novice_gift", 2.99f, {Gold, 999}, {Diamond, 350}, 50, 6),
    Pack(2, "quill_squirrel_gift", 4.99f, {Energy, 350}, {4504, 3}, 50, 4),
    Pack(3, "quill_ostrich_gift", 4.99f, {Energy, 400}, {5505, 2}, 60, 5),
    Pack(4, "quill_panda_gift", 4.99f, {Energy, 400}, {6506, 2}, 70, 6),
    Pack(5, "quill_penguin_gift", 4.99f, {Energy, 400}, {7506, 2}, 70, 6),
    Pack(6, "quill_elk_gift", 4.99f, {Energy, 400}, {8507, 2}, 80, 7),
    Pack(7, "quill_dinosaur_gift", 4.99f, {Energy, 400}, {9507, 2}, 80, 7),
    Pack(8, "quill_energy_gift", 4.99f, {Energy, 600}, {Diamond, 200}, 50, 2),
};
const GiftBagInfo LuckyManager::AddLevelGiftInfo = Static("quill_add_level", 0.99f, 50);
const GiftBagInfo LuckyManager::WeekGiftInfo = Static("quill_week_gift", 0.0f, 50);

// Before Init the store's current record is looked up on each call. Afterwards the cached pointer
// is used, so Init must run again if the store moves to another record object.
LuckyInfo& LuckyManager::Info() const { return luckyInfo ? *luckyInfo : UserInfo::CurLuckyInfo(); }

std::int64_t LuckyManager::Now() const {
    return links.clock ? TovFramework::TimeUtility::currentTimeMillis(*links.clock) : 0;
}

int LuckyManager::PlayerLevel() const { return UserInfo::CurUser().Level; }

GameManager* LuckyManager::Wallet() const { return links.wallet ? links.wallet : Mossvale::GameManager; }
ShopManager* LuckyManager::Bundles() const { return links.bundles ? links.bundles : Mossvale::ShopManager; }
PackRewardGrant LuckyManager::Rewards(int goldSource, int otherSource) const {
    return {Wallet(), Bundles(), goldSource, otherSource, ""};
}
// A link wins over the registry, and the built-in base object comes last, so callers always get a
// usable reference.
INetworkManager& LuckyManager::Network() {
    if (links.network) return *links.network;
    if (auto* network = Mossvale::NetworkManager) return *network;
    return baseNetwork;
}
IUIExtension& LuckyManager::UI() { return links.ui ? *links.ui : baseUi; }

template <class T, class... Values>
void LuckyManager::Fire(Values... values) {
    // Without an event pool the event is dropped; the state change that led to it stands.
    if (links.events) links.events->Fire(this, T::Create(*links.events, values...));
}

// ---- Start-up ----

void LuckyManager::Init() {
    if (!links.clock) Engine::Log::Warning("LuckyManager: no wall clock; every stored time reads as 1970");
    luckyInfo = &UserInfo::CurLuckyInfo();
    LuckyInfo& info = Info();
    giftId = 0;
    // A repeated Init must drop the earlier countdown first, or its done action could later clear
    // the pack resumed here.
    if (links.countManager && giftCountId != 0) links.countManager->RemoveCount(giftCountId);
    giftCountId = 0;
    const std::int64_t now = Now();
    if (info.GiftId > 0) {
        const std::int64_t left = info.GiftTime - now;
        // With 90,000 ms left the pack resumes with a 90 s countdown; with exactly 60,000 it does
        // not. The saved id stays set in that case, which also keeps the novice branch below from
        // running.
        if (left > ResumeMarginMs) {
            giftId = info.GiftId;
            // The seconds are capped before narrowing, so an end time far ahead, as after a clock
            // change, cannot overflow the int.
            CreateGiftCount(static_cast<int>(std::min<std::int64_t>(left / 1000, INT_MAX)));
        }
    } else if (info.GiftId == 0 && info.GiftTime == 0 && UserInfo::CurMapInfo().UnlockTile > OfferAreas) {
        // A first offer, for a record with neither pack nor time and at least 6 open areas. It
        // starts without a window or an event.
        ShowGift(1, false);
    }
    if (info.StartGameTime == 0) info.StartGameTime = now;
    InitTwoGift();
    RegisterGrants();
}

// ---- Timed pack ----

void LuckyManager::ShowGift(int id, bool open) {
    if (id < 1 || id > static_cast<int>(Gifts.size())) return;
    const GiftBagInfo& info = Gifts[static_cast<std::size_t>(id - 1)];
    giftId = id;
    // The end is saved as an absolute time, so the 48 hours also run while the game is closed. For
    // 48 hours this adds 172,800,000 ms.
    UserInfo::SetGift(id, Now() + static_cast<std::int64_t>(info.HaveHour) * 3'600'000);
    CreateGiftCount(info.HaveHour * 3600);
    if (!open) return;
    UI().OpenUIForm(static_cast<int>(UIFormId::GiftForm), {});
    Fire<GiftChangeEventArgs>(true);
}

void LuckyManager::CreateGiftCount(int seconds) {
    if (!links.countManager) {
        Engine::Log::Warning("LuckyManager: no countdowns; pack " + std::to_string(giftId) + " shows no time left");
        return;
    }
    // At most one pack countdown runs. Leaving the old one would let its done action end the new
    // pack early.
    if (giftCountId != 0) links.countManager->RemoveCount(giftCountId);
    CountDown* countDown = links.countManager->CreateCount(seconds);
    // The id is kept and not the pointer, so later uses look the countdown up again and can find
    // it gone.
    giftCountId = countDown->Id();
    countDown->DoneAction = [this] { GiftDoneAction(); };
}

CountDown* LuckyManager::GiftCountDown() const {
    if (giftCountId == 0 || !links.countManager) return nullptr;
    CountDown* countDown = links.countManager->Find(giftCountId);
    return countDown && !countDown->IsStop() ? countDown : nullptr;
}

void LuckyManager::GiftDoneAction() {
    // Only the state in memory is cleared. The saved id and past end time remain, so the next Init
    // neither resumes this pack nor takes the player for one who never had an offer.
    giftId = 0;
    giftCountId = 0;
    Fire<GiftChangeEventArgs>(false);
}

void LuckyManager::BuyGift(int id) {
    (void)id;
    if (GiftCountDown()) {
        // Removal comes before GiftDoneAction, which zeroes the id needed here. Calling it by hand
        // then gives the screens the same event as a pack that ran out.
        links.countManager->RemoveCount(giftCountId);
        GiftDoneAction();
    }
    giftId = 0;
    // The purchase time goes in with id 0. Being non-zero, it keeps Init from offering the novice
    // pack again.
    UserInfo::SetGift(0, Now());
}

void LuckyManager::ShowAnimalGift(int keyId) {
    // Bounds n to 4 to 9, which keeps the index below within the six animal packs.
    if (keyId < 4000 || keyId > 9999) return;
    const int n = keyId / 1000;
    const GiftBagInfo& info = Gifts[static_cast<std::size_t>(n - 3)];
    // Key 5105 gives n = 5 and looks at Gifts[2], pack 3, whose ShowLevel is 5. As 5105 % 100 is
    // also 5, pack 3 starts and its window opens.
    if (keyId % 100 == info.ShowLevel) ShowGift(n - 2, true);
}

// ---- One-time packs, passes and counters ----

void LuckyManager::BuyEnergyGift() {
    Info().GiftEnergy = 1;
    UserInfo::SaveLucky(true);
}

void LuckyManager::BuyFreeAds() {
    Info().FreeAds = 1;
    UserInfo::SaveLucky(true);
    Network().UploadData();
}

void LuckyManager::BuyOneDayAds() {
    Info().OneDayAds = 1;
    UserInfo::SaveLucky();
}

void LuckyManager::AddWorkAds() {
    ++Info().AddWorkAdsNum;
    UserInfo::SaveLucky();
}

// Stores the end of the wait, not its length: 90 seconds become now + 90,000. Widening before the
// multiplication keeps long waits from overflowing.
void LuckyManager::AdsCount(int seconds) { Info().AdsCountTime = Now() + static_cast<std::int64_t>(seconds) * 1000; }

// ---- Add-level pack ----

bool LuckyManager::ShowLevelGift() const {
    // Not yet bought, the pack shows from level 13; bought once early, from level 18; in any other
    // state it stays hidden.
    switch (Info().AddLevelGift) {
        case 0: return PlayerLevel() > AddLevelOfferLevel;
        case 1: return PlayerLevel() > AddLevelAgainLevel;
        default: return false;
    }
}

// The main screen's add-level button follows ShowLevelGift while the main screen is open.
void LuckyManager::RefreshAddLevelBtn() {
    if (GameManager* wallet = Wallet(); wallet && wallet->MainForm) wallet->MainForm->SetAddLevelBtn();
}

bool LuckyManager::ShowAddLevelGift() {
    if (!ShowLevelGift()) return false;
    RefreshAddLevelBtn();
    UI().OpenUIForm(static_cast<int>(UIFormId::AddLevelForm), AddLevelGift());
    return true;
}

void LuckyManager::BuyAddLevelGift() {
    // A purchase at level 14 stores 1, so the offer returns at 18. A purchase at 18 or above
    // stores 2 and ends it.
    Info().AddLevelGift = PlayerLevel() < AddLevelLateLevel ? 1 : 2;
    UserInfo::SaveLucky(true);
    RefreshAddLevelBtn();
}

// ---- Growth gift ----

void LuckyManager::BuyLevelGift() {
    LuckyInfo& info = Info();
    info.LevelGift = 1;
    // Sized from the reward table and cleared, so GetLevelGift accepts exactly the rows that exist
    // at the time of purchase.
    info.LevelGots.assign(GameConstant::LevelGiftReward().size(), 0);
    if (!info.LevelGots.empty()) info.LevelGots[0] = 1;  // row 0 is paid with the purchase
    UserInfo::SaveLucky(true);
    Fire<TipChangeEventArgs>(12, true);
}

void LuckyManager::GetLevelGift(int index) {
    LuckyInfo& info = Info();
    // Before the purchase the default list is empty, so every index is turned away. This method
    // only marks the row; it hands out no reward.
    if (index < 0 || index >= static_cast<int>(info.LevelGots.size())) return;
    info.LevelGots[static_cast<std::size_t>(index)] = 1;
    UserInfo::SaveLucky(true);
    Fire<TipChangeEventArgs>(12, HasLevelGift());
}

bool LuckyManager::IsGotLevelGift(int index) const {
    const auto& gots = Info().LevelGots;
    return index >= 0 && index < static_cast<int>(gots.size()) && gots[static_cast<std::size_t>(index)] == 1;
}

bool LuckyManager::HasLevelGift() const {
    if (Info().LevelGift != 1) return false;
    const int level = PlayerLevel();
    int i = 0;
    for (const auto& [rowLevel, reward] : GameConstant::LevelGiftReward()) {
        // Stopping at the first row above the player's level relies on rows in rising level order.
        // With rows at 5, 10 and 20, level 12 and only the first taken, the second row gives true.
        if (level < rowLevel) return false;
        if (!IsGotLevelGift(i)) return true;
        ++i;
    }
    return false;
}

// ---- Pack chain ----

void LuckyManager::InitTwoGift() {
    LuckyInfo& info = Info();
    if (UserInfo::CurMapInfo().UnlockTile <= OfferAreas) {
        info.TwoGiftNum = -1;  // in memory only
        return;
    }
    const std::int64_t now = Now();
    // TwoGiftTime still holds the end of the last run, so a new one needs more than a day after
    // that end. The new end lies three days ahead.
    if (info.TwoGiftNum == -1 && now - info.TwoGiftTime > TwoGiftGapMs) {
        info.TwoGiftNum = 0;
        info.TwoGiftTime = now + TwoGiftDays * DayMs;
        UserInfo::SaveLucky();
        return;
    }
    // An expired run is closed whatever step it reached, and its end time is kept for the gap
    // test. One call either closes a run or starts one, so a new run has to wait for a later call.
    if (info.TwoGiftNum >= 0 && info.TwoGiftTime < now) {
        info.TwoGiftNum = -1;
        UserInfo::SaveLucky();
    }
}

void LuckyManager::GetTwoGift() {
    LuckyInfo& info = Info();
    ++info.TwoGiftNum;
    UserInfo::SaveLucky(true);
    // Steps 0 and 1 are the free ones, so reaching 2 is the moment the red dot goes out.
    if (info.TwoGiftNum == 2) Fire<TipChangeEventArgs>(13, false);
}

// ---- Invite and club rewards ----

void LuckyManager::GetInviteReward(int index) {
    // Index 29 gives 2 << 29, the highest value bit of a signed 32-bit number; 30 would reach the
    // sign bit.
    if (index < 0 || index > 29) return;
    const std::int32_t bit = 2 << index;
    LuckyInfo& info = Info();
    if (info.InviteNum & bit) return;
    // Adding equals setting the bit only because the test above has ruled out a bit that is
    // already set.
    info.InviteNum += bit;
    UserInfo::SaveLucky(true);
}

bool LuckyManager::GetClubGot(int index) const {
    const auto& club = Info().ClubData;
    return index >= 0 && index < static_cast<int>(club.size()) && club[static_cast<std::size_t>(index)] == 1;
}

void LuckyManager::SetClubGot(int index) {
    auto& club = Info().ClubData;
    if (index < 0 || index > 2) return;
    // A saved list can be shorter than the three clubs; it is filled with unclaimed entries before
    // the write.
    if (club.size() < 3) club.resize(3, 0);
    club[static_cast<std::size_t>(index)] = 1;
    UserInfo::SaveLucky(true);
}

bool LuckyManager::DayLater(int day) const {
    if (PlayerLevel() > DayLaterLevel) return true;
    const std::int64_t start = Info().StartGameTime;
    if (start == 0) return false;
    // The comparison is strict: for day 1, exactly 86,400,000 ms after the start is still false
    // and one millisecond more is true.
    return start + static_cast<std::int64_t>(day) * DayMs < Now();
}

// ---- Grants ----

void LuckyManager::RegisterGrants() {
    PurchaseGrants* grants = links.grants ? links.grants : Mossvale::PurchaseGrants;
    // The flag is set only once a table is found, so a later Init can still register, while
    // repeated ones do not register twice.
    if (!grants || grantsRegistered) return;
    grantsRegistered = true;
    for (const GiftBagInfo& info : Gifts) {
        // Capturing info by reference is sound because it names an element of the static
        // catalogue, not a loop copy. The captured this means the manager must outlive any use of
        // the grant.
        grants->Register(info.ProductId, [this, &info](GrantWay way) { GrantGift(info, way); });
    }
    grants->Register(AddLevelGiftInfo.ProductId, [this](GrantWay way) { GrantGift(AddLevelGiftInfo, way); });
    grants->Register(WeekGiftInfo.ProductId, [this](GrantWay way) { GrantGift(WeekGiftInfo, way); });
}

void LuckyManager::GrantGift(const GiftBagInfo& info, GrantWay way, const PackRewardGrant::From& from) {
    // Declared first so that it spans the whole method: the saves of the buy and of its rewards
    // are gathered into one write.
    SaveBatch together;
    // This pack and the week pass are recognised by address, so callers must pass the static
    // objects themselves; a copy would fall through to the timed-pack path.
    if (&info == &AddLevelGiftInfo) {
        BuyAddLevelGift();
        // Three separate grants, since gold and diamonds report different sources. All of them
        // start from the first position and sprite, as the pack has no second reward slot.
        Rewards(AddLevelGoldSource, 0).Grant({Gold, AddLevelGold}, way, from.position1, from.sprite1);
        Rewards(0, AddLevelDiamondSource).Grant({Diamond, AddLevelDiamonds}, way, from.position1, from.sprite1);
        Rewards(0, 0).Grant({Energy, AddLevelEnergy}, way, from.position1, from.sprite1);
        return;
    }
    if (&info == &WeekGiftInfo) {
        if (GameManager* wallet = Wallet()) wallet->BuyWeekVip();
        Rewards(0, 0).Grant({Energy, WeekGiftEnergy}, way, from.position1, from.sprite1);
        return;
    }
    // The energy pack sets its own one-time flag instead of calling BuyGift, which would end a
    // timed pack that happens to be running.
    if (info.ProductId == Gifts.back().ProductId) {
        BuyEnergyGift();
    } else {
        BuyGift(info.ID);
    }
    Rewards(GiftGoldSource, GiftOtherSource).Grant(info.Reward1, way, from.position1, from.sprite1);
    Rewards(GiftGoldSource, GiftOtherSource).Grant(info.Reward2, way, from.position2, from.sprite2);
}

}  // namespace Mossvale
