// The tests' platform store, scripted by the test: it starts, fails to start
// or waits; it holds products with prices and receipts; it answers a
// purchase with a delivery, a failure, a cancel, a deferred notice or
// nothing; and it keeps paid purchases pending until they are confirmed,
// delivering them again at each start. Kept by the test across a restart
// (hand the same store to the next run's helper), as a real store account
// outlives the game. It answers on the calling (main) thread.
#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tov/platform/StoreService.h"

class TestStoreService final : public TovFramework::IStoreService {
public:
    enum class Start { Succeed, Fail, Wait };
    enum class Answer { Deliver, Fail, Cancel, Defer, Nothing };

    // The script.
    Start start = Start::Succeed;
    Answer answer = Answer::Nothing;  // a purchase waits for the test's Respond
    std::vector<TovFramework::StoreProduct> products;
    std::int64_t purchaseDateMs = 1767225600000;
    bool loseConfirmations = false;  // confirmations never reach the store

    // What the game did.
    std::vector<TovFramework::ProductDefinition> registered;
    int initializations = 0;
    std::vector<std::string> initiated;
    std::vector<std::string> confirmed;  // transaction ids
    // Paid and not yet confirmed: delivered again at the next start.
    std::vector<TovFramework::StoreProduct> pending;

    // A product on sale; a subscription's receipt says it is subscribed.
    static TovFramework::StoreProduct Product(const std::string& id, const std::string& price, double amount,
                                              TovFramework::ProductType type = TovFramework::ProductType::Consumable) {
        TovFramework::StoreProduct product;
        product.id = id;
        product.storeSpecificId = id;
        product.type = type;
        product.availableToPurchase = true;
        product.localizedPriceString = price;
        product.localizedPrice = amount;
        product.isoCurrencyCode = "USD";
        return product;
    }
    TovFramework::StoreProduct* Find(const std::string& id) {
        auto found = std::find_if(products.begin(), products.end(), [&](const auto& p) { return p.id == id; });
        return found == products.end() ? nullptr : &*found;
    }
    // The product paid as if in an earlier run that ended before its grant.
    void PaidEarlier(const std::string& id) { pending.push_back(Paid(id)); }
    // A receipt for a subscription bought earlier and still running.
    void Subscribed(const std::string& id) {
        if (auto* product = Find(id)) *product = Paid(id);
    }

    void Initialize(const std::vector<TovFramework::ProductDefinition>& catalogue,
                    TovFramework::IStoreListener& listener_) override {
        ++initializations;
        registered = catalogue;
        listener = &listener_;
        started = false;
        if (start == Start::Succeed) FinishStart(true);
        if (start == Start::Fail) FinishStart(false);
    }
    // Answers a start that waits.
    void FinishStart(bool ok) {
        if (!ok) {
            listener->OnInitializeFailed(TovFramework::InitializationFailureReason::PurchasingUnavailable,
                                         "the test's store refused to start");
            return;
        }
        started = true;
        listener->OnInitialized();
        const auto due = pending;
        for (const auto& product : due) listener->ProcessPurchase(product);
    }

    std::vector<TovFramework::StoreProduct> Products() const override {
        return started ? products : std::vector<TovFramework::StoreProduct>{};
    }
    std::optional<TovFramework::StoreProduct> WithID(const std::string& id) const override {
        if (!started) return std::nullopt;
        for (const auto& product : products) {
            if (product.id == id) return product;
        }
        return std::nullopt;
    }
    void InitiatePurchase(const std::string& productId) override {
        initiated.push_back(productId);
        running = productId;
        if (answer != Answer::Nothing) Respond(answer);
    }
    // Answers the purchase that runs.
    void Respond(Answer how) {
        if (running.empty() || how == Answer::Nothing) return;
        const std::string id = running;
        switch (how) {
            case Answer::Deliver: {
                running.clear();
                const auto paid = Paid(id);
                if (auto* product = Find(id)) *product = paid;
                pending.push_back(paid);
                listener->ProcessPurchase(paid);
                return;
            }
            case Answer::Fail:
            case Answer::Cancel:
                running.clear();
                lastFailure = how == Answer::Cancel ? "cancelled by the player" : "payment declined";
                listener->OnPurchaseFailed(RecordOf(id),
                                           how == Answer::Cancel ? TovFramework::PurchaseFailureReason::UserCancelled
                                                                 : TovFramework::PurchaseFailureReason::PaymentDeclined);
                return;
            case Answer::Defer:
                listener->OnPurchaseDeferred(RecordOf(id));
                return;
            case Answer::Nothing: return;
        }
    }
    void ConfirmPendingPurchase(const TovFramework::StoreProduct& product) override {
        confirmed.push_back(product.transactionID);
        if (loseConfirmations) return;
        std::erase_if(pending, [&](const auto& p) { return p.transactionID == product.transactionID; });
    }
    std::map<std::string, std::string> IntroductoryPriceDictionary() const override { return {}; }
    std::optional<TovFramework::SubscriptionInfo> GetSubscriptionInfo(const TovFramework::StoreProduct& product,
                                                                      const std::string&) const override {
        const auto receipt = nlohmann::json::parse(product.receipt, nullptr, false);
        if (!receipt.is_object()) return std::nullopt;
        TovFramework::SubscriptionInfo info;
        info.productId = receipt.value("productId", "");
        info.isSubscribed = receipt.value("subscribed", false);
        info.purchaseDateMs = receipt.value("purchaseDate", std::int64_t{0});
        return info;
    }
    std::string LastPurchaseFailureDescription() const override { return lastFailure; }

private:
    TovFramework::StoreProduct RecordOf(const std::string& id) {
        if (auto* product = Find(id)) return *product;
        TovFramework::StoreProduct unknown;
        unknown.id = id;
        return unknown;
    }
    TovFramework::StoreProduct Paid(const std::string& id) {
        TovFramework::StoreProduct paid = RecordOf(id);
        paid.transactionID = "T" + std::to_string(++transactions);
        paid.receipt = nlohmann::json{{"productId", id},
                                      {"subscribed", paid.type == TovFramework::ProductType::Subscription},
                                      {"purchaseDate", purchaseDateMs}}
                           .dump();
        return paid;
    }

    TovFramework::IStoreListener* listener = nullptr;
    bool started = false;
    std::string running;
    std::string lastFailure;
    int transactions = 0;
};
