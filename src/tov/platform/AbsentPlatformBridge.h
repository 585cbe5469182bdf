// The desktop's platform bridge: a computer has no native side. Every call
// answers "not available" (the first of each kind writes one log line), no
// class opens and no object is made. Two calls answer as the desktop helper
// does, so that a start-up through them goes on: the publisher's real-name
// check ("getRealName") answers false to its callback, and its real-name
// dialog ("showRealName") succeeds at once.
#pragma once
#include <string>

#include "tov/platform/NotAvailableLog.h"
#include "tov/platform/PlatformBridge.h"

namespace TovFramework {

class AbsentPlatformBridge final : public IPlatformBridge {
public:
    static constexpr const char* RealNameCheck = "getRealName";
    static constexpr const char* RealNameDialog = "showRealName";
    // The ids the absent dialog reports, as the desktop helper's.
    static constexpr const char* RealNamePlaceholder = "desktop";

    BridgeResult OpenClass(const std::string& className) override;
    BridgeResult GetStatic(BridgeObject type, const std::string& field) override;
    BridgeResult CallStatic(BridgeObject type, const std::string& operation, const BridgeArgs& args) override;
    BridgeResult NewObject(const std::string& className, const BridgeArgs& args) override;
    BridgeResult Call(BridgeObject object, const std::string& operation, const BridgeArgs& args) override;
    void Release(BridgeObject) override {}
    void SetMessageTarget(MessageTarget) override {}

private:
    NotAvailableLog log{"Platform bridge"};
};

}  // namespace TovFramework
