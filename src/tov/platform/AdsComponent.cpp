/*
 * Takes the advert settings from the scene record or the setters and passes the advert calls
 * straight to Game::SDK. That pointer is tested on every call, so a call made while there is no
 * gateway is harmless: it reads as not ready or does nothing. The settings are only stored and
 * handed back here.
 */
#include "tov/platform/AdsComponent.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "tov/core/Game.h"
#include "tov/platform/SDKComponent.h"

namespace TovFramework {

void AdsComponent::Configure(const nlohmann::json& fields) {
    using namespace Engine::JsonFields;
    rewardedUnit1 = ReadString(fields, "rewardedUnit1", rewardedUnit1);
    rewardedUnit2 = ReadString(fields, "rewardedUnit2", rewardedUnit2);
    const auto ids = fields.find("testDeviceIds");
    // A record without the key leaves the present list alone, so ids set earlier stay.
    if (ids == fields.end()) return;
    std::vector<std::string> read;
    if (ids->is_array()) {
        for (const auto& id : *ids) {
            if (!id.is_string()) {
                // One entry that is not a text rejects the whole list: ["a", 5] leaves 0 read
                // against a size of 2, and the test below fails. An empty list passes at 0 against
                // 0 and clears the devices.
                read.clear();
                break;
            }
            read.push_back(id.get<std::string>());
        }
    }
    if (!ids->is_array() || read.size() != ids->size()) {
        Engine::Log::Warning("AdsComponent: \"testDeviceIds\" is not a list of texts; no test devices are set.");
        return;
    }
    testDeviceIds = std::move(read);
}

bool AdsComponent::IsReady(const std::string& name, AdsType adsType) const {
    return Game::SDK && Game::SDK->AdsReady(name, adsType);
}

void AdsComponent::ShowAds(const std::string& name, AdsType adsType, AdsCallback callback, int index) {
    if (Game::SDK) Game::SDK->ShowAds(name, adsType, std::move(callback), index);
}

void AdsComponent::LoadAds(const std::string& name, AdsType adsType) const {
    if (Game::SDK) Game::SDK->LoadAds(name, adsType);
}

void AdsComponent::HideBanner(const std::string& ads) const {
    if (Game::SDK) Game::SDK->HideBanner(ads);
}

const std::string& AdsComponent::RewardedUnit(int unit) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    if (unit == 1) return rewardedUnit1;
    if (unit == 2) return rewardedUnit2;
    return none;
}

void AdsComponent::SetRewardedUnits(std::string unit1, std::string unit2) {
    rewardedUnit1 = std::move(unit1);
    rewardedUnit2 = std::move(unit2);
}

}  // namespace TovFramework
