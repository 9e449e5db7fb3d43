// tyxString::format: printf-style placeholders over arguments that carry their own type,
// so no placeholder can read past or beside what the caller passed.
#include "framework/core/tyxDecimalText.h"
#include "framework/core/tyxString.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Expands a printf-style format into a new string of at most this many UTF-16 units. formatWith
// copies plain characters, reads each placeholder into a Spec, takes the arguments strictly in
// order and picks a converter by both the conversion letter and the kind of the argument. The
// converters for text, integers and floating-point values each build a sign or prefix and a body,
// then hand them to appendField, which alone deals with the width. The object's own text is
// replaced at the very end.
constexpr std::size_t maximumOutput = 8095;
// Widths and precisions are clamped to this, which keeps the int arithmetic on them far from
// overflow.
constexpr int maximumField = static_cast<int>(maximumOutput);

// One parsed placeholder. formatWith also fills it by position in braces, so the order of the
// fields must not change without changing those places.
struct Spec {
    bool leftAlign = false;
    bool plus = false;
    bool space = false;
    bool zeroPad = false;
    bool alternate = false;
    int width = 0;
    int precision = -1; // -1: none given
    char16_t conversion = 0;
};

// Turns each byte into one UTF-16 unit, which is right for ASCII such as the digits, signs and
// letters produced here, but not for UTF-8 text.
std::u16string widen(std::string_view ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

// Pads a converted field to its width. For numbers, zeros go after the sign or prefix.
void appendField(std::u16string& out, const Spec& spec, std::u16string_view prefix, std::u16string_view body,
                 bool numeric)
{
    const int length = static_cast<int>(prefix.size() + body.size());
    // A field longer than its width is written whole; a width never cuts anything.
    const int padding = std::max(0, spec.width - length);
    if (spec.leftAlign) {
        out.append(prefix).append(body).append(static_cast<std::size_t>(padding), u' ');
    } else if (numeric && spec.zeroPad) {
        // With width 8, "-" and "42" become "-0000042" here, but "     -42" in the branch below.
        out.append(prefix).append(static_cast<std::size_t>(padding), u'0').append(body);
    } else {
        out.append(static_cast<std::size_t>(padding), u' ').append(prefix).append(body);
    }
}

void appendText(std::u16string& out, const Spec& spec, std::u16string text)
{
    // For text the precision is a maximum length, counted in UTF-16 units.
    if (spec.precision >= 0 && static_cast<std::size_t>(spec.precision) < text.size())
        text.resize(static_cast<std::size_t>(spec.precision));
    appendField(out, spec, u"", text, false);
}

// A minus wins over the "+" flag, and "+" wins over the space flag.
std::u16string signPrefix(bool negative, const Spec& spec)
{
    if (negative)
        return u"-";
    if (spec.plus)
        return u"+";
    if (spec.space)
        return u" ";
    return u"";
}

void appendInteger(std::u16string& out, Spec spec, const tyxFormatArg& arg)
{
    bool negative = false;
    std::uint64_t magnitude = 0;
    int base = 10;
    const char16_t c = spec.conversion;
    if (c == u'x' || c == u'X')
        base = 16;
    else if (c == u'o')
        base = 8;
    // An unsigned argument under %d keeps its full value: 3000000000 prints as such instead of
    // turning negative. It then gets no sign prefix, even with the "+" flag.
    const bool isSigned = (c == u'd' || c == u'i') && arg.kind() != tyxFormatArg::Kind::Unsigned;
    if (isSigned) {
        const std::int64_t v = arg.asSigned();
        // Unsigned negation also holds for the smallest 64-bit value, whose positive counterpart
        // does not fit in a signed one.
        negative = v < 0;
        magnitude = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    } else {
        magnitude = arg.asUnsigned();
    }
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, base).ptr;
    std::string digits(buffer, end);
    if (c == u'X')
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](char d) { return (d >= 'a' && d <= 'f') ? static_cast<char>(d - 32) : d; });
    // For integers the precision is a minimum number of digits: %.5d prints 42 as "00042", and
    // %.0d prints nothing for 0.
    if (spec.precision >= 0) {
        if (spec.precision == 0 && magnitude == 0)
            digits.clear();
        if (digits.size() < static_cast<std::size_t>(spec.precision))
            digits.insert(0, static_cast<std::size_t>(spec.precision) - digits.size(), '0');
        spec.zeroPad = false; // a precision overrides the 0 flag, as in C
    }
    std::u16string prefix = isSigned ? signPrefix(negative, spec) : std::u16string();
    // %#06x with 255 gives "0x00ff", since the prefix is kept apart from the digits and the zeros
    // go between them. Octal has no prefix, just one leading zero, which is not added when the
    // precision already supplied it.
    if (spec.alternate && magnitude != 0) {
        if (base == 16)
            prefix += (c == u'X') ? u"0X" : u"0x";
        else if (base == 8 && (digits.empty() || digits[0] != '0'))
            digits.insert(0, 1, '0');
    }
    appendField(out, spec, prefix, widen(digits), true);
}

void appendFloating(std::u16string& out, Spec spec, double value)
{
    const char16_t c = spec.conversion;
    const bool upper = (c == u'F' || c == u'E' || c == u'G');
    if (!std::isfinite(value)) {
        std::string text = std::isnan(value) ? "nan" : "inf";
        if (upper)
            std::transform(text.begin(), text.end(), text.begin(), [](char d) { return static_cast<char>(d - 32); });
        // Zeros in front of "inf" or "nan" would make no sense, so the width is filled with
        // blanks.
        spec.zeroPad = false;
        appendField(out, spec, signPrefix(std::signbit(value) && !std::isnan(value), spec), widen(text), true);
        return;
    }
    const int precision = std::min(spec.precision < 0 ? 6 : spec.precision, 340);
    std::string body;
    bool negative = false;
    if (c == u'f' || c == u'F') {
        // Same rounding as setDouble: half away from zero on the decimal value.
        body = decimalFixedText(value, precision);
        // The minus moves from the body to the prefix; otherwise zero padding would be placed in
        // front of it.
        if (!body.empty() && body[0] == '-') {
            negative = true;
            body.erase(0, 1);
        }
        if (spec.alternate && precision == 0)
            body.push_back('.');
    } else {
        // A negative zero prints without a minus in the e and g forms.
        negative = std::signbit(value) && value != 0.0;
        char buffer[512];
        const auto format = (c == u'e' || c == u'E') ? std::chars_format::scientific : std::chars_format::general;
        // %g counts significant digits, so a precision of 0 is taken as 1, as in C.
        const int p = (format == std::chars_format::general && precision == 0) ? 1 : precision;
        // Limiting the precision to 300 makes the longest result, digits plus point, leading zeros
        // or exponent, fit the 512-character buffer.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), format, std::min(p, 300));
        body.assign(buffer, result.ec == std::errc() ? result.ptr : buffer);
        if (upper)
            std::transform(body.begin(), body.end(), body.begin(),
                           [](char d) { return d == 'e' ? 'E' : d; });
    }
    appendField(out, spec, signPrefix(negative, spec), widen(body), true);
}

bool isConversion(char16_t c)
{
    return std::u16string_view(u"diuxXocsfFeEgG").find(c) != std::u16string_view::npos;
}

} // namespace

tyxString& tyxString::formatWith(const char16_t* formatText, const tyxFormatArg* args, int count)
{
    // A null or empty format leaves the string as it was; it does not clear it.
    if (!formatText || !*formatText)
        return *this;
    const std::u16string_view format(formatText);
    std::u16string out;
    out.reserve(std::min<std::size_t>(format.size() + 32, maximumOutput));
    int nextArg = 0;
    // Past the last argument this yields a default one, so a format with too many placeholders
    // never reads beyond args.
    const auto takeArg = [&]() -> tyxFormatArg { return nextArg < count ? args[nextArg++] : tyxFormatArg(); };
    const auto readNumber = [&](std::size_t& i) {
        int value = 0;
        while (i < format.size() && format[i] >= u'0' && format[i] <= u'9') {
            // Clamping at each digit, not after the loop, keeps a long run of digits from
            // overflowing value.
            value = std::min(maximumField, value * 10 + (format[i] - u'0'));
            ++i;
        }
        return value;
    };

    std::size_t i = 0;
    while (i < format.size() && out.size() < maximumOutput) {
        const char16_t c = format[i];
        if (c != u'%') {
            out.push_back(c);
            ++i;
            continue;
        }
        const std::size_t specStart = i++;
        if (i < format.size() && format[i] == u'%') {
            out.push_back(u'%');
            ++i;
            continue;
        }
        Spec spec;
        // Flags may come in any order and repeat. A leading 0 is taken here as a flag, so "%08d"
        // means zero padding with width 8.
        for (; i < format.size(); ++i) {
            const char16_t f = format[i];
            if (f == u'-')
                spec.leftAlign = true;
            else if (f == u'+')
                spec.plus = true;
            else if (f == u' ')
                spec.space = true;
            else if (f == u'0')
                spec.zeroPad = true;
            else if (f == u'#')
                spec.alternate = true;
            else
                break;
        }
        if (i < format.size() && format[i] == u'*') {
            ++i;
            // A "*" uses up an argument before the value does: width first, then precision, then
            // the value. A width of -12 means left-aligned in 12 places.
            const std::int64_t w = takeArg().asSigned();
            if (w < 0)
                spec.leftAlign = true;
            // Clamp before negating: -w overflows for the smallest 64-bit value.
            spec.width = w < 0 ? static_cast<int>(-std::max<std::int64_t>(w, -maximumField))
                               : static_cast<int>(std::min<std::int64_t>(maximumField, w));
        } else {
            spec.width = readNumber(i);
        }
        if (i < format.size() && format[i] == u'.') {
            ++i;
            if (i < format.size() && format[i] == u'*') {
                ++i;
                const std::int64_t p = takeArg().asSigned();
                // A negative precision from an argument counts as none given, whereas "%.f", with
                // no digits after the point, means 0.
                spec.precision = p < 0 ? -1 : static_cast<int>(std::min<std::int64_t>(maximumField, p));
            } else {
                spec.precision = readNumber(i);
            }
        }
        if (format.substr(i, 3) == u"I64" || format.substr(i, 3) == u"I32")
            i += 3; // the Windows size prefixes
        // Length modifiers are skipped without effect, because the argument knows its own type:
        // %d, %ld and %lld print the same.
        while (i < format.size() && std::u16string_view(u"hljztLq").find(format[i]) != std::u16string_view::npos)
            ++i;
        if (i >= format.size() || !isConversion(format[i])) {
            // Not a placeholder we know: keep it as written.
            const std::size_t end = std::min(i + 1, format.size());
            out.append(format.substr(specStart, end - specStart));
            i = end;
            continue;
        }
        spec.conversion = format[i++];
        // Must follow the "*" width, which can also turn on left alignment.
        if (spec.leftAlign)
            spec.zeroPad = false;
        const tyxFormatArg arg = takeArg();
        const tyxFormatArg::Kind kind = arg.kind();
        if (kind == tyxFormatArg::Kind::None)
            continue; // missing argument: the placeholder prints nothing
        const bool isText = kind == tyxFormatArg::Kind::WideText || kind == tyxFormatArg::Kind::NarrowText;
        switch (spec.conversion) {
        case u's':
            appendText(out, spec, arg.asText());
            break;
        case u'c':
            // Text given to %c prints as text, not just its first character. A number prints as
            // one UTF-16 unit, and 0 as an empty field that still fills the width.
            if (isText)
                appendText(out, spec, arg.asText());
            else
                appendText(out, Spec{spec.leftAlign, false, false, false, false, spec.width, -1, u'c'},
                           arg.asSigned() ? std::u16string(1, static_cast<char16_t>(arg.asSigned())) : u"");
            break;
        case u'f':
        case u'F':
        case u'e':
        case u'E':
        case u'g':
        case u'G':
            // Text under a numeric conversion is printed as it stands. The fresh Spec drops the
            // precision, so "%.2f" does not cut the text to two characters.
            if (isText)
                appendText(out, Spec{spec.leftAlign, false, false, false, false, spec.width, -1, u's'}, arg.asText());
            else
                appendFloating(out, spec, arg.asDouble());
            break;
        default: // d i u x X o
            // An infinity or NaN has no integer value, so under %d or %i it goes to appendFloating
            // and prints as "inf" or "nan".
            if (isText)
                appendText(out, Spec{spec.leftAlign, false, false, false, false, spec.width, -1, u's'}, arg.asText());
            else if (kind == tyxFormatArg::Kind::Double && (spec.conversion == u'd' || spec.conversion == u'i') &&
                     !std::isfinite(arg.asDouble()))
                appendFloating(out, Spec{spec.leftAlign, spec.plus, spec.space, false, false, spec.width, -1, u'f'},
                               arg.asDouble());
            else
                appendInteger(out, spec, arg);
            break;
        }
    }
    // The loop checks the length between fields, so the last field may have gone past the limit.
    if (out.size() > maximumOutput)
        out.resize(maximumOutput);
    // Replaced last, so a format that points into this string's own text stays readable during the
    // loop.
    m_text = std::move(out);
    return *this;
}
