// Sign in with Apple, as the iOS helper uses it: the sign-in dialog, which
// answers an error text or the user's data, and the credential state of a
// stored user id. Answers may come on a thread of the platform's own. The
// desktop has none (AbsentAppleSignInService): a sign-in fails with a text
// and no credential is found.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "tov/platform/NotAvailableLog.h"

namespace TovFramework {

struct AppleUser {
    std::string userId;
    std::string identityToken;  // the account token the save server takes
};

enum class AppleCredentialState { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };

class IAppleSignInService {
public:
    // An empty error means the sign-in worked and `user` holds the account.
    using LoginAnswer = std::function<void(const std::string& error, const AppleUser& user)>;
    using CredentialAnswer = std::function<void(AppleCredentialState state)>;

    virtual ~IAppleSignInService() = default;
    virtual void Login(LoginAnswer answer) = 0;
    virtual void GetCredentialState(const std::string& userId, CredentialAnswer answer) = 0;
};

class AbsentAppleSignInService final : public IAppleSignInService {
public:
    static constexpr const char* Unavailable = "Sign in with Apple is not available on this computer.";

    void Login(LoginAnswer answer) override;
    void GetCredentialState(const std::string& userId, CredentialAnswer answer) override;

private:
    NotAvailableLog log{"Apple sign-in"};
};

}  // namespace TovFramework
