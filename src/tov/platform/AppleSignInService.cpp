/*
 * Both calls write their note and then answer before they return, so a caller must be ready for
 * its answer inside the call.
 */
#include "tov/platform/AppleSignInService.h"

namespace TovFramework {

void AbsentAppleSignInService::Login(LoginAnswer answer) {
    log.Note("Login");
    if (answer) answer(Unavailable, {});
}

void AbsentAppleSignInService::GetCredentialState(const std::string&, CredentialAnswer answer) {
    log.Note("GetCredentialState");
    if (answer) answer(AppleCredentialState::NotFound);
}

}  // namespace TovFramework
