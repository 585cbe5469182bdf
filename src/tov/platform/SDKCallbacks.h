// The answers a platform helper hands back: an advert's (unit, rewarded), a
// purchase's (product id, success), the real-name check and dialog. The event
// log's arguments are a JSON array: the event name, then name and value pairs.
#pragma once
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace TovFramework {

using AdsCallback = std::function<void(const std::string& ads, bool rewarded)>;
using PurchaseCallback = std::function<void(const std::string& productId, bool success)>;
using RealNameSuccess = std::function<void(const std::string& mid, const std::string& uid)>;
using RealNameFailure = std::function<void()>;
using RealNameAnswer = std::function<void(bool passed)>;
using EventLogArgs = nlohmann::json;

}  // namespace TovFramework
