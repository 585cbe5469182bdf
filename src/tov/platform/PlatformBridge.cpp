/*
 * Each reader asks the variant for its own alternative and never converts: an integer 1 read with
 * AsBool gives false, as an empty result does.
 */
#include "tov/platform/PlatformBridge.h"

namespace TovFramework {

bool BridgeResult::AsBool() const {
    const auto* flag = std::get_if<bool>(&value);
    return flag && *flag;
}

std::string BridgeResult::AsString() const {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

BridgeObject BridgeResult::AsObject() const {
    const auto* object = std::get_if<BridgeObject>(&value);
    return object ? *object : BridgeObject{};
}

}  // namespace TovFramework
