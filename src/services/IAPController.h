// The store build's purchases over the platform store: starts the store once
// with the catalogue, starts a purchase a form asks for and keeps the form's
// callback, answers it when the store delivers or fails, confirms what was
// delivered, keeps the subscription state from the receipts and reports
// revenue. It grants nothing itself for a purchase a form asked for: the
// form's callback does. A purchase paid in an earlier run that ended before
// its grant is granted through PurchaseGrants at the first entry to the
// island, and confirmed only then.
//
// A request gets no answer while another purchase runs, before the store
// has started, or for a product the store does not sell.
#pragma once
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/IIAPController.h"
#include "tov/platform/SDKControllers.h"
#include "tov/platform/StoreService.h"

namespace Mossvale {

class IAPController final : public TovFramework::IStoreController,
                            public IIAPController,
                            private TovFramework::IStoreListener {
public:
    // The catalogue, in its fixed order: 0-5 the diamonds, 6 and 7 the
    // weekly and monthly subscriptions, then the packs.
    static constexpr std::array<std::string_view, 27> ProductIds = {
        "quill.60.diamonds",     "quill.120.diamonds",        "quill.350.diamonds",  "quill.750.diamonds",
        "quill.1600.diamonds",   "quill.4500.diamonds",       "quill_weekly_vip",    "quill_monthly_vip",
        "quill_novice_gift",     "quill_squirrel_gift",       "quill_ostrich_gift",  "quill_panda_gift",
        "quill_penguin_gift",    "quill_elk_gift",            "quill_dinosaur_gift", "quill_new_island_pack",
        "quill_coin_pack",       "quill_candy_pack",          "quill_gingerbread_man_pack",
        "quill_decoration_pack", "quill_energy_gift",         "quill_one_work",      "quill_add_level",
        "quill_level_gift",      "quill_explore_gift",        "quill_lucky_one",     "quill_lucky_two",
    };
    static constexpr std::size_t WeeklyVip = 6;
    static constexpr std::size_t MonthlyVip = 7;
    // How the catalogue entry at `index` is registered with the store.
    static constexpr TovFramework::ProductType KindOf(std::size_t index) {
        return index == WeeklyVip || index == MonthlyVip ? TovFramework::ProductType::Subscription
                                                         : TovFramework::ProductType::Consumable;
    }

    explicit IAPController(TovFramework::IStoreService& service);
    ~IAPController() override;
    IAPController(const IAPController&) = delete;
    IAPController& operator=(const IAPController&) = delete;

    // Starts the store, once; the wallet hears the result (IAPInitDone).
    void Init() override;
    void BuyProductID(const std::string& productId, TovFramework::PurchaseCallback callback) override;
    std::optional<StoreProduct> GetProduct(const std::string& id) const override;
    std::optional<SubscriptionInfo> GetSubInfo(const std::string& id) const override;
    bool IsInitialized() const { return m_StoreController != nullptr; }

private:
    void OnInitialized() override;
    void OnInitializeFailed(TovFramework::InitializationFailureReason reason, const std::string& message) override;
    void ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, TovFramework::PurchaseFailureReason reason) override;
    void OnPurchaseDeferred(const StoreProduct& product) override;

    void AddSubInfo(const StoreProduct& product);
    void Deliver(const StoreProduct& product, const TovFramework::PurchaseCallback& callback);
    void HoldEarlierPurchase(const StoreProduct& product);
    void GrantEarlierPurchase(const StoreProduct& product);

    TovFramework::IStoreService& service;
    TovFramework::IStoreService* m_StoreController = nullptr;  // set once the store has started
    bool started = false;
    bool m_PurchaseInProgress = false;
    // The callback of the last request for each product; never removed.
    std::map<std::string, TovFramework::PurchaseCallback> products;
    std::map<std::string, SubscriptionInfo> subsInfo;
    std::map<std::string, std::string> introductory_info_dict;
    // Its weak copies, held by deliveries waiting for the island, expire with the controller.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Mossvale
