// How typed settings are held as text: bools as "1"/"0", ints in decimal,
// floats in their shortest decimal form with a '.' whatever the locale.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Mossvale {

class SettingText {
public:
    static std::string FromBool(bool value) { return value ? "1" : "0"; }
    static std::string FromInt(int value) { return std::to_string(value); }
    static std::string FromFloat(float value);

    // A decimal 32-bit integer with an optional sign, nothing else.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
};

}  // namespace Mossvale
