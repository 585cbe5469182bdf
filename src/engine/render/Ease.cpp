/*
 * Maps a time fraction to an eased fraction with closed formulas, and turns curve names into enum
 * values and back. Evaluate settles the ends first, then picks a formula; the bounce curves share
 * OutBounce and the flash curves share Flash, which builds on Stroke. Parsing and naming both rest
 * on one table whose order matches the enum. Nothing is stored between calls.
 */
#include "engine/render/Ease.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Must stay in the order of the Ease enum: Parse casts an index in this table to Ease, and Name
// indexes it with the enum value.
constexpr const char* Names[] = {
    "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",    "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic", "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce", "InOutBounce", "Flash",       "InFlash",   "OutFlash",   "InOutFlash"};

// Four parabolas of equal steepness, each moved sideways and up. The first reaches 1 at t = 1 /
// 2.75, and the later ones dip to 0.75, 0.9375 and 0.984375 before touching 1 again. The comma
// expressions shift t first, then return the right-hand value.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

// Three shapes of one rising stroke: u in 0..1.
float Stroke(int kind, float u) {
    switch (kind) {
        case 1: return u * u;                    // in
        case 2: return 1 - (1 - u) * (1 - u);    // out
        case 3: return u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);  // in-out
        default: return u;
    }
}

// Goes start -> end -> start ... `flashes` strokes, ending at the end when the
// count is odd (at the start when even).
float Flash(int kind, float t, float overshoot) {
    // With 3 flashes, t = 0.4 scales to 1.2: stroke 1, 0.2 of the way through. Odd strokes run
    // backwards, so a linear one gives 0.8.
    const int flashes = std::max(1, static_cast<int>(std::lround(overshoot)));
    // Holds the final value for t past 1, where a further stroke would otherwise begin.
    if (t >= 1) return flashes % 2 == 1 ? 1.0f : 0.0f;
    const float scaled = t * static_cast<float>(flashes);
    const int step = static_cast<int>(scaled);
    const float u = Stroke(kind, scaled - static_cast<float>(step));
    return step % 2 == 0 ? u : 1 - u;
}

// Reduces a name to lower-case letters and digits, so "In-Flash" and "in flash" both become
// "inflash". The unsigned cast matters because the character functions are undefined for negative
// char values.
std::string Key(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float s, float period) {
    if (t <= 0) return 0;
    // Flash curves are left out because an even count ends at 0, not 1. The comparison relies on
    // the four flash values standing last in the enum.
    if (t >= 1 && ease < Ease::Flash) return 1;
    const float p = period > 0 ? period : 0.3f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // In the in-out power curves the first half is scaled by 2^(n-1) so that it meets the
        // mirrored second half at 0.5: for the cubic, 4 x 0.125 = 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart: return std::pow(t, 4.0f);
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint: return std::pow(t, 5.0f);
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint: return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        // The formula gives about 0.001 at t = 0 rather than 0; the early returns above supply the
        // exact ends.
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * Pi) / (p * 10 / 3));
        case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Pi) / (p * 10 / 3)) + 1;
        case Ease::InOutElastic: {
            const float c = (2 * Pi) / (p * 1.5f * 10 / 3);
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        // The result leaves 0..1: with the default overshoot it dips to about -0.1 near t = 0.42.
        // OutBack mirrors this by rising to about 1.1.
        case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: return 1 + (s + 1) * std::pow(t - 1, 3.0f) + s * std::pow(t - 1, 2.0f);
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the larger constant (about 2.595 by default)
            // keeps the dip near 0.1.
            const float c = s * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        // OutBounce turned round in both time and value, which puts the small bounces at the
        // start.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        // The default overshoot means no count was given. Left alone, 1.70158 would round to 2
        // flashes and finish back at the start, so one flash is used instead.
        case Ease::Flash: return Flash(0, t, s == DefaultOvershoot ? 1 : s);
        case Ease::InFlash: return Flash(1, t, s == DefaultOvershoot ? 1 : s);
        case Ease::OutFlash: return Flash(2, t, s == DefaultOvershoot ? 1 : s);
        case Ease::InOutFlash: return Flash(3, t, s == DefaultOvershoot ? 1 : s);
    }
    return t;
}

// Both sides go through Key, so the table can keep its display spelling. Text that matches no
// entry gives nullopt.
std::optional<Ease> Easing::Parse(std::string_view name) {
    const std::string key = Key(name);
    for (size_t i = 0; i < std::size(Names); ++i) {
        if (Key(Names[i]) == key) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

// `ease` must be one of the enumerators, as it indexes the table directly.
const char* Easing::Name(Ease ease) { return Names[static_cast<int>(ease)]; }

}  // namespace Engine
