// The settings file format: magic "ELS", a version byte, a 7-bit encoded pair
// count, then key and value strings (7-bit encoded UTF-8 byte length, then
// the bytes), keys in ascending order. One encode and one decode step are
// registered per format version; files are written in the highest one.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Mossvale {

using SettingMap = std::map<std::string, std::string>;

class SettingFileCodec {
public:
    // A step reads or writes everything after the version byte.
    using EncodeStep = std::function<void(const SettingMap&, std::string&)>;
    // Fills the map (already emptied) from `body`; answers the reason of a
    // format error, or an empty text.
    using DecodeStep = std::function<std::string(std::string_view body, SettingMap&)>;

    // Registers the version 0 steps.
    SettingFileCodec();

    void RegisterEncode(std::uint8_t version, EncodeStep step);
    void RegisterDecode(std::uint8_t version, DecodeStep step);

    std::string Encode(const SettingMap& settings) const;

    struct DecodeResult {
        bool ok = false;
        std::string error;  // the reason, when not ok
    };
    // A wrong magic or version leaves `settings` as it was; a later format
    // error leaves the pairs read before it.
    DecodeResult Decode(std::string_view bytes, SettingMap& settings) const;

    static constexpr char Magic[3] = {0x45, 0x4C, 0x53};

    static void WriteEncodedInt(std::uint32_t value, std::string& out);
    static void WriteString(std::string_view text, std::string& out);

private:
    std::map<std::uint8_t, EncodeStep> encoders;
    std::map<std::uint8_t, DecodeStep> decoders;
};

}  // namespace Mossvale
