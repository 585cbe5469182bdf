// The Apple sign-in component the iOS helper adds to its own object: it
// asks the platform's Apple sign-in service and hands each answer to the
// main loop, where it runs at the component's next frame (at once when the
// service answers on the main thread). Answers that arrive after the
// component has gone are dropped.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "tov/platform/AppleSignInService.h"
#include "tov/platform/MainLoopHandOver.h"

namespace TovFramework {

class AppleSignInComponent final : public Engine::Component {
public:
    explicit AppleSignInComponent(std::shared_ptr<IAppleSignInService> service);
    ~AppleSignInComponent() override;

    void Login(IAppleSignInService::LoginAnswer answer);
    void GetCredentialState(const std::string& userId, IAppleSignInService::CredentialAnswer answer);

protected:
    void Update() override;

private:
    std::shared_ptr<IAppleSignInService> service;
    std::shared_ptr<MainLoopHandOver> handOver = std::make_shared<MainLoopHandOver>();
};

}  // namespace TovFramework
