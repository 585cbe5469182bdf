/*
 * Turns a configured RSA public key, written in hexadecimal, into the pin text the HTTP client
 * compares with the server's key. PinOf decodes the text, checks the DER structure to its last
 * byte, puts the standard public-key header before it and hashes the whole, because a "sha256//"
 * pin covers the wrapped key and not the bare one. The reading helpers share one cursor, `at`,
 * that moves past whatever they consume, so they must run in the order the elements lie in the
 * bytes.
 */
#include "services/MyCertificateHandler.h"

#include <cstddef>
#include <cstdint>

#include "engine/core/Sha256.h"
#include "tov/platform/PlayerPrefsX.h"

namespace Mossvale {
namespace {

constexpr std::size_t keyBytes = 270;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A DER element's length at `at`; none when it does not fit in the bytes.
std::optional<std::size_t> ReadLength(const std::string& der, std::size_t& at) {
    if (at >= der.size()) return std::nullopt;
    const auto first = static_cast<std::uint8_t>(der[at++]);
    if (first < 0x80) return first;
    const int count = first & 0x7F;
    // A count of zero is the indefinite form, which DER forbids. Two length bytes already reach
    // 65535, far beyond the key size.
    if (count == 0 || count > 2) return std::nullopt;
    std::size_t length = 0;
    for (int i = 0; i < count; ++i) {
        if (at >= der.size()) return std::nullopt;
        // Big-endian: 82 01 0A gives 1 << 8 | 10 = 266, which with its 4 header bytes makes a
        // 270-byte key.
        length = length << 8 | static_cast<std::uint8_t>(der[at++]);
    }
    return length;
}

// One INTEGER element; false when it is not one or runs past `end`.
bool SkipInteger(const std::string& der, std::size_t& at, std::size_t end) {
    if (at >= end || der[at++] != 0x02) return false;
    auto length = ReadLength(der, at);
    if (!length || *length == 0 || at + *length > end) return false;
    at += *length;
    return true;
}

// RSAPublicKey ::= SEQUENCE { modulus INTEGER, publicExponent INTEGER }, exactly.
bool IsRsaPublicKey(const std::string& der) {
    std::size_t at = 0;
    if (der.empty() || der[at++] != 0x30) return false;
    auto length = ReadLength(der, at);
    if (!length || at + *length != der.size()) return false;
    return SkipInteger(der, at, der.size()) && SkipInteger(der, at, der.size()) && at == der.size();
}

// Writes the shortest form, as DER demands: 271 becomes 82 01 0F.
void AppendLength(std::size_t length, std::string& out) {
    if (length < 0x80) {
        out += static_cast<char>(length);
    } else if (length < 0x100) {
        out += '\x81';
        out += static_cast<char>(length);
    } else {
        out += '\x82';
        out += static_cast<char>(length >> 8);
        out += static_cast<char>(length & 0xFF);
    }
}

// SubjectPublicKeyInfo { AlgorithmIdentifier { rsaEncryption, NULL }, BIT STRING { key } }.
std::string SubjectPublicKeyInfo(const std::string& rsaKey) {
    // The explicit size is needed because the last byte is zero, where a plain C string would end.
    static const std::string algorithm("\x30\x0D\x06\x09\x2A\x86\x48\x86\xF7\x0D\x01\x01\x01\x05\x00", 15);
    std::string bitString = "\x03";
    // The extra byte counts the unused-bits field below, zero because the key fills whole bytes.
    AppendLength(rsaKey.size() + 1, bitString);
    bitString += '\0';
    bitString += rsaKey;
    std::string info = "\x30";
    AppendLength(algorithm.size() + bitString.size(), info);
    return info + algorithm + bitString;
}

}  // namespace

std::optional<std::string> MyCertificateHandler::PinOf(std::string_view pubKeyHex, std::string& error) {
    if (pubKeyHex.empty()) return std::string();
    // An exact, even size also keeps the i + 1 read in the loop within the text.
    if (pubKeyHex.size() != keyBytes * 2) {
        error = "has " + std::to_string(pubKeyHex.size()) + " characters, not " + std::to_string(keyBytes * 2);
        return std::nullopt;
    }
    std::string key;
    key.reserve(keyBytes);
    for (std::size_t i = 0; i < pubKeyHex.size(); i += 2) {
        const int high = HexValue(pubKeyHex[i]);
        const int low = HexValue(pubKeyHex[i + 1]);
        if (high < 0 || low < 0) {
            // Positions count from 1: a bad second digit at i = 0 is character 2.
            error = "is not hexadecimal at character " + std::to_string(high < 0 ? i + 1 : i + 2);
            return std::nullopt;
        }
        key += static_cast<char>(high << 4 | low);
    }
    if (!IsRsaPublicKey(key)) {
        error = "is not an RSA public key in PKCS#1 DER form";
        return std::nullopt;
    }
    return "sha256//" + TovFramework::PlayerPrefsX::ToBase64(Engine::Sha256(SubjectPublicKeyInfo(key)));
}

}  // namespace Mossvale
