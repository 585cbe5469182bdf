/*
 * Builds request objects for the caller to send and turns replies into plain values, keeping no
 * state between calls. A login reply yields the token that Get and Save then carry in "u-token",
 * and the score Save puts in "u-exp" has the form ReadLogin parses from that header. Failure texts
 * double as flags: an empty string from Failure or CheckSave, or in LoginReply, means success.
 */
#include "services/SaveServerProtocol.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "frame/player/SaveKeys.h"
#include "frame/player/SettingFileCodec.h"
#include "frame/player/UserData.h"
#include "tov/data/RecordJson.h"

namespace Mossvale {
namespace {

constexpr std::string_view formEscaped = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
constexpr char hexDigits[] = "0123456789abcdef";

}  // namespace

Engine::HttpRequest SaveServerProtocol::Login(const std::string& url, std::string_view signInToken) {
    Engine::HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = {{"User-Agent", UserAgent}, {"Content-Type", "text/plain; charset=utf-8"}};
    request.body = EncodeFormBody(signInToken);
    return request;
}

Engine::HttpRequest SaveServerProtocol::Get(const std::string& url, const std::string& token) {
    Engine::HttpRequest request;
    request.url = url;
    request.headers = {{"u-token", token}, {"User-Agent", UserAgent}};
    return request;
}

Engine::HttpRequest SaveServerProtocol::Save(const std::string& url, const std::string& token, std::int32_t score,
                                             std::string bytes) {
    Engine::HttpRequest request;
    request.method = "POST";
    request.url = url;
    // The empty content type keeps the client from calling the file form data.
    request.headers = {{"u-token", token}, {"User-Agent", UserAgent}, {"u-exp", std::to_string(score)},
                       {"Content-Type", ""}};
    request.body = std::move(bytes);
    return request;
}

// Works byte by byte, so a multi-byte UTF-8 character becomes one escape per byte. For example
// "a/b c" becomes "a%2fb%20c".
std::string SaveServerProtocol::EncodeFormBody(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // char may be signed; without the cast a byte from 0x80 up could give a negative index
        // into hexDigits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            out += "%20";
        } else if (byte <= 0x20 || byte >= 0x7F || formEscaped.find(c) != std::string_view::npos) {
            out += '%';
            out += hexDigits[byte >> 4];
            out += hexDigits[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

bool SaveServerProtocol::IsSuc(const std::optional<std::string>& errorno) {
    return !errorno || errorno->empty() || *errorno == "0";
}

// A transport error wins over the status, and a status from 400 up over the header: a 500 answer
// with errorno "7" gives "HTTP 500".
std::string SaveServerProtocol::Failure(const Engine::HttpResponse& response) {
    if (!response.error.empty()) return response.error;
    if (response.status >= 400) return "HTTP " + std::to_string(response.status);
    if (!response.HasHeader("errorno")) return {};
    std::string errorno = response.Header("errorno");
    if (IsSuc(errorno)) return {};
    return errorno;
}

std::optional<std::int32_t> SaveServerProtocol::ParseExp(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading space or plus sign, and comparing at with end refuses trailing
    // text: "-5" gives -5, while "12a" and "2147483648" give nothing.
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || at != end) return std::nullopt;
    return value;
}

SaveServerProtocol::LoginReply SaveServerProtocol::ReadLogin(const Engine::HttpResponse& response) {
    LoginReply reply;
    reply.failure = Failure(response);
    if (!reply.failure.empty()) return reply;
    if (response.HasHeader("u-exp")) {
        // A header that is present but empty fails here, whereas an absent one leaves exp at 0.
        auto exp = ParseExp(response.Header("u-exp"));
        if (!exp) {
            reply.failure = LoginDataError;
            return reply;
        }
        reply.exp = *exp;
    }
    reply.userId = response.Header("u-id");
    reply.token = response.Header("u-token");
    if (reply.userId.empty() || reply.token.empty()) {
        // Resetting the whole reply drops an id, token or score already filled in, so a failed
        // reply carries no half account.
        reply = LoginReply{};
        reply.failure = LoginDataError;
    }
    return reply;
}

std::string SaveServerProtocol::CheckSave(std::string_view bytes) {
    SettingMap settings;
    const auto decoded = SettingFileCodec().Decode(bytes, settings);
    if (!decoded.ok) return "the save does not decode: " + decoded.error;
    const auto found = settings.find(SaveKeys::User);
    if (found == settings.end()) return "the save holds no player record";
    const auto user = TovFramework::ReadRecord<UserData>(found->second);
    if (user.status != TovFramework::RecordReadStatus::Ok) return "the save's player record does not read: " + user.error;
    return {};
}

// Level 12 with 345 experience gives 120000345. The product is taken in 64 bits because a signed
// 32-bit overflow would be undefined.
std::int32_t SaveServerProtocol::ProgressScore(std::int32_t level, std::int32_t exp) {
    // Wraps as 32-bit arithmetic does, far beyond any level the game has.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(level) * 10000000 + exp);
}

std::string SaveServerProtocol::CutSecrets(const std::string& text, const std::vector<std::string>& secrets) {
    std::size_t cut = text.size();
    for (const auto& secret : secrets) {
        // An empty secret would be found at position 0 and cut away the whole text.
        if (secret.empty()) continue;
        // A missing secret gives npos, the largest size_t, so min keeps the earlier cut. With the
        // secret "abc", "bad abc here" becomes "bad (cut)".
        cut = std::min(cut, text.find(secret));
    }
    if (cut == text.size()) return text;
    return text.substr(0, cut) + "(cut)";
}

}  // namespace Mossvale
