// The digest behind the save server's key pin, against the published test
// vectors, across the one- and two-block tails.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Sha256.h"

namespace {

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // The bytes must be unsigned: with a signed char, 0xba would be negative and so would the
    // index from its upper half. As it is, 0xba gives digits[11] and digits[10], "ba".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 0x0F];
    }
    return out;
}

// Padding adds one marker byte and an eight-byte length. After 55 bytes that fills the 64-byte
// block exactly, 56 bytes spill into a second block, and 64 bytes need a further block for padding
// alone.
TEST(Sha256Test, MatchesThePublishedVectors) {
    struct Case {
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
        {std::string(56, 'x'), "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
        {std::string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
    };
    for (const auto& c : cases) EXPECT_EQ(Hex(Engine::Sha256(c.input)), c.digest) << c.input.size() << " bytes";
}

}  // namespace
