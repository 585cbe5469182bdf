// What the save server's three requests look like on the wire, and how its
// answers are read: the requests "login", "get" and "save" with their
// headers and bodies, whether an answer failed and with what text, the
// account a login answers with, and whether a body is a save the game can
// take. Nothing here sends, stores or logs anything.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/HttpRequest.h"

namespace Mossvale {

class SaveServerProtocol {
public:
    static constexpr const char* UserAgent = "Quillbrook";
    static constexpr const char* LoginDataError = "login data is error";

    // "login": the sign-in token, form-encoded, as plain text.
    static Engine::HttpRequest Login(const std::string& url, std::string_view signInToken);
    // "get": the server's copy of the save for the token.
    static Engine::HttpRequest Get(const std::string& url, const std::string& token);
    // "save": the settings file's bytes with the progress score, with no content type.
    static Engine::HttpRequest Save(const std::string& url, const std::string& token, std::int32_t score,
                                    std::string bytes);

    // Every byte outside printable ASCII and each of @&;:<>=?"'/\!#%+$,{}|^[]`
    // as "%" and two lower-case hex digits, a space as "%20", the rest unchanged.
    static std::string EncodeFormBody(std::string_view text);

    // The "errorno" header: success when absent, empty or exactly "0".
    static bool IsSuc(const std::optional<std::string>& errorno);
    // Why an answer failed: the client's text for a transport or certificate
    // failure, "HTTP " and the status from 400 up, else a failing "errorno"'s
    // value. Empty when it succeeded (1xx to 3xx count as answers).
    static std::string Failure(const Engine::HttpResponse& response);

    struct LoginReply {
        std::string failure;  // empty when the answer carries an account
        std::string userId;
        std::string token;
        std::int32_t exp = 0;  // the server save's progress score; 0 when it holds none
    };
    // The account of a login answer: "u-id", "u-token" and "u-exp" (decimal,
    // 0 when absent). A failed answer, a missing id or token or a "u-exp"
    // that is no 32-bit decimal number fails.
    static LoginReply ReadLogin(const Engine::HttpResponse& response);
    // A decimal 32-bit whole number with an optional minus sign.
    static std::optional<std::int32_t> ParseExp(std::string_view text);

    // Empty when the bytes are a settings file (the magic, version 0, every
    // count within the bytes) whose player record reads; else the reason.
    static std::string CheckSave(std::string_view bytes);

    // Level x 10,000,000 + experience, as a 32-bit number.
    static std::int32_t ProgressScore(std::int32_t level, std::int32_t exp);

    // The text up to the first of the secrets it holds, so a failure text
    // that echoes a token or an id never reaches a log or a report.
    static std::string CutSecrets(const std::string& text, const std::vector<std::string>& secrets);
};

}  // namespace Mossvale
