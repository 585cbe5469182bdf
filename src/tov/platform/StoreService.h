// The platform store's in-app purchase service, as the game's store
// controller uses it: start with a catalogue, read the product records,
// start a purchase and confirm one, and hear of deliveries, failures and
// deferred purchases. A phone build puts its store behind this; the desktop
// has none (DesktopStoreService) and the tests script one.
//
// The service calls its listener on the main thread only.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace TovFramework {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// A catalogue entry handed to the store when it starts.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;

    bool operator==(const ProductDefinition&) const = default;
};

// The store's record of one product.
struct StoreProduct {
    std::string id;
    std::string storeSpecificId;  // the product's id in the store itself
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    std::string localizedPriceString;
    double localizedPrice = 0;  // in isoCurrencyCode
    std::string isoCurrencyCode;
    std::string transactionID;  // of the product's last purchase
    std::string receipt;        // the store's whole receipt text; empty without one

    bool HasReceipt() const { return !receipt.empty(); }
};

// What a subscription's receipt says.
struct SubscriptionInfo {
    bool isSubscribed = false;
    std::string productId;
    std::int64_t purchaseDateMs = 0;  // local wall-clock milliseconds
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

const char* ToString(PurchaseFailureReason reason);

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    // The store has started: its products can be read.
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    // A purchase is paid. It stays pending in the store, which delivers it
    // again at its next start, until it is confirmed.
    virtual void ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    // The purchase waits for someone's approval; it is delivered or fails later.
    virtual void OnPurchaseDeferred(const StoreProduct& product) = 0;
};

class IStoreService {
public:
    virtual ~IStoreService() = default;

    // Starts the store with the catalogue; the answer goes to `listener`,
    // which must outlive the service's use.
    virtual void Initialize(const std::vector<ProductDefinition>& catalogue, IStoreListener& listener) = 0;
    // The products of the catalogue the store knows; none before it started.
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual std::optional<StoreProduct> WithID(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
    // The introductory-price data by store-specific product id.
    virtual std::map<std::string, std::string> IntroductoryPriceDictionary() const = 0;
    // Reads a subscription's receipt; nothing when the receipt cannot be read.
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const StoreProduct& product,
                                                                const std::string& introductoryJson) const = 0;
    // What the store says of the last failed purchase.
    virtual std::string LastPurchaseFailureDescription() const = 0;
};

}  // namespace TovFramework
