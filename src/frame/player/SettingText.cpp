/*
 * Converts numbers to and from text through the locale-independent to_chars and from_chars,
 * accepting a text only when all of it is consumed.
 */
#include "frame/player/SettingText.h"

#include <charconv>

namespace Mossvale {

std::string SettingText::FromFloat(float value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::optional<int> SettingText::ParseInt(std::string_view text) {
    // from_chars accepts a leading minus but not a plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" fails because parsing stops at the 'a', a lone "+" because nothing is left, and
    // "2147483648" because it is out of range.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> SettingText::ParseFloat(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Mossvale
