/*
 * Saves arrays, vectors, colours and 64-bit integers in a preference store through its string and
 * integer entries. An array is flattened to 32-bit words behind a one-byte type tag and kept as
 * Base64 text under one key; reading reverses this and checks length and tag before building
 * elements. Setter and getter must agree on tag, word order and words per element, as all three
 * are part of the saved format. Single vectors and colours go through the float array.
 */
#include "tov/platform/PlayerPrefsX.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

namespace TovFramework {
namespace {

using Words = std::vector<std::uint32_t>;

// Low byte first whatever the machine's byte order, so saved blocks stay portable: 0x01020304 is
// stored as 04 03 02 01.
void PutWord(std::string& out, std::uint32_t word) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((word >> (8 * i)) & 0xFF));
}

// Has no bounds check: the caller must ensure four bytes from `at`, as GetWords does by its length
// test. The cast to uint8_t stops a byte of 0x80 or more from sign-extending over the higher bits.
std::uint32_t TakeWord(const std::string& bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) word |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
    return word;
}

// Copies the bit pattern, not the numeric value: 1.0 becomes the word 0x3F800000, and no digits
// are lost.
std::uint32_t FloatWord(float value) { return std::bit_cast<std::uint32_t>(value); }
float WordFloat(std::uint32_t word) { return std::bit_cast<float>(word); }

// An empty list still writes the tag byte, so its key exists and is not taken for a missing one.
void SetWords(Engine::PlayerPrefs& prefs, const std::string& key, ArrayType type, const Words& words) {
    std::string block(1, static_cast<char>(type));
    for (auto word : words) PutWord(block, word);
    prefs.SetString(key, PlayerPrefsX::ToBase64(block));
}

// The words of a stored block of `type`, `width` words per element; none when
// the key is missing; an empty list (logged) when the block is damaged.
std::optional<Words> GetWords(const Engine::PlayerPrefs& prefs, const std::string& key, ArrayType type,
                              std::size_t width) {
    if (!prefs.HasKey(key)) return std::nullopt;
    std::string block;
    // A whole block is one tag byte plus full elements: two Vector3 values take 1 + 2 * 3 * 4 = 25
    // bytes. Testing for empty first keeps the unsigned subtraction from wrapping.
    if (!PlayerPrefsX::FromBase64(prefs.GetString(key), block) || block.empty() || (block.size() - 1) % 4 != 0 ||
        ((block.size() - 1) / 4) % width != 0) {
        Engine::Log::Error("Corrupt preference file for " + key);
        return Words{};
    }
    if (static_cast<std::uint8_t>(block[0]) != static_cast<std::uint8_t>(type)) {
        Engine::Log::Error(key + " is not a " + PlayerPrefsX::ArrayTypeName(type) + " array");
        return Words{};
    }
    Words words;
    words.reserve((block.size() - 1) / 4);
    for (std::size_t at = 1; at < block.size(); at += 4) words.push_back(TakeWord(block, at));
    return words;
}

// Hands `make` a pointer to the first word of each element; it must read no more than `width`
// words. A missing key and a damaged block both come out as an empty list.
template <class T, class FromWords>
std::vector<T> Elements(const std::optional<Words>& words, std::size_t width, FromWords make) {
    std::vector<T> values;
    if (!words) return values;
    for (std::size_t i = 0; i + width <= words->size(); i += width) values.push_back(make(&(*words)[i]));
    return values;
}

constexpr char base64Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for other characters, '=' included, so padding passes only where FromBase64 skips this
// lookup.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

const char* PlayerPrefsX::ArrayTypeName(ArrayType type) {
    switch (type) {
        case ArrayType::Float: return "Float";
        case ArrayType::Int32: return "Int32";
        case ArrayType::Bool: return "Bool";
        case ArrayType::String: return "String";
        case ArrayType::Vector2: return "Vector2";
        case ArrayType::Vector3: return "Vector3";
        case ArrayType::Quaternion: return "Quaternion";
        case ArrayType::Color: return "Color";
    }
    return "?";
}

// Packs three bytes into 24 bits and cuts them into four 6-bit letters. One leftover byte gives
// two letters and two '=', two give three and one: the byte 0x01 becomes AQ==.
std::string PlayerPrefsX::ToBase64(const std::string& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t chunk = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= static_cast<std::uint8_t>(bytes[i + 2]);
        out.push_back(base64Letters[(chunk >> 18) & 63]);
        out.push_back(base64Letters[(chunk >> 12) & 63]);
        out.push_back(i + 1 < bytes.size() ? base64Letters[(chunk >> 6) & 63] : '=');
        out.push_back(i + 2 < bytes.size() ? base64Letters[chunk & 63] : '=');
    }
    return out;
}

// On false, `bytes` may hold what was decoded before the bad character, so use it only after true.
// Empty text succeeds with no bytes, which GetWords then rejects for lack of a tag.
bool PlayerPrefsX::FromBase64(const std::string& text, std::string& bytes) {
    bytes.clear();
    if (text.size() % 4 != 0) return false;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        // Padding counts only in the last group, and a '=' in third place only when the fourth is
        // one too; otherwise it fails the letter lookup.
        int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        std::uint32_t chunk = 0;
        for (int j = 0; j < 4; ++j) {
            int value = j >= 4 - padding ? 0 : Base64Value(text[i + j]);
            if (value < 0) return false;
            chunk = (chunk << 6) | static_cast<std::uint32_t>(value);
        }
        bytes.push_back(static_cast<char>((chunk >> 16) & 0xFF));
        if (padding < 2) bytes.push_back(static_cast<char>((chunk >> 8) & 0xFF));
        if (padding < 1) bytes.push_back(static_cast<char>(chunk & 0xFF));
    }
    return true;
}

void PlayerPrefsX::SetIntArray(Prefs& prefs, const std::string& key, const std::vector<std::int32_t>& values) {
    Words words;
    for (auto value : values) words.push_back(static_cast<std::uint32_t>(value));
    SetWords(prefs, key, ArrayType::Int32, words);
}

std::vector<std::int32_t> PlayerPrefsX::GetIntArray(const Prefs& prefs, const std::string& key) {
    return Elements<std::int32_t>(GetWords(prefs, key, ArrayType::Int32, 1), 1,
                                  [](const std::uint32_t* w) { return static_cast<std::int32_t>(w[0]); });
}

// The defaults apply to a missing key only; a damaged or wrongly typed block still gives an empty
// list. A negative defaultSize counts as zero, since the cast to size_t would turn it into a huge
// length.
std::vector<std::int32_t> PlayerPrefsX::GetIntArray(const Prefs& prefs, const std::string& key,
                                                    std::int32_t defaultValue, int defaultSize) {
    if (!prefs.HasKey(key)) return std::vector<std::int32_t>(static_cast<std::size_t>(std::max(defaultSize, 0)), defaultValue);
    return GetIntArray(prefs, key);
}

void PlayerPrefsX::SetFloatArray(Prefs& prefs, const std::string& key, const std::vector<float>& values) {
    Words words;
    for (auto value : values) words.push_back(FloatWord(value));
    SetWords(prefs, key, ArrayType::Float, words);
}

std::vector<float> PlayerPrefsX::GetFloatArray(const Prefs& prefs, const std::string& key) {
    return Elements<float>(GetWords(prefs, key, ArrayType::Float, 1), 1,
                           [](const std::uint32_t* w) { return WordFloat(w[0]); });
}

std::vector<float> PlayerPrefsX::GetFloatArray(const Prefs& prefs, const std::string& key, float defaultValue,
                                               int defaultSize) {
    if (!prefs.HasKey(key)) return std::vector<float>(static_cast<std::size_t>(std::max(defaultSize, 0)), defaultValue);
    return GetFloatArray(prefs, key);
}

void PlayerPrefsX::SetBoolArray(Prefs& prefs, const std::string& key, const std::vector<bool>& values) {
    Words words;
    for (bool value : values) words.push_back(value ? 1u : 0u);
    SetWords(prefs, key, ArrayType::Bool, words);
}

std::vector<bool> PlayerPrefsX::GetBoolArray(const Prefs& prefs, const std::string& key) {
    return Elements<bool>(GetWords(prefs, key, ArrayType::Bool, 1), 1,
                          [](const std::uint32_t* w) { return w[0] != 0; });
}

void PlayerPrefsX::SetVector2Array(Prefs& prefs, const std::string& key, const std::vector<Engine::Vec2>& values) {
    Words words;
    for (auto v : values) words.insert(words.end(), {FloatWord(v.x), FloatWord(v.y)});
    SetWords(prefs, key, ArrayType::Vector2, words);
}

std::vector<Engine::Vec2> PlayerPrefsX::GetVector2Array(const Prefs& prefs, const std::string& key) {
    // The width of 2 must match the words the setter writes per vector: it checks the block's
    // length and sets the step between elements.
    return Elements<Engine::Vec2>(GetWords(prefs, key, ArrayType::Vector2, 2), 2, [](const std::uint32_t* w) {
        return Engine::Vec2{WordFloat(w[0]), WordFloat(w[1])};
    });
}

void PlayerPrefsX::SetVector3Array(Prefs& prefs, const std::string& key, const std::vector<Engine::Vec3>& values) {
    Words words;
    for (auto v : values) words.insert(words.end(), {FloatWord(v.x), FloatWord(v.y), FloatWord(v.z)});
    SetWords(prefs, key, ArrayType::Vector3, words);
}

std::vector<Engine::Vec3> PlayerPrefsX::GetVector3Array(const Prefs& prefs, const std::string& key) {
    return Elements<Engine::Vec3>(GetWords(prefs, key, ArrayType::Vector3, 3), 3, [](const std::uint32_t* w) {
        return Engine::Vec3{WordFloat(w[0]), WordFloat(w[1]), WordFloat(w[2])};
    });
}

void PlayerPrefsX::SetColorArray(Prefs& prefs, const std::string& key, const std::vector<Engine::Color>& values) {
    Words words;
    for (auto c : values) words.insert(words.end(), {FloatWord(c.r), FloatWord(c.g), FloatWord(c.b), FloatWord(c.a)});
    SetWords(prefs, key, ArrayType::Color, words);
}

std::vector<Engine::Color> PlayerPrefsX::GetColorArray(const Prefs& prefs, const std::string& key) {
    return Elements<Engine::Color>(GetWords(prefs, key, ArrayType::Color, 4), 4, [](const std::uint32_t* w) {
        return Engine::Color{WordFloat(w[0]), WordFloat(w[1]), WordFloat(w[2]), WordFloat(w[3])};
    });
}

void PlayerPrefsX::SetBool(Prefs& prefs, const std::string& key, bool value) { prefs.SetInt(key, value ? 1 : 0); }

// Only a stored 1 reads as true, whereas GetBoolArray takes any nonzero word as true.
bool PlayerPrefsX::GetBool(const Prefs& prefs, const std::string& key, bool defaultValue) {
    return prefs.GetInt(key, defaultValue ? 1 : 0) == 1;
}

// Splits the value over two integer entries; the plain key is not written. For -2 the low half is
// 0xFFFFFFFE and the high half 0xFFFFFFFF.
void PlayerPrefsX::SetLong(Prefs& prefs, const std::string& key, std::int64_t value) {
    auto bits = static_cast<std::uint64_t>(value);
    prefs.SetInt(key + "_lowBits", static_cast<std::int32_t>(static_cast<std::uint32_t>(bits & 0xFFFFFFFFu)));
    prefs.SetInt(key + "_highBits", static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32)));
}

// Each half falls back to the same half of the default, so with both entries missing they join to
// exactly defaultValue.
std::int64_t PlayerPrefsX::GetLong(const Prefs& prefs, const std::string& key, std::int64_t defaultValue) {
    auto bits = static_cast<std::uint64_t>(defaultValue);
    auto low = static_cast<std::uint32_t>(
        prefs.GetInt(key + "_lowBits", static_cast<std::int32_t>(static_cast<std::uint32_t>(bits & 0xFFFFFFFFu))));
    auto high = static_cast<std::uint32_t>(
        prefs.GetInt(key + "_highBits", static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32))));
    // Both halves are unsigned by now; a negative low half would otherwise sign-extend over the
    // high one.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

void PlayerPrefsX::RemoveLong(Prefs& prefs, const std::string& key) {
    prefs.DeleteKey(key + "_lowBits");
    prefs.DeleteKey(key + "_highBits");
}

// Carries the Float tag, so GetVector2Array rejects this key as another type while GetFloatArray
// reads it as two floats.
void PlayerPrefsX::SetVector2(Prefs& prefs, const std::string& key, Engine::Vec2 value) {
    SetFloatArray(prefs, key, {value.x, value.y});
}

Engine::Vec2 PlayerPrefsX::GetVector2(const Prefs& prefs, const std::string& key) {
    auto values = GetFloatArray(prefs, key);
    return values.size() == 2 ? Engine::Vec2{values[0], values[1]} : Engine::Vec2{};
}

void PlayerPrefsX::SetVector3(Prefs& prefs, const std::string& key, Engine::Vec3 value) {
    SetFloatArray(prefs, key, {value.x, value.y, value.z});
}

Engine::Vec3 PlayerPrefsX::GetVector3(const Prefs& prefs, const std::string& key) {
    auto values = GetFloatArray(prefs, key);
    // A missing key, a damaged block or another element count gives a default-constructed vector.
    return values.size() == 3 ? Engine::Vec3{values[0], values[1], values[2]} : Engine::Vec3{};
}

void PlayerPrefsX::SetColor(Prefs& prefs, const std::string& key, Engine::Color value) {
    SetFloatArray(prefs, key, {value.r, value.g, value.b, value.a});
}

Engine::Color PlayerPrefsX::GetColor(const Prefs& prefs, const std::string& key) {
    auto values = GetFloatArray(prefs, key);
    // Needs exactly four floats: a key last written by SetVector3 holds three and gives the
    // default colour.
    return values.size() == 4 ? Engine::Color{values[0], values[1], values[2], values[3]} : Engine::Color{};
}

}  // namespace TovFramework
