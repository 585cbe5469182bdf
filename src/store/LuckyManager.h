// The offers that are not tied to a side mode, kept in the saved offer
// record (LuckyInfo): the timed pack that runs for 48 hours (the novice pack
// and six animal packs), the one-time energy pack, the add-level pack, the
// growth gift, the ten-step pack chain, the advert-free pass, the daily
// advert counters and the invite and club claims. It holds a reference to the
// save store's current record and writes through the save store. The packs
// of its catalogue register their grants with the product-grant table, so a
// pack the store delivers with no request waiting is granted too.
#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "frame/kits/IUIExtension.h"
#include "services/INetworkManager.h"
#include "services/PurchaseGrants.h"
#include "store/GiftBagInfo.h"
#include "store/ILuckyManager.h"
#include "store/LuckyInfo.h"
#include "store/PackRewardGrant.h"

namespace Engine {
class WallClock;
}
namespace TovFramework {
class EventPool;
}

namespace Mossvale {

class CountDown;
class CountManager;
class GameManager;
class ShopManager;

class LuckyManager : public Engine::Component, public ILuckyManager {
public:
    static constexpr std::int32_t GiftHours = 48;
    // A pack with this little left at start-up is not resumed.
    static constexpr std::int64_t ResumeMarginMs = 60'000;
    // More open areas than this start the novice pack and the pack chain.
    static constexpr std::int32_t OfferAreas = 5;
    static constexpr std::int64_t TwoGiftGapMs = 86'400'000;
    static constexpr std::int32_t TwoGiftDays = 3;
    static constexpr std::int32_t TwoGiftSteps = 10;

    // The timed packs; entry n - 1 is pack n. 1 is the novice pack, 2 to 7
    // the animal packs, 8 the one-time energy pack of the shop's energy tab.
    static const std::array<GiftBagInfo, 8> Gifts;
    // The add-level pack and the week pass; AddLevelGift and WeekGift hand
    // them to the forms that open with them.
    static const GiftBagInfo AddLevelGiftInfo;
    static const GiftBagInfo WeekGiftInfo;

    // What the offers stand on. The clock, event pool and countdowns are
    // needed; the others are taken from the registry when left empty.
    struct Links {
        const Engine::WallClock* clock = nullptr;
        TovFramework::EventPool* events = nullptr;
        CountManager* countManager = nullptr;
        GameManager* wallet = nullptr;
        ShopManager* bundles = nullptr;
        INetworkManager* network = nullptr;
        IUIExtension* ui = nullptr;
        PurchaseGrants* grants = nullptr;
    };
    void SetLinks(Links value) { links = value; }

    // Start-up, after the save store, the countdowns and the wallet.
    void Init();

    // ---- Timed pack ----
    // Starts pack `id` (1 to 8) for 48 hours, replacing a running one; with
    // `open` its window opens and the screens hear of it.
    void ShowGift(int id, bool open) override;
    // A key task of key `keyId` was completed: its animal's pack may start.
    void ShowAnimalGift(int keyId) override;
    // The running pack was bought.
    void BuyGift(int id);
    void CreateGiftCount(int seconds);
    void GiftDoneAction();
    // The pack on offer now, 0 for none.
    int GiftId() const override { return giftId; }
    // The running pack countdown, or none. Buttons and forms add their
    // per-second callback to it by owner and remove it when they go.
    CountDown* GiftCountDown() const;

    // ---- One-time packs and passes ----
    void BuyEnergyGift();
    bool BoughtEnergyGift() const { return Info().GiftEnergy == 1; }
    void BuyFreeAds();
    bool BoughtRemoveAd() const { return Info().FreeAds == 1; }
    void BuyOneDayAds();
    bool IsFreeAds() const { return Info().FreeAds == 1 || Info().OneDayAds == 1; }
    // There is no advert-free offer to show: false, and the callback is never called.
    bool ShowRemoveAd(const std::function<void(bool)>& callback) { (void)callback; return false; }
    void AddWorkAds();
    void AdsCount(int seconds);

    std::any AddLevelGift() const override { return AddLevelGiftInfo; }
    std::any WeekGift() const override { return WeekGiftInfo; }

    // ---- Add-level pack ----
    bool ShowLevelGift() const override;
    bool ShowAddLevelGift() override;
    void BuyAddLevelGift();

    // ---- Growth gift ----
    bool BoughtLevelGift() const { return Info().LevelGift == 1; }
    void BuyLevelGift();
    void GetLevelGift(int index);
    bool IsGotLevelGift(int index) const;
    bool HasLevelGift() const override;

    // ---- Pack chain ----
    void InitTwoGift();
    bool CanShowTwoGift() const override { return Info().TwoGiftNum >= 0 && Info().TwoGiftNum < TwoGiftSteps; }
    bool HasFreeTwoGift() const override { return Info().TwoGiftNum == 0 || Info().TwoGiftNum == 1; }
    int CurTwoGiftIndex() const { return Info().TwoGiftNum; }
    std::int64_t TwoGiftTime() const { return Info().TwoGiftTime; }
    void GetTwoGift();

    // ---- Invite and club rewards ----
    void GetInviteReward(int index);
    bool GetClubGot(int index) const;
    void SetClubGot(int index);

    // Whether `day` days have passed since the first start-up (always true above level 20).
    bool DayLater(int day) const;

    // Grants catalogue pack `info` as its store purchase does: the buy
    // recorded, then both rewards, in one write. Bought now, currencies fly
    // in and pieces go to the open bundle; restored at the island, they are
    // added without a flight and the pieces wait on the island in a bundle.
    void GrantGift(const GiftBagInfo& info, GrantWay way, const PackRewardGrant::From& from);
    void GrantGift(const GiftBagInfo& info, GrantWay way) { GrantGift(info, way, PackRewardGrant::From{}); }

private:
    LuckyInfo& Info() const;
    std::int64_t Now() const;
    int PlayerLevel() const;
    template <class T, class... Values>
    void Fire(Values... values);
    void RegisterGrants();
    // A reward through the wallet and bundles of this manager's links.
    PackRewardGrant Rewards(int goldSource, int otherSource) const;
    void RefreshAddLevelBtn();
    GameManager* Wallet() const;
    ShopManager* Bundles() const;
    INetworkManager& Network();
    IUIExtension& UI();

    Links links;
    INetworkManager baseNetwork;
    IUIExtension baseUi;
    LuckyInfo* luckyInfo = nullptr;
    int giftId = 0;
    std::int32_t giftCountId = 0;  // 0: none running
    bool grantsRegistered = false;
};

}  // namespace Mossvale
