// The platform gateway as start-up and the splash use it, with the desktop's
// helper: no real-name check has been passed, every dialog answers success at
// once, the channel is "guest", and the pause hooks and policy pages do
// nothing.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace TovFramework {

class SDKComponent : public Engine::Component {
public:
    static constexpr const char* RealNamePlaceholder = "desktop";

    // Starts the platform helper; the desktop helper has nothing to start.
    void Init() { inited = true; }
    bool Inited() const { return inited; }
    bool CanEnterGame() const { return canEnterGame; }
    std::string GetChannelType() const { return "guest"; }
    void GetRealName(const std::function<void(bool can)>& callback) const { callback(false); }
    void ShowRealName(const std::function<void(const std::string&, const std::string&)>& success,
                      const std::function<void()>& /*failure*/) const {
        success(RealNamePlaceholder, RealNamePlaceholder);
    }
    // 1 user agreement, 2 privacy policy, 3 children's privacy, 4 age rating.
    void ShowPrivacy(int /*page*/) const {}
    void GamePause() const {}
    void GameResume() const {}

private:
    bool inited = false;
    bool canEnterGame = true;
};

}  // namespace TovFramework
