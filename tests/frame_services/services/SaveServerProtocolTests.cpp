// The save server's wire rules on their own: the "errorno" verdict, the
// login body's encoding, the score and the "u-exp" reading, what fails an
// answer, the check a body passes before it may replace the save, the
// cutting of secrets from failure texts, the requests' headers, and the
// pinned key's form.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Sha256.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/SettingFileCodec.h"
#include "frame/player/UserData.h"
#include "services/MyCertificateHandler.h"
#include "services/NetworkManager.h"
#include "services/SaveServerProtocol.h"
#include "tov/data/RecordJson.h"

namespace {

using Mossvale::SaveServerProtocol;

// Checks the save server's rules as plain functions, with no connection: hand-built answers and
// bytes go in, and verdicts, texts and finished requests come out. An answer is judged for failure
// first, and a login is read only from one that passed. The score that goes up with a save and the
// exp that comes back with a login are decimal numbers of the same scale. Failure is mostly told
// by text, where an empty string means success, so the tests compare against "" throughout. The
// small builders Answer, Save and KeyHex make valid input that single rows then damage.
TEST(SaveServerProtocolTest, OnlyAnAbsentEmptyOrPlainZeroErrornoIsSuccess) {
    // The header is compared as text and not as a number, so "00" and " 0" are failures although
    // both would parse as zero.
    const struct {
        std::optional<std::string> errorno;
        bool suc;
    } cases[] = {{std::nullopt, true}, {"", true}, {"0", true}, {"00", false}, {" 0", false}, {"5", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mossvale::NetworkManager::IsSuc(c.errorno), c.suc) << (c.errorno ? "'" + *c.errorno + "'" : "absent");
    }
}

TEST(SaveServerProtocolTest, TheLoginBodyIsEncodedAsFormData) {
    // A space becomes %20 and not the plus sign that form encoding often uses.
    EXPECT_EQ(SaveServerProtocol::EncodeFormBody("a b@c"), "a%20b%40c");
    // Escaping works on bytes, so one accented letter in UTF-8 gives two escapes, with lower-case
    // hex digits.
    EXPECT_EQ(SaveServerProtocol::EncodeFormBody("\xC3\xA9"), "%c3%a9");
    // Parentheses and the asterisk pass through unescaped, while the exclamation mark and the
    // apostrophe in the long case below do not.
    EXPECT_EQ(SaveServerProtocol::EncodeFormBody("-_.~()*"), "-_.~()*");
    EXPECT_EQ(SaveServerProtocol::EncodeFormBody("eyJ.abc-DEF_123"), "eyJ.abc-DEF_123");
    EXPECT_EQ(SaveServerProtocol::EncodeFormBody("&;:<>=?\"'/\\!#%+$,{}|^[]`"),
              "%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60");
    // Values under 16 keep their leading zero, so a tab is %09.
    EXPECT_EQ(SaveServerProtocol::EncodeFormBody(std::string("\t\n\x7F", 3)), "%09%0a%7f");
}

TEST(SaveServerProtocolTest, TheScoreAndTheServersExpAreThirtyTwoBitDecimals) {
    // The first number is multiplied by ten million and the second added: 5 * 10000000 + 1234 =
    // 50001234.
    EXPECT_EQ(SaveServerProtocol::ProgressScore(5, 1234), 50001234);
    EXPECT_EQ(SaveServerProtocol::ProgressScore(12, 0), 120000000);
    EXPECT_EQ(SaveServerProtocol::ParseExp("120000000"), 120000000);
    EXPECT_EQ(SaveServerProtocol::ParseExp("0"), 0);
    EXPECT_EQ(SaveServerProtocol::ParseExp("-3"), -3);
    // The whole text must be a decimal number: no spaces, plus sign, exponent, hex prefix or
    // trailing letters, though a minus is accepted. 2147483648 is one more than a signed 32-bit
    // integer can hold.
    for (const char* bad : {"", " 5", "5 ", "+5", "5x", "1e3", "2147483648", "0x10"}) {
        EXPECT_EQ(SaveServerProtocol::ParseExp(bad), std::nullopt) << "'" << bad << "'";
    }
}

// An empty error text, the default, stands for a transport that worked, so only the transport case
// passes one.
Engine::HttpResponse Answer(long status, std::vector<std::pair<std::string, std::string>> headers,
                            std::string error = {}) {
    Engine::HttpResponse response;
    response.status = status;
    response.headers = std::move(headers);
    response.error = std::move(error);
    return response;
}

TEST(SaveServerProtocolTest, AnAnswerFailsByTransportStatusOrErrorno) {
    // The transport's own text is returned as it is, and the status of 0 is not turned into "HTTP
    // 0".
    EXPECT_EQ(SaveServerProtocol::Failure(Answer(0, {}, "SSL peer certificate was not OK")),
              "SSL peer certificate was not OK");
    // A bad status decides before errorno is considered, so an errorno of "0" cannot rescue a 500.
    EXPECT_EQ(SaveServerProtocol::Failure(Answer(500, {{"errorno", "0"}})), "HTTP 500");
    EXPECT_EQ(SaveServerProtocol::Failure(Answer(404, {})), "HTTP 404");
    // Header names match without regard to case, and the failure text is the errorno value itself.
    EXPECT_EQ(SaveServerProtocol::Failure(Answer(200, {{"ErrorNo", "17"}})), "17");
    EXPECT_EQ(SaveServerProtocol::Failure(Answer(302, {})), "");
    EXPECT_EQ(SaveServerProtocol::Failure(Answer(200, {{"errorno", ""}})), "");
}

TEST(SaveServerProtocolTest, ALoginAnswerNeedsAnIdATokenAndANumericExp) {
    auto reply = SaveServerProtocol::ReadLogin(Answer(200, {{"U-Id", "7"}, {"u-token", "t"}, {"u-exp", "42"}}));
    EXPECT_EQ(reply.failure, "");
    EXPECT_EQ(reply.userId, "7");
    EXPECT_EQ(reply.token, "t");
    EXPECT_EQ(reply.exp, 42);
    // A missing u-exp reads as 0, but one that is present and empty is refused, as the last row
    // below shows.
    EXPECT_EQ(SaveServerProtocol::ReadLogin(Answer(200, {{"u-id", "7"}, {"u-token", "t"}})).exp, 0);
    const std::vector<std::vector<std::pair<std::string, std::string>>> refused = {
        {{"u-token", "t"}},
        {{"u-id", ""}, {"u-token", "t"}},
        {{"u-id", "7"}},
        {{"u-id", "7"}, {"u-token", "t"}, {"u-exp", "lots"}},
        {{"u-id", "7"}, {"u-token", "t"}, {"u-exp", ""}},
    };
    for (const auto& headers : refused) {
        const auto bad = SaveServerProtocol::ReadLogin(Answer(200, headers));
        EXPECT_EQ(bad.failure, "login data is error");
        // A refused login returns no id or token, even where one of them was readable, so a caller
        // cannot carry on with half a login.
        EXPECT_EQ(bad.userId, "");
        EXPECT_EQ(bad.token, "");
    }
    // The server's own errorno is reported rather than the general login text, although the id and
    // token are present.
    EXPECT_EQ(SaveServerProtocol::ReadLogin(Answer(200, {{"errorno", "5"}, {"u-id", "7"}, {"u-token", "t"}})).failure,
              "5");
}

std::string Save(const Mossvale::SettingMap& settings) { return Mossvale::SettingFileCodec().Encode(settings); }

TEST(SaveServerProtocolTest, OnlyASettingsFileWithAReadablePlayerRecordIsTaken) {
    Mossvale::UserData user;
    user.Level = 12;
    const std::string good = Save({{Mossvale::SaveKeys::User, TovFramework::ToJsonText(user)}});
    EXPECT_EQ(SaveServerProtocol::CheckSave(good), "");
    // Keeps the first four bytes of a good file and claims a large count with no entries behind
    // it, so the check must refuse it instead of reading past the end.
    std::string hugeCount = good.substr(0, 4) + "\xFF\xFF\xFF\x0F";
    // Each row breaks one thing. The last two are well-formed settings files: one lacks the
    // player's key, the other has a text where Level needs a number, so decoding the file alone is
    // not enough.
    const struct {
        const char* what;
        std::string bytes;
    } refused[] = {
        {"not a save", "<html>maintenance</html>"},
        {"another version", std::string("ELS\x01", 4) + good.substr(4)},
        {"a count past the end", hugeCount},
        {"cut short", good.substr(0, good.size() - 3)},
        {"no player record", Save({{"Setting.Language", "English"}})},
        {"a damaged player record", Save({{Mossvale::SaveKeys::User, "{\"Level\":\"twelve\"}"}})},
    };
    for (const auto& c : refused) EXPECT_NE(SaveServerProtocol::CheckSave(c.bytes), "") << c.what;
}

TEST(SaveServerProtocolTest, AFailureTextIsCutBeforeAnySecret) {
    // The secret and everything after it are replaced. The empty secret is ignored; if searched
    // for, it would match at the very start and cut the whole text.
    EXPECT_EQ(SaveServerProtocol::CutSecrets("bad token tok-123 here", {"", "tok-123"}), "bad token (cut)");
    // The cut falls at the earliest secret in the text, not the first in the list: "77" stands
    // before "tok" here.
    EXPECT_EQ(SaveServerProtocol::CutSecrets("id 77 and tok", {"tok", "77"}), "id (cut)");
    EXPECT_EQ(SaveServerProtocol::CutSecrets("HTTP 500", {"tok", ""}), "HTTP 500");
}

TEST(SaveServerProtocolTest, TheRequestsCarryTheirHeadersInOrder) {
    const auto login = SaveServerProtocol::Login("https://s/login", "a b");
    EXPECT_EQ(login.method, "POST");
    EXPECT_EQ(login.body, "a%20b");
    EXPECT_EQ(login.headers, (std::vector<std::pair<std::string, std::string>>{
                                 {"User-Agent", "Quillbrook"}, {"Content-Type", "text/plain; charset=utf-8"}}));
    const auto get = SaveServerProtocol::Get("https://s/get", "tok");
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.body, "");
    EXPECT_EQ(get.headers, (std::vector<std::pair<std::string, std::string>>{{"u-token", "tok"},
                                                                             {"User-Agent", "Quillbrook"}}));
    // The score is sent as decimal text in u-exp, and the body goes out as given, without the
    // escaping used for a login.
    const auto save = SaveServerProtocol::Save("https://s/save", "tok", 50000012, "bytes");
    EXPECT_EQ(save.method, "POST");
    EXPECT_EQ(save.body, "bytes");
    // The empty content type is sent as none at all.
    EXPECT_EQ(save.headers, (std::vector<std::pair<std::string, std::string>>{
                                {"u-token", "tok"}, {"User-Agent", "Quillbrook"}, {"u-exp", "50000012"},
                                {"Content-Type", ""}}));
}

// An RSA-2048 public key in PKCS#1 DER: a sequence of the modulus and 65537.
std::string KeyHex(std::size_t modulusBytes = 256) {
    // The outer length 0x010A is 266 bytes: 4 for the modulus header, 257 for the modulus and 5
    // for the exponent. These lengths are fixed, so they only fit a modulusBytes of 256.
    std::string der = "\x30\x82\x01\x0A\x02\x82\x01\x01";
    // DER integers are signed, so a modulus starting with 0xC5 needs a leading zero byte to stay
    // positive. It is appended separately because a plain literal would end at the zero.
    der += '\0';
    der += std::string(modulusBytes, '\xC5');
    der += std::string("\x02\x03\x01\x00\x01", 5);
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    // An unsigned char keeps bytes such as 0xC5 from going negative and indexing outside the digit
    // table.
    for (unsigned char c : der) {
        hex += digits[c >> 4];
        hex += digits[c & 0x0F];
    }
    return hex;
}

TEST(SaveServerProtocolTest, ThePinnedKeyBecomesTheClientsPinOfItsPublicKeyInfo) {
    std::string error;
    const auto pin = Mossvale::MyCertificateHandler::PinOf(KeyHex(), error);
    ASSERT_TRUE(pin) << error;
    EXPECT_TRUE(pin->starts_with("sha256//"));
    // The prefix takes 8 characters, and a 32-byte SHA-256 digest takes 44 in padded base64.
    EXPECT_EQ(pin->size(), 8u + 44u);
    // An empty key text is not an error: the result holds an empty string, while nullopt is kept
    // for malformed keys.
    EXPECT_EQ(Mossvale::MyCertificateHandler::PinOf("", error), std::string());
    std::string lower = KeyHex();
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Mossvale::MyCertificateHandler::PinOf(lower, error), pin);

    std::string notHex = KeyHex();
    notHex[100] = 'G';
    std::string notAKey = KeyHex();
    notAKey[1] = '1';  // a SET where the sequence should be
    // In order: the first byte missing, an extra byte after the end, a character that is not hex,
    // a wrong outer tag, and text of the right length (270 bytes) that is no key at all.
    const std::string malformed[] = {KeyHex().substr(2), KeyHex() + "00", notHex, notAKey, std::string(540, '0')};
    for (const auto& text : malformed) {
        // Without this, a message left by an earlier row would satisfy the check that each refusal
        // explains itself.
        error.clear();
        EXPECT_EQ(Mossvale::MyCertificateHandler::PinOf(text, error), std::nullopt) << text.substr(0, 16);
        EXPECT_NE(error, "");
    }
}

}  // namespace
