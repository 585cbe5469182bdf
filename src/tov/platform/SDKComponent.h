// The platform gateway as start-up and the splash use it. The real-name
// check and dialog go to the build's helper (the desktop's by default: no
// check passed, the dialog answers success at once); the channel is "guest",
// and the pause hooks and policy pages do nothing.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "tov/platform/SDKHelperBase.h"

namespace TovFramework {

class SDKComponent : public Engine::Component {
public:
    static constexpr const char* RealNamePlaceholder = SDKHelperBase::RealNamePlaceholder;

    // Starts the platform helper; the desktop helper has nothing to start.
    void Init() { inited = true; }
    bool Inited() const { return inited; }
    bool CanEnterGame() const { return canEnterGame; }
    std::string GetChannelType() const { return "guest"; }
    // Replaces the build's helper (null: the desktop's again).
    void SetHelper(std::unique_ptr<SDKHelperBase> value) {
        helper = value ? std::move(value) : std::make_unique<SDKHelperBase>();
    }
    void GetRealName(const std::function<void(bool can)>& callback) const { helper->GetRealName(callback); }
    void ShowRealName(const std::function<void(const std::string&, const std::string&)>& success,
                      const std::function<void()>& failure) const {
        helper->ShowRealName(success, failure);
    }
    // 1 user agreement, 2 privacy policy, 3 children's privacy, 4 age rating.
    void ShowPrivacy(int /*page*/) const {}
    // An analytics event with one text label; the desktop helper sends nothing.
    void EventLabel(const std::string& /*name*/, const std::string& /*label*/) const {}
    void GamePause() const {}
    void GameResume() const {}

private:
    std::unique_ptr<SDKHelperBase> helper = std::make_unique<SDKHelperBase>();
    bool inited = false;
    bool canEnterGame = true;
};

}  // namespace TovFramework
