// A build's platform helper behind the gateway: what the real-name check and
// its dialog answer. This base is the desktop's: no check has been passed
// and the dialog answers success at once. A helper may answer later, on the
// main thread, or never.
#pragma once
#include <functional>
#include <string>

namespace TovFramework {

class SDKHelperBase {
public:
    static constexpr const char* RealNamePlaceholder = "desktop";

    virtual ~SDKHelperBase() = default;
    virtual void GetRealName(const std::function<void(bool can)>& callback) { callback(false); }
    virtual void ShowRealName(const std::function<void(const std::string&, const std::string&)>& success,
                              const std::function<void()>& /*failure*/) {
        success(RealNamePlaceholder, RealNamePlaceholder);
    }
};

}  // namespace TovFramework
