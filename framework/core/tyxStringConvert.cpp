// Numbers, masks and UTF-8 for tyxString, and the single-character tests.
// Nothing here reads the user's locale: numbers use "." and no grouping everywhere.
#include "framework/core/tyxDecimalText.h"
#include "framework/core/tyxString.h"
#include "framework/core/Utf8Sequence.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwctype>
#include <limits>
#include <locale.h>

namespace {

// Turns text into numbers and back, fills masks, and converts between UTF-16 and UTF-8. Parsing
// skips leading white space, stops at the first character that does not fit, answers 0 when there
// are no digits and saturates when the value is too large. Writing a double first tries an exact
// path through a whole number of units and otherwise falls back on rounded decimal text. Digits
// produced as ASCII bytes enter the string through utf8ToWide, which shares its decoder with
// fromUtf8. The character tests settle ASCII themselves and ask one shared neutral locale about
// letters beyond it.
bool isWhiteSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// A value that is already the double nearest to a whole number of units of its last
// decimal (an amount rounded to cents, the usual case) stands for exactly that decimal:
// its digits are those of the whole number, so neither a rounding nor the 15-digit
// reading is needed. units receives that number. Only for up to 14 digits, where the
// 15-digit reading of such a double gives the decimal back exactly.
bool wholeUnitsOf(double value, int decimals, std::int64_t& units)
{
    // Indexed by decimals, so the range check must stay ahead of the lookup, and allowing more
    // decimals means adding entries here.
    static constexpr double powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    if (decimals < 1 || decimals > 6 || !std::isfinite(value))
        return false;
    const double scale = powers[decimals];
    // 12.34 with 2 decimals gives units 1234, and 1234 / 100 is 12.34 again, so the value
    // qualifies. 1.005 gives units 100, and 100 / 100 is not 1.005, so the caller has to round.
    const double scaled = value * scale;
    // The bound also keeps llround well inside 64 bits, and a product that overflowed to infinity
    // is refused here too.
    if (!(std::fabs(scaled) < 1e14))
        return false;
    units = std::llround(scaled);
    // The quotient is rounded correctly: equal only when value is the nearest double.
    return static_cast<double>(units) / scale == value;
}

// The fixed text of units / 10^decimals, as decimalFixedText writes it.
void writeUnits(std::int64_t units, int decimals, std::u16string& out)
{
    char digits[24];
    const bool negative = units < 0;
    // Negating in unsigned arithmetic is defined even for the smallest 64-bit value, where -units
    // would overflow.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const int count = static_cast<int>(end - digits);
    // Digits that stand before the point; 0 means the value is below one and needs a written "0"
    // there.
    const int whole = count > decimals ? count - decimals : 0;
    out.clear();
    if (negative)
        out.push_back(u'-');
    if (whole == 0)
        out.push_back(u'0');
    for (int i = 0; i < whole; ++i)
        out.push_back(static_cast<char16_t>(digits[i]));
    out.push_back(u'.');
    // A negative index stands for a missing leading zero. Units -5 with 2 decimals has count 1, so
    // i runs from -1 to 0 and the text becomes "-0.05".
    for (int i = count - decimals; i < count; ++i)
        out.push_back(i < 0 ? u'0' : static_cast<char16_t>(digits[i]));
}

// Leading integer with saturation at [minimum, maximum].
std::int64_t readInteger(std::u16string_view text, std::int64_t minimum, std::int64_t maximum)
{
    std::size_t i = 0;
    while (i < text.size() && isWhiteSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Accumulate as a negative number: its range reaches the minimum.
    std::int64_t value = 0;
    // For a positive number the floor is -maximum, not minimum, so that the final negation cannot
    // overflow.
    const std::int64_t limit = negative ? minimum : -maximum;
    bool saturated = false;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i) {
        const int digit = text[i] - u'0';
        if (saturated)
            continue;
        // Tests before multiplying, so value itself never overflows. Division truncates toward
        // zero, which is rounding up for these negative numbers. With 32-bit limits, "2147483648"
        // reaches -214748364 and digit 8; the bound is -214748363, so it saturates. With a minus
        // sign the bound is -214748364 and the minimum is read exactly.
        if (value < (limit + digit) / 10) {
            saturated = true;
            continue;
        }
        value = value * 10 - digit;
    }
    if (saturated)
        return negative ? minimum : maximum;
    return negative ? value : -value;
}

// The wide-character tables of the neutral UTF-8 locale, never the user's own locale.
locale_t unicodeCharacterLocale()
{
    // Created once on first use and kept for the life of the process. It is null when the system
    // lacks this locale, so each caller tests it and has a fallback.
    static const locale_t locale = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        return l;
    }();
    return locale;
}

bool isSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

} // namespace

// Single characters

bool isAlphaNumeric(char16_t c)
{
    if (isAsciiLetter(c) || isAsciiDigit(c))
        return true;
    // A surrogate is half of a character, so it has no class of its own to look up.
    if (c < 0x80 || isSurrogate(c))
        return false;
    if (locale_t l = unicodeCharacterLocale())
        return iswalnum_l(static_cast<wint_t>(c), l) != 0;
    // Used when the locale could not be created. 0xD7 and 0xF7 are the multiplication and division
    // signs, which sit among the letters.
    return c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7; // Latin-1 letters
}

bool isDigit(char16_t c) { return isAsciiDigit(c); }

bool isPrintable(char16_t c)
{
    if (c >= 0x20 && c <= 0x7E)
        return true;
    // 0x7F to 0x9F are DEL and the C1 control characters.
    if (c < 0xA0 || isSurrogate(c))
        return false;
    if (locale_t l = unicodeCharacterLocale())
        return iswprint_l(static_cast<wint_t>(c), l) != 0;
    return c <= 0xFF;
}

bool isPrintableAscii(char16_t c)
{
    // This accepts letters and digits beyond ASCII as well, such as U+00E9; the range test below
    // then adds the ASCII space and punctuation, except the backtick.
    if (isAlphaNumeric(c))
        return true;
    return c >= 0x20 && c <= 0x7E && c != u'`';
}

// Changes ASCII letters alone, so an accented letter comes back as it was and the result does not
// depend on a locale.
char16_t toUpperChar(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }
char16_t toLowerChar(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

// Text to number

int tyxString::toInt() const
{
    return static_cast<int>(readInteger(view(), std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max()));
}

// Saturates at the 32-bit limits, like toInt; use toInt64 for larger values.
int tyxString::toLong() const { return toInt(); }

std::int64_t tyxString::toInt64() const
{
    return readInteger(view(), std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

// Copies the part of the text that forms a number into plain ASCII and lets std::from_chars
// convert it, which ignores the locale. Since from_chars accepts neither leading white space nor a
// leading "+", both are dropped on the way.
double tyxString::toDouble() const
{
    const std::u16string_view text = view();
    std::size_t i = 0;
    while (i < text.size() && isWhiteSpace(text[i]))
        ++i;
    std::string number;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        if (negative)
            number.push_back('-');
        ++i;
    }
    // Where the first significant digit stands, to tell overflow from underflow below.
    int digits = 0;
    int integerDigits = 0;
    int firstSignificant = -1;
    const auto takeDigit = [&](char16_t c) {
        // Counts positions across the point: in "0.001" the first significant digit has index 3,
        // with integerDigits 1.
        if (c != u'0' && firstSignificant < 0)
            firstSignificant = digits;
        ++digits;
        number.push_back(static_cast<char>(c));
    };
    for (; i < text.size() && isAsciiDigit(text[i]); ++i)
        takeDigit(text[i]);
    integerDigits = digits;
    if (i < text.size() && text[i] == u'.') {
        number.push_back('.');
        for (++i; i < text.size() && isAsciiDigit(text[i]); ++i)
            takeDigit(text[i]);
    }
    // Covers empty text, a lone sign and a lone point; ".5" and "5." both have a digit and go on.
    if (digits == 0)
        return 0.0;
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        std::size_t j = i + 1;
        const std::size_t signAt = j;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const std::size_t exponentStart = j;
        while (j < text.size() && isAsciiDigit(text[j]))
            ++j;
        if (j > exponentStart) { // an "e" without digits is not part of the number
            number.push_back('e');
            for (std::size_t k = signAt; k < j; ++k)
                number.push_back(static_cast<char>(text[k]));
            // toInt64 saturates, so an exponent with a great many digits keeps its sign instead of
            // wrapping round.
            exponent = tyxString(text.substr(signAt, j - signAt)).toInt64();
        }
    }
    // All digits are zero, so the exponent does not matter, and "-0" gives a plain zero without a
    // sign.
    if (firstSignificant < 0)
        return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Saturate rather than return an infinity that would spread through totals.
        const std::int64_t leadingPower = (integerDigits - 1 - firstSignificant) + std::clamp<std::int64_t>(exponent, -1000000000, 1000000000);
        if (leadingPower < 0)
            return 0.0;
        return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    if (result.ec != std::errc())
        return 0.0;
    return value == 0.0 ? 0.0 : value;
}

// Number to text

tyxString& tyxString::setInt(int value, int width, char16_t fill)
{
    *this = fromInt64(value);
    return padLeft(width, fill);
}

tyxString& tyxString::setLong(long value, int width, char16_t fill)
{
    *this = fromInt64(value);
    return padLeft(width, fill);
}

tyxString& tyxString::setDouble(double value, int decimals, int width, char16_t fill)
{
    // A count outside 0 to 6 is written with 6 decimals.
    const int written = (decimals < 0 || decimals > 6) ? 6 : decimals;
    // With no decimals this path is skipped, because writeUnits always writes a point. A negative
    // zero gives units 0 and so prints without a sign.
    if (std::int64_t units = 0; written > 0 && wholeUnitsOf(value, written, units)) {
        std::u16string text;
        text.reserve(24);
        writeUnits(units, written, text);
        *this = tyxString(std::u16string_view(text));
        return padLeft(width, fill);
    }
    const double rounded = decimals > 0 ? roundToDecimals(value, decimals) : value;
    *this = utf8ToWide(decimalFixedText(rounded, written));
    return padLeft(width, fill);
}

tyxString tyxString::fromInt(int value) { return fromInt64(value); }
tyxString tyxString::fromLong(long value) { return fromInt64(value); }

tyxString tyxString::fromInt64(std::int64_t value)
{
    // The longest result, the smallest 64-bit value, takes 20 characters, so the conversion cannot
    // run out of room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return utf8ToWide(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

tyxString tyxString::fromDouble(double value, int decimals)
{
    tyxString result;
    return result.setDouble(value, decimals, -1, u'0');
}

double roundToDecimals(double value, int decimals)
{
    if (decimals < 1 || !std::isfinite(value))
        return value;
    // Returning value itself keeps a number that needs no rounding bit for bit, and saves the trip
    // through text.
    if (std::int64_t units = 0; wholeUnitsOf(value, decimals, units) || !decimalRoundingChanges(value, decimals))
        return value;
    const std::string text = decimalFixedText(value, decimals);
    double result = 0.0;
    // Reading the rounded text back gives the double nearest to that decimal, which multiplying
    // and dividing by a power of ten would not guarantee.
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result == 0.0 ? 0.0 : result;
}

// Masks and zeros

tyxString& tyxString::applyMask(const tyxString& mask)
{
    const std::u16string_view t = view();
    const std::u16string_view m = mask.view();
    // The result starts as the mask with blank placeholders, so places the text does not reach
    // stay blank and the length is always that of the mask.
    std::u16string result(m);
    for (char16_t& c : result)
        if (c == u'#' || c == u'*')
            c = u' ';
    std::size_t i = 0;
    std::size_t j = 0;
    while (j < t.size() && i < m.size()) {
        // A "#" waits for a digit and discards other characters. Mask "##/##" with text "1a23"
        // gives "12/3 ": the "a" is dropped, and the slash is passed without using up a character
        // of the text.
        if (m[i] == u'#') {
            if (isAsciiDigit(t[j]))
                result[i++] = t[j];
            ++j;
        } else if (m[i] == u'*') {
            result[i++] = t[j++];
        } else {
            ++i;
        }
    }
    // The text was read through a view until here, so it may be replaced only after the loop.
    // Characters left over when the mask is full are lost.
    m_text = std::move(result);
    return *this;
}

tyxString tyxString::withoutLeadingZeros()
{
    // Works on this object, so the caller's own string is trimmed too, not just the returned copy.
    trim();
    // "0007" gives "7", while a text of zeros alone gives an empty string rather than "0".
    const std::size_t first = m_text.find_first_not_of(u'0');
    tyxString result(first == std::u16string::npos ? std::u16string_view() : view().substr(first));
    return result.trim();
}

// UTF-8

namespace {

constexpr char16_t replacementCharacter = 0xFFFD;

// Decodes well-formed sequences (Unicode table 3-7); each maximal ill-formed subpart
// becomes one U+FFFD, so a bad byte never swallows the valid bytes after it.
std::u16string decodeUtf8(std::string_view bytes)
{
    std::u16string out;
    // Enough for any input: a sequence of one to three bytes becomes one UTF-16 unit, four bytes
    // become two, and an ill-formed subpart becomes one.
    out.reserve(bytes.size());
    // A zero byte ends the text, even when the view goes on after it.
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != 0;) {
        char32_t cp = 0;
        std::size_t subpart = 0;
        const std::size_t length = readUtf8Sequence(bytes, i, cp, subpart);
        if (length == 0) {
            out.push_back(replacementCharacter);
            // The loop advances by this amount alone on bad input, so readUtf8Sequence has to
            // report at least 1 here.
            i += subpart;
            continue;
        }
        appendUtf16(out, cp);
        i += length;
    }
    return out;
}

std::string encodeUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Writes one code point in the shortest form. U+20AC takes the three-byte branch and becomes
    // E2 82 AC.
    const auto put = [&](char32_t cp) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // extra increment skips the second half, which would otherwise be replaced as a stray
            // surrogate.
            put(0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (isSurrogate(c)) {
            // A surrogate without its partner has no valid UTF-8 form, so it is written as U+FFFD.
            put(replacementCharacter);
        } else {
            put(c);
        }
    }
    return out;
}

} // namespace

std::string tyxString::toUtf8() const { return encodeUtf8(view()); }

tyxString& tyxString::fromUtf8(std::string_view bytes)
{
    m_text = decodeUtf8(bytes);
    return *this;
}

tyxString utf8ToWide(std::string_view bytes)
{
    tyxString result;
    return result.fromUtf8(bytes);
}

std::string wideToUtf8(const char16_t* text)
{
    // A view cannot be built from a null pointer, so null is answered with an empty string. Other
    // text is read up to its terminating zero.
    return text ? encodeUtf8(std::u16string_view(text)) : std::string();
}

std::string wideToUtf8(const tyxString& text) { return text.toUtf8(); }
