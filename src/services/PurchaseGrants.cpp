/*
 * Maps product ids to grant functions, holds actions back until the main island is first entered,
 * and keeps the ids of granted transactions as a JSON list in the settings store. Grants and
 * waiting actions live in memory and must be registered again in each run. GrantProduct does not
 * consult the list: its caller asks WasGranted and calls NoteGranted first.
 */
#include "services/PurchaseGrants.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tov/core/Game.h"
#include "tov/platform/SettingComponent.h"

namespace Mossvale {

void PurchaseGrants::Register(const std::string& productId, Grant grant) { grants[productId] = std::move(grant); }

bool PurchaseGrants::Has(const std::string& productId) const {
    const auto found = grants.find(productId);
    // An empty function counts as not registered, in agreement with GrantProduct.
    return found != grants.end() && found->second;
}

bool PurchaseGrants::GrantProduct(const std::string& productId, GrantWay way) const {
    const auto found = grants.find(productId);
    if (found == grants.end() || !found->second) return false;
    // The grant may register others: it runs from a copy.
    const Grant grant = found->second;
    grant(way);
    return true;
}

// A damaged list is read as empty: a redelivered purchase may then be
// granted again, but nothing the player owns is lost.
std::vector<std::string> PurchaseGrants::ReadGranted() {
    const auto* setting = TovFramework::Game::Setting;
    if (!setting || !setting->HasSetting(GrantedKey)) return {};
    const std::string text = setting->GetString(GrantedKey);
    // With exceptions turned off, malformed text yields a discarded value, which fails the array
    // test below.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> ids;
    if (parsed.is_array()) {
        for (const auto& id : parsed) {
            if (id.is_string()) ids.push_back(id.get<std::string>());
        }
    }
    // One entry that is no string rejects the whole list: ["a", 5] gives 1 id against 2 entries.
    if (!parsed.is_array() || ids.size() != parsed.size()) {
        Engine::Log::Warning(std::string("Settings key '") + GrantedKey +
                             "' is not a list of transaction ids; read as no granted purchases.");
        return {};
    }
    return ids;
}

bool PurchaseGrants::WasGranted(const std::string& transactionId) const {
    if (transactionId.empty()) return false;
    const auto ids = ReadGranted();
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

void PurchaseGrants::NoteGranted(const std::string& transactionId) {
    auto* setting = TovFramework::Game::Setting;
    if (transactionId.empty() || !setting) return;
    auto ids = ReadGranted();
    if (std::find(ids.begin(), ids.end(), transactionId) != ids.end()) return;
    ids.push_back(transactionId);
    // The oldest ids lie in front: at 101 ids the first is erased, and WasGranted no longer knows
    // it.
    if (ids.size() > KeptTransactions) ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(KeptTransactions));
    setting->SetString(GrantedKey, nlohmann::json(ids).dump());
}

void PurchaseGrants::AtIsland(std::function<void()> action) {
    // Calling an empty function later would throw, so it is dropped here.
    if (!action) return;
    if (onIsland) {
        action();
        return;
    }
    waiting.push_back(std::move(action));
}

void PurchaseGrants::IslandEntered() {
    if (onIsland) return;
    onIsland = true;
    // The list is moved out before it runs, so an action that calls AtIsland cannot change the
    // vector being walked. As `onIsland` is already true, that inner action runs at once.
    auto due = std::move(waiting);
    waiting.clear();
    for (auto& action : due) action();
}

}  // namespace Mossvale
