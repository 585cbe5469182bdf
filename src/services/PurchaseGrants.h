// What each store product gives, by product id: the one place a product's
// grant is written. The form that sells a product registers its grant here
// and grants through it when its purchase succeeds (GrantWay::Bought), and
// the store controller grants through it a purchase paid in an earlier run
// that ended before its grant (GrantWay::Restored): such a delivery waits
// for the first entry to the main island after start-up.
//
// It also remembers, in the settings file, the transactions already
// granted, so a purchase the store delivers again (its confirmation was
// lost) is never granted twice. A transaction is noted before its grant and
// reaches the disk with the grant's own write.
#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Mossvale {

enum class GrantWay {
    // The player bought it now, at a form: rewards fly to the counters and
    // board items go to the form's bundle.
    Bought,
    // Paid in an earlier run and granted at the first entry to the island:
    // currencies without a flight, board items through ShopManager's AddBox.
    Restored,
};

class PurchaseGrants {
public:
    using Grant = std::function<void(GrantWay way)>;

    // The settings key of the granted transactions, and how many are kept.
    static constexpr const char* GrantedKey = "Store.GrantedTransactions";
    static constexpr std::size_t KeptTransactions = 100;

    // A later registration of the same product replaces the earlier one.
    void Register(const std::string& productId, Grant grant);
    bool Has(const std::string& productId) const;
    // False when nothing is registered for the product.
    bool GrantProduct(const std::string& productId, GrantWay way) const;

    // Transactions already granted. An empty id is never noted.
    bool WasGranted(const std::string& transactionId) const;
    // Notes the transaction in the settings store without writing the file.
    void NoteGranted(const std::string& transactionId);

    // Runs `action` now when the player has been on the main island since
    // start-up, else at that first entry.
    void AtIsland(std::function<void()> action);
    // The main procedure's first entry after start-up.
    void IslandEntered();
    bool OnIsland() const { return onIsland; }

private:
    static std::vector<std::string> ReadGranted();

    std::map<std::string, Grant> grants;
    bool onIsland = false;
    std::vector<std::function<void()>> waiting;
};

}  // namespace Mossvale
