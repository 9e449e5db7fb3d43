#include "framework/core/tyxDecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int significantDigits = 15;

// The value as `significantDigits` digits d1..d15 and the count of them that stand before
// the decimal point (the value is 0.d1d2... * 10^pointPosition).
struct DecimalDigits {
    std::string digits;
    int pointPosition = 0;
    bool negative = false;
    bool zero = true;
};

DecimalDigits decimalDigitsOf(double value)
{
    DecimalDigits result;
    result.negative = std::signbit(value);
    if (value == 0.0)
        return result;
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                   significantDigits - 1)
                         .ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            result.digits.push_back(text[i]);
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    const char* first = exponentText.data();
    if (*first == '+')
        ++first;
    std::from_chars(first, exponentText.data() + exponentText.size(), exponent);
    result.pointPosition = exponent + 1;
    result.zero = false;
    return result;
}

} // namespace

bool decimalRoundingChanges(double value, int decimals)
{
    if (!std::isfinite(value) || value == 0.0)
        return false;
    const DecimalDigits d = decimalDigitsOf(value);
    return d.pointPosition + decimals < significantDigits;
}

std::string decimalFixedText(double value, int decimals)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    decimals = std::clamp(decimals, 0, 340);
    DecimalDigits d = decimalDigitsOf(value);

    // Digits kept: those before the point plus `decimals` after it.
    std::string kept;
    int pointPosition = d.pointPosition;
    if (!d.zero) {
        const int keep = pointPosition + decimals;
        if (keep >= significantDigits) {
            kept = d.digits;
        } else if (keep >= 0) {
            kept = d.digits.substr(0, static_cast<std::size_t>(keep));
            if (d.digits[static_cast<std::size_t>(keep)] >= '5') {
                // Half away from zero on the magnitude: carry upward.
                int i = keep - 1;
                for (; i >= 0; --i) {
                    if (kept[static_cast<std::size_t>(i)] == '9') {
                        kept[static_cast<std::size_t>(i)] = '0';
                    } else {
                        ++kept[static_cast<std::size_t>(i)];
                        break;
                    }
                }
                if (i < 0) {
                    kept.insert(kept.begin(), '1');
                    ++pointPosition;
                }
            }
        }
        // keep < 0: the value is below half a unit of the last decimal and rounds to zero.
    }
    const bool isZero = kept.find_first_not_of('0') == std::string::npos;

    // Lay the kept digits around the decimal point, padding with zeros.
    const auto digitAt = [&](int index) { // index 0 is the first digit of `kept`
        return (index >= 0 && index < static_cast<int>(kept.size())) ? kept[static_cast<std::size_t>(index)] : '0';
    };
    std::string out;
    if (d.negative && !isZero)
        out.push_back('-');
    if (isZero || pointPosition <= 0) {
        out.push_back('0');
    } else {
        for (int i = 0; i < pointPosition; ++i)
            out.push_back(digitAt(i));
    }
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i)
            out.push_back(isZero ? '0' : digitAt(pointPosition + i));
    }
    return out;
}
