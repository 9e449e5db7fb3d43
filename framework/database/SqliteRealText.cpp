// SQLite's text of a REAL without its printf where the value allows it.
//
// SQLite rounds a REAL to 15 significant digits, drops trailing zeros and keeps ".0" on a
// whole number; it writes fixed notation for decimal exponents -4..14. A value whose
// shortest round-trip spelling has at most 15 digits rounds to exactly those digits (the
// value lies within half a unit in the last binary place of them, far inside half a unit
// of the 15th digit), so that spelling, laid out in fixed notation, is SQLite's text.
// Everything else (more digits, an exponent outside the range, zero, infinities) goes to
// sqlite3_snprintf with SQLite's own format.
#include "framework/database/SqliteRealText.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstring>

std::size_t sqliteRealText(double value, char* out)
{
    if (std::isfinite(value) && value != 0) {
        // d.dddde±XX, the shortest digits that read back as the value.
        char scientific[32];
        const std::to_chars_result made =
            std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
        if (made.ec == std::errc()) {
            const char* at = scientific;
            const char* end = made.ptr;
            const bool negative = *at == '-';
            if (negative)
                ++at;
            char digits[20];
            std::size_t count = 0;
            while (at < end && *at != 'e' && count < sizeof digits) {
                if (*at != '.')
                    digits[count++] = *at;
                ++at;
            }
            int exponent = 0;
            // to_chars ends nothing with a 0: the exponent is read within what it wrote.
            const char* power = at + 1;
            if (power < end && *power == '+')
                ++power;
            const bool read = at < end && *at == 'e' && std::from_chars(power, end, exponent).ptr == end;
            if (read && count <= 15) {
                if (exponent >= -4 && exponent <= 14) {
                    std::size_t length = 0;
                    if (negative)
                        out[length++] = '-';
                    if (exponent < 0) {
                        out[length++] = '0';
                        out[length++] = '.';
                        for (int zero = exponent + 1; zero < 0; ++zero)
                            out[length++] = '0';
                        std::memcpy(out + length, digits, count);
                        length += count;
                    } else {
                        const auto whole = static_cast<std::size_t>(exponent) + 1;
                        for (std::size_t i = 0; i < whole; ++i)
                            out[length++] = i < count ? digits[i] : '0';
                        out[length++] = '.';
                        if (count > whole) {
                            std::memcpy(out + length, digits + whole, count - whole);
                            length += count - whole;
                        } else {
                            out[length++] = '0';
                        }
                    }
                    return length;
                }
            }
        }
    }
    char text[realTextCapacity];
    sqlite3_snprintf(static_cast<int>(sizeof text), text, "%!.15g", value);
    const std::size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return length;
}
