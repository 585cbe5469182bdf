/*
 * Turns a map of text pairs into the bytes of a settings file and back. Encode writes the magic
 * and version byte and hands the rest to the step of the highest registered version; Decode checks
 * that header and picks the step by the version it finds. WriteEncodedInt and
 * BodyReader::EncodedInt are inverses, so the two must change together. Decode errors travel as
 * text, with an empty text meaning success.
 */
#include "frame/player/SettingFileCodec.h"

#include <optional>

namespace Mossvale {
namespace {

// Reads the body of a file; every length is checked against the bytes that
// remain before anything is allocated, so a damaged count costs nothing.
class BodyReader {
public:
    explicit BodyReader(std::string_view body) : rest(body) {}

    // Takes seven bits from each byte, lowest group first, and stops at the first byte without the
    // high bit. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    std::optional<std::uint32_t> EncodedInt() {
        std::uint32_t value = 0;
        for (int i = 0; i < 5; ++i) {
            if (rest.empty()) {
                error = "ends inside a length";
                return std::nullopt;
            }
            auto byte = static_cast<std::uint8_t>(rest.front());
            rest.remove_prefix(1);
            // The fifth byte lands at bit 28, so only its low four bits fit into 32. The same test
            // refuses a fifth byte that asks for a sixth.
            if (i == 4 && byte > 0x0F) {
                error = "length has more than 32 bits";
                return std::nullopt;
            }
            value |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * i);
            if ((byte & 0x80) == 0) return value;
        }
        error = "length has more than 32 bits";
        return std::nullopt;
    }

    std::optional<std::string> String() {
        auto length = EncodedInt();
        if (!length) return std::nullopt;
        // Tested first because substr would silently shorten the text, and remove_prefix must not
        // go past the end.
        if (*length > rest.size()) {
            error = "string length " + std::to_string(*length) + " is past the end";
            return std::nullopt;
        }
        std::string text(rest.substr(0, *length));
        rest.remove_prefix(*length);
        return text;
    }

    std::size_t Remaining() const { return rest.size(); }
    std::string error;

private:
    // The unread part of the body. It is a view, so the caller's bytes must outlive the reader.
    std::string_view rest;
};

// The map iterates in key order, so equal maps give equal bytes. The single pair "a" = "b" becomes
// 01 01 61 01 62.
void EncodeVersion0(const SettingMap& settings, std::string& out) {
    SettingFileCodec::WriteEncodedInt(static_cast<std::uint32_t>(settings.size()), out);
    for (const auto& [key, value] : settings) {
        SettingFileCodec::WriteString(key, out);
        SettingFileCodec::WriteString(value, out);
    }
}

std::string DecodeVersion0(std::string_view body, SettingMap& settings) {
    BodyReader reader(body);
    auto count = reader.EncodedInt();
    if (!count) return "pair count: " + reader.error;
    // Every pair takes at least two bytes (two empty strings).
    if (*count > reader.Remaining() / 2) return "pair count " + std::to_string(*count) + " is past the end";
    for (std::uint32_t i = 0; i < *count; ++i) {
        auto key = reader.String();
        if (!key) return "key of pair " + std::to_string(i) + ": " + reader.error;
        auto value = reader.String();
        if (!value) return "value of '" + *key + "': " + reader.error;
        // The message gives the pair's index rather than its key, since the key's text may already
        // have been moved away.
        if (!settings.emplace(std::move(*key), std::move(*value)).second)
            return "key of pair " + std::to_string(i) + " appears twice";
    }
    // Leftover bytes are an error, so a pair count that is too small does not pass as a shorter
    // file.
    if (reader.Remaining() != 0) return std::to_string(reader.Remaining()) + " bytes after the last pair";
    return {};
}

}  // namespace

SettingFileCodec::SettingFileCodec() {
    RegisterEncode(0, EncodeVersion0);
    RegisterDecode(0, DecodeVersion0);
}

// Registering a version again replaces its step. A new highest version changes what Encode writes
// at once, so it needs a matching decode step for those files to load.
void SettingFileCodec::RegisterEncode(std::uint8_t version, EncodeStep step) {
    encoders[version] = std::move(step);
}

void SettingFileCodec::RegisterDecode(std::uint8_t version, DecodeStep step) {
    decoders[version] = std::move(step);
}

void SettingFileCodec::WriteEncodedInt(std::uint32_t value, std::string& out) {
    // Every byte but the last carries the high bit: 300 is written as 0xAC 0x02, and zero as a
    // single 0x00.
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

void SettingFileCodec::WriteString(std::string_view text, std::string& out) {
    WriteEncodedInt(static_cast<std::uint32_t>(text.size()), out);
    out.append(text);
}

std::string SettingFileCodec::Encode(const SettingMap& settings) const {
    // The map is sorted by version, so its last entry is the highest. The constructor's version 0
    // entry ensures there is one.
    auto highest = encoders.rbegin();
    std::string out(Magic, sizeof Magic);
    out.push_back(static_cast<char>(highest->first));
    highest->second(settings, out);
    return out;
}

SettingFileCodec::DecodeResult SettingFileCodec::Decode(std::string_view bytes, SettingMap& settings) const {
    // On input shorter than three bytes substr gives a shorter view, which fails the comparison,
    // so no length test is needed before it.
    if (bytes.substr(0, 3) != std::string_view(Magic, sizeof Magic))
        return {false, "not a settings file (wrong magic bytes)"};
    if (bytes.size() < 4) return {false, "ends before the version byte"};
    // The cast keeps versions above 127 from turning negative where char is signed.
    auto version = static_cast<std::uint8_t>(bytes[3]);
    auto step = decoders.find(version);
    if (step == decoders.end()) return {false, "unknown format version " + std::to_string(version)};
    settings.clear();
    std::string error = step->second(bytes.substr(4), settings);
    return {error.empty(), error};
}

}  // namespace Mossvale
