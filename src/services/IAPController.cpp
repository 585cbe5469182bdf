/*
 * Runs the purchase cycle between the platform store and the game's grants. Init hands the
 * catalogue to the store, and OnInitialized opens the gate that BuyProductID and the two getters
 * check. ProcessPurchase then sorts each delivery three ways: a transaction already noted is just
 * confirmed, one with a request on record goes to Deliver, and the rest go to HoldEarlierPurchase.
 * On both granting paths the order is note, grant, flush, confirm, so a run that ends midway
 * leaves the purchase unconfirmed with the store.
 */
#include "services/IAPController.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "services/EventSDKController.h"
#include "services/PurchaseGrants.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

using TovFramework::ProductType;

IAPController::IAPController(TovFramework::IStoreService& service_) : service(service_) {}

IAPController::~IAPController() = default;

// ---- Start-up ----

void IAPController::Init() {
    if (started || IsInitialized()) return;
    started = true;
    std::vector<TovFramework::ProductDefinition> catalogue;
    catalogue.reserve(ProductIds.size());
    // The kind follows from the position: i = 6 and i = 7 register as subscriptions, the other
    // indexes as consumables. Reordering ProductIds without moving WeeklyVip and MonthlyVip would
    // register products under the wrong kind.
    for (std::size_t i = 0; i < ProductIds.size(); ++i) catalogue.push_back({std::string(ProductIds[i]), KindOf(i)});
    service.Initialize(catalogue, *this);
}

void IAPController::OnInitialized() {
    // From here IsInitialized is true. The introductory prices must be loaded before the loop,
    // since AddSubInfo looks them up, and the wallet is told last, so that GetSubInfo can already
    // answer it.
    m_StoreController = &service;
    introductory_info_dict = service.IntroductoryPriceDictionary();
    for (const StoreProduct& product : service.Products()) AddSubInfo(product);
    if (auto* wallet = Mossvale::GameManager) wallet->IAPInitDone(true);
}

// There is no second attempt in this run.
void IAPController::OnInitializeFailed(TovFramework::InitializationFailureReason, const std::string& message) {
    Engine::Log::Warning("The store did not start (" + message +
                         "); prices stay unavailable and purchases unanswered for this run.");
    if (auto* wallet = Mossvale::GameManager) wallet->IAPInitDone(false);
}

void IAPController::OnPurchaseDeferred(const StoreProduct& product) {
    Engine::Log::Info("Purchase deferred: " + product.id);
}

// A subscription with a receipt: its state, kept under the receipt's product id.
void IAPController::AddSubInfo(const StoreProduct& product) {
    if (!product.HasReceipt() || product.type != ProductType::Subscription) return;
    const auto intro = introductory_info_dict.find(product.storeSpecificId);
    // A subscription with no introductory price entry is still read, with an empty string in its
    // place.
    const auto info =
        service.GetSubscriptionInfo(product, intro == introductory_info_dict.end() ? std::string() : intro->second);
    if (!info) {
        Engine::Log::Warning("The receipt of subscription '" + product.id +
                             "' could not be read; its subscription state stays as it was.");
        return;
    }
    subsInfo[info->productId] = *info;
    if (auto* analytics = Mossvale::EventSDKController) analytics->AppFlyerSub(product, *info);
}

// ---- Purchases ----

void IAPController::BuyProductID(const std::string& productId, TovFramework::PurchaseCallback callback) {
    // A refused request returns before the map is touched, so the callback of the running purchase
    // stays in place.
    if (m_PurchaseInProgress || !IsInitialized()) {
        Engine::Log::Info("Purchase of '" + productId + "' not started: " +
                          (m_PurchaseInProgress ? "another purchase is running." : "the store has not started."));
        return;
    }
    // Stored before the purchase starts, so that a delivery made during InitiatePurchase already
    // finds it. A second request for the same product overwrites the first callback.
    products[productId] = std::move(callback);
    const auto product = service.WithID(productId);
    if (!product || !product->availableToPurchase) {
        Engine::Log::Info("The store does not sell '" + productId + "'; the request stays unanswered.");
        return;
    }
    // Set before the call: if the store answered inside InitiatePurchase, setting it afterwards
    // would undo the reset and block later purchases.
    m_PurchaseInProgress = true;
    service.InitiatePurchase(productId);
}

void IAPController::ProcessPurchase(const StoreProduct& product) {
    // Cleared before the callback runs, so that the callback can start another purchase.
    m_PurchaseInProgress = false;
    auto* grants = Mossvale::PurchaseGrants;
    if (grants && grants->WasGranted(product.transactionID)) {
        Engine::Log::Info("Store purchase '" + product.id + "' was granted before; confirmed without a new grant.");
        service.ConfirmPendingPurchase(product);
        return;
    }
    const auto request = products.find(product.id);
    if (request == products.end()) {
        HoldEarlierPurchase(product);
        return;
    }
    // The callback may ask for the same product again, which replaces it.
    const TovFramework::PurchaseCallback callback = request->second;
    Deliver(product, callback);
}

// The subscription state is stored before the callback, so a subscription
// form finds the product subscribed inside it. The transaction is noted
// first and reaches the disk with the grant's own write, or with the write
// after it.
void IAPController::Deliver(const StoreProduct& product, const TovFramework::PurchaseCallback& callback) {
    if (auto* grants = Mossvale::PurchaseGrants) grants->NoteGranted(product.transactionID);
    AddSubInfo(product);
    if (auto* analytics = Mossvale::EventSDKController) analytics->AppFlyerPurchase(product);
    if (callback) callback(product.id, true);
    // The grant must be on disk before the store is told. If the run ends between these two lines,
    // the store still holds the purchase, and its next delivery stops at the WasGranted check in
    // ProcessPurchase.
    UserInfo::Flush();
    service.ConfirmPendingPurchase(product);
}

// A delivery no request of this run waits for: paid in an earlier run that
// ended before the grant, or restored by the store. A subscription's receipt
// already set the subscriber state when the store started.
void IAPController::HoldEarlierPurchase(const StoreProduct& product) {
    if (product.type == ProductType::Subscription) {
        service.ConfirmPendingPurchase(product);
        return;
    }
    auto* grants = Mossvale::PurchaseGrants;
    if (!grants) {
        Engine::Log::Warning("Store purchase '" + product.id +
                             "' from an earlier run cannot be granted in this build; left unconfirmed.");
        return;
    }
    // This may run long after the delivery, so the product is captured by value, and `alive` is
    // tested before `this` is used.
    grants->AtIsland([alive = std::weak_ptr<bool>(alive), this, product] {
        if (alive.lock()) GrantEarlierPurchase(product);
    });
}

void IAPController::GrantEarlierPurchase(const StoreProduct& product) {
    auto* grants = Mossvale::PurchaseGrants;
    if (!grants) return;
    // Checked again because time has passed since the delivery. If one transaction was queued
    // twice, the first run grants it and the second finds it noted and just confirms.
    if (grants->WasGranted(product.transactionID)) {
        service.ConfirmPendingPurchase(product);
        return;
    }
    if (!grants->Has(product.id)) {
        Engine::Log::Warning("Store purchase '" + product.id +
                             "' from an earlier run has no grant registered; left unconfirmed, so the store "
                             "delivers it again at the next start.");
        return;
    }
    // Noted only after the Has check: a transaction noted without a grant would be confirmed at
    // its next delivery and the player would get nothing.
    grants->NoteGranted(product.transactionID);
    grants->GrantProduct(product.id, GrantWay::Restored);
    UserInfo::Flush();
    Engine::Log::Info("Store purchase '" + product.id + "' from an earlier run granted.");
    service.ConfirmPendingPurchase(product);
}

void IAPController::OnPurchaseFailed(const StoreProduct& product, TovFramework::PurchaseFailureReason reason) {
    m_PurchaseInProgress = false;
    if (const auto request = products.find(product.id); request != products.end() && request->second) {
        // Copied because the callback may request the same product again, which would replace the
        // stored function while it is running.
        const TovFramework::PurchaseCallback callback = request->second;
        callback(product.id, false);
    }
    Engine::Log::Info("Purchase of '" + product.id + "' failed (" + TovFramework::ToString(reason) +
                      "): " + service.LastPurchaseFailureDescription());
}

// ---- Catalogue ----

std::optional<StoreProduct> IAPController::GetProduct(const std::string& id) const {
    if (!IsInitialized()) return std::nullopt;
    return m_StoreController->WithID(id);
}

std::optional<SubscriptionInfo> IAPController::GetSubInfo(const std::string& id) const {
    if (!IsInitialized()) return std::nullopt;
    const auto found = subsInfo.find(id);
    // Covers an unknown id as well as a subscription whose receipt was missing or has not been
    // readable in this run.
    if (found == subsInfo.end()) return std::nullopt;
    return found->second;
}

}  // namespace Mossvale
