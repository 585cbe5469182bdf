/*
 * Shortens a count by picking a unit from its size, dividing in single precision and formatting
 * the quotient with one or two optional decimals. Numbers up to 9999, negatives included, are
 * printed exactly. The formatter rounds on decimal digit strings, not on the float itself.
 */
#include "tov/platform/NumberUtility.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace TovFramework {

namespace {

// A float written with at most `decimals` optional decimal places ("#.#" or
// "#.##"): first rounded to 7 significant digits as single precision is
// shown, then to the places, half away from zero; trailing zeros and a bare
// point are dropped.
std::string FormatOptionalDecimals(float value, int decimals) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
    const bool negative = buffer[0] == '-';
    const char* mantissa = buffer + (negative ? 1 : 0);
    std::string digits;
    digits += mantissa[0];
    digits.append(mantissa + 2, 6);
    // For 15.5 the buffer holds 1.550000e+01, so digits is 1550000 and point is 2.
    int point = std::atoi(std::strchr(buffer, 'e') + 1) + 1;  // digits before the decimal point

    const int keep = point + decimals;
    // Too small to reach even the rounding digit: 0.001 with one decimal has point -2 and keep -1.
    if (keep < 0) return "0";
    if (keep < static_cast<int>(digits.size())) {
        // keep indexes the first dropped digit. For 1.25 with one decimal it is 2, and the 5 there
        // turns 12 into 13.
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        int i = keep - 1;
        for (; up && i >= 0; --i) {
            if (digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i)] = '0';
            } else {
                ++digits[static_cast<std::size_t>(i)];
                break;
            }
        }
        // The carry ran off the front: 999.999 with one decimal goes from 9999 to 0000, then 10000
        // with point 4, which reads 1000.
        if (up && i < 0) {
            digits.insert(digits.begin(), '1');
            ++point;
        }
    }
    while (static_cast<int>(digits.size()) < point) digits += '0';

    std::string whole = point > 0 ? digits.substr(0, static_cast<std::size_t>(point)) : "";
    std::string fraction = point > 0 ? digits.substr(static_cast<std::size_t>(point))
                                     : std::string(static_cast<std::size_t>(-point), '0') + digits;
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    const auto firstDigit = whole.find_first_not_of('0');
    whole = firstDigit == std::string::npos ? "" : whole.substr(firstDigit);
    std::string out = (negative ? "-" : "") + whole;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

}  // namespace

std::string NumberUtility::NumToStr(std::int64_t n) {
    if (n <= 9999) return std::to_string(n);
    const float value = static_cast<float>(n);
    // The limits test the rounded float, not n: 999,999,999 becomes 1,000,000,000 and reads 1B.
    if (value < 1000000.0f) return FormatOptionalDecimals(value / 1000.0f, 1) + "K";
    if (value < 1000000000.0f) return FormatOptionalDecimals(value / 1000000.0f, 1) + "M";
    if (value < 1000000000000.0f) return FormatOptionalDecimals(value / 1000000000.0f, 2) + "B";
    return FormatOptionalDecimals(value / 1000000000000.0f, 2) + "T";
}

}  // namespace TovFramework
