// Fuzzes what the save server sends back: the check of a body before it may
// replace the save, and the reading of a login's answer headers. The input
// is a status byte, header lines ("name: value") up to an empty line, then
// the body. Nothing may crash or hang; a body the check takes must decode
// with a player record that reads, and an account taken from the headers has
// an id, a token and a score that writes back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/HttpRequest.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/SettingFileCodec.h"
#include "frame/player/UserData.h"
#include "services/SaveServerProtocol.h"
#include "tov/data/RecordJson.h"

namespace {

using namespace Mossvale;

void Require(bool condition) {
    if (!condition) std::abort();
}

Engine::HttpResponse ReadAnswer(std::string_view input) {
    Engine::HttpResponse response;
    if (input.empty()) return response;
    response.status = 100 + static_cast<std::uint8_t>(input.front()) * 2;
    input.remove_prefix(1);
    while (!input.empty()) {
        const auto end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        if (line.empty()) break;
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view value = line.substr(colon + 1);
        if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        response.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    response.body = std::string(input);
    return response;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    if (SaveServerProtocol::CheckSave(input).empty()) {
        SettingMap settings;
        Require(SettingFileCodec().Decode(input, settings).ok);
        const auto user = TovFramework::ReadRecord<UserData>(settings.at(SaveKeys::User));
        Require(user.status == TovFramework::RecordReadStatus::Ok);
    }

    const Engine::HttpResponse answer = ReadAnswer(input);
    const auto reply = SaveServerProtocol::ReadLogin(answer);
    if (reply.failure.empty()) {
        Require(!reply.userId.empty() && !reply.token.empty());
        Require(SaveServerProtocol::ParseExp(std::to_string(reply.exp)) == reply.exp);
        Require(answer.error.empty() && answer.status < 400);
    }
    SaveServerProtocol::CheckSave(answer.body);

    const std::string encoded = SaveServerProtocol::EncodeFormBody(input);
    for (char c : encoded) Require(c > 0x20 && c < 0x7F);
    return 0;
}
