/*
 * Passes each request to the service with a wrapped answer that goes through the shared hand-over,
 * which Update empties every frame.
 */
#include "tov/platform/AppleSignInComponent.h"

#include <utility>

namespace TovFramework {

AppleSignInComponent::AppleSignInComponent(std::shared_ptr<IAppleSignInService> service_)
    : service(std::move(service_)) {}

// Pending service answers still share the hand-over, so it outlives the component and must be
// closed here.
AppleSignInComponent::~AppleSignInComponent() { handOver->Close(); }

void AppleSignInComponent::Update() { handOver->Take(); }

// The answers hold the hand-over, not the component: one that comes after
// the component has gone finds it closed.
void AppleSignInComponent::Login(IAppleSignInService::LoginAnswer answer) {
    // Without a service the answer is never called.
    if (!service) return;
    service->Login([handOver = handOver, answer](const std::string& error, const AppleUser& user) {
        // Error and user are copied, since the references may end before the main loop runs this.
        handOver->Deliver([answer, error, user] {
            if (answer) answer(error, user);
        });
    });
}

void AppleSignInComponent::GetCredentialState(const std::string& userId,
                                              IAppleSignInService::CredentialAnswer answer) {
    if (!service) return;
    service->GetCredentialState(userId, [handOver = handOver, answer](AppleCredentialState state) {
        handOver->Deliver([answer, state] {
            if (answer) answer(state);
        });
    });
}

}  // namespace TovFramework
