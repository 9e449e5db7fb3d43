/*
 * Checks the printf-like tyxString::format: its conversions, its handling of arguments that do not
 * fit the format, and its limit on output length. Most results pass through one helper that
 * formats into a string already holding text, so leftovers would show up. The tables store
 * finished results, which means the format calls of a table run before its first comparison. Each
 * row's label is traced to identify a failure.
 */
#include "framework/core/tyxString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// A scoped enum has no implicit conversion to int, so format has to accept it by itself. The
// explicit value 3 is what %d must print.
enum class Colour { Red = 3 };

template <typename... Args>
tyxString formatted(const char16_t* format, const Args&... args)
{
    tyxString s(u"old");
    return s.format(format, args...);
}

TEST(tyxStringFormatTest, EmptyOrNullFormatKeepsTheText)
{
    tyxString s(u"keep");
    // Here the earlier text is kept, whereas any other format replaces it.
    EXPECT_EQ(s.format(u""), u"keep");
    EXPECT_EQ(s.format(static_cast<const char16_t*>(nullptr), 5), u"keep");
}

TEST(tyxStringFormatTest, Placeholders)
{
    const tyxString wide(u"Caf\u00E9");
    // The literal is split before the e, which would otherwise be read as part of the hex escape.
    const std::string narrow = "Gr\xC3\xBC\xC3\x9F" "e";
    struct Case {
        const char* what;
        tyxString result;
        const char16_t* expected;
    };
    // Fixed conversions use the decimal rounding of fromDouble: 2.675 gives 2.68, and the exact
    // tie 2.25 gives 2.3. Zero padding goes behind the sign: -3.142 has six characters, so %08.3f
    // writes -003.142. setInt differs, as it pads in front of the sign.
    const Case cases[] = {
        {"date", formatted(u"%04d%02d%02d", 2026, 3, 7), u"20260307"},
        {"time", formatted(u"%02d:%02d", 9, 5), u"09:05"},
        {"negative", formatted(u"%d", -42), u"-42"},
        {"width", formatted(u"[%5d]", 42), u"[   42]"},
        {"left", formatted(u"[%-5d]", 42), u"[42   ]"},
        {"plus", formatted(u"%+d %+d", 5, -5), u"+5 -5"},
        {"zero pad negative", formatted(u"%05d", -42), u"-0042"},
        {"precision int", formatted(u"%.3d", 7), u"007"},
        {"star width", formatted(u"[%*d]", 5, 42), u"[   42]"},
        {"long", formatted(u"%ld", 7L), u"7"},
        {"int64", formatted(u"%lld", static_cast<long long>(9000000000LL)), u"9000000000"},
        {"unsigned", formatted(u"%u", 3000000000u), u"3000000000"},
        {"hex", formatted(u"%x %X %#x", 255, 255, 255), u"ff FF 0xff"},
        {"octal", formatted(u"%o", 8), u"10"},
        {"char", formatted(u"%c%c", u'A', 'b'), u"Ab"},
        {"percent", formatted(u"100%%"), u"100%"},
        {"wide text", formatted(u"<%s>", wide.c_str()), u"<Caf\u00E9>"},
        {"string object", formatted(u"<%s>", wide), u"<Caf\u00E9>"},
        {"narrow utf8", formatted(u"<%s>", narrow), u"<Gr\u00FC\u00DFe>"},
        {"narrow pointer", formatted(u"<%s>", "abc"), u"<abc>"},
        {"text width", formatted(u"[%-6s][%6s]", u"ab", u"cd"), u"[ab    ][    cd]"},
        {"text precision", formatted(u"%.3s", u"abcdef"), u"abc"},
        {"fixed", formatted(u"%f", 1.5), u"1.500000"},
        {"amount", formatted(u"%.2f", 2.675), u"2.68"},
        {"amount 0.02", formatted(u"%0.02f", 1.005), u"1.01"},
        {"whole", formatted(u"%0.0f", 2.5), u"3"},
        {"negative zero", formatted(u"%.2f", -0.001), u"0.00"},
        {"fixed width", formatted(u"[%5.1f]", 3.14159), u"[  3.1]"},
        {"fixed zero pad", formatted(u"%08.3f", -3.14159), u"-003.142"},
        {"exponent", formatted(u"%e", 12345.678), u"1.234568e+04"},
        {"general", formatted(u"%g %G", 0.0001, 1e-10), u"0.0001 1E-10"},
        {"float", formatted(u"%.1f", 2.25f), u"2.3"},
        {"windows size prefix", formatted(u"%I64d", static_cast<long long>(-5)), u"-5"},
        {"enum", formatted(u"%d", Colour::Red), u"3"},
        {"views", formatted(u"%s%s", std::u16string_view(u"ab"), std::string_view("cd")), u"abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, c.expected);
    }
}

// A mismatched format must never crash or read what was not passed.
TEST(tyxStringFormatTest, MismatchesAreHarmless)
{
    struct Case {
        const char* what;
        tyxString result;
        const char16_t* expected;
    };
    // The argument's own type decides how it is read, so text given to %d is printed as text and
    // 3.9 is cut to 3. A missing argument or null pointer adds nothing: "%d-%d-%s" with only 1
    // gives "1--". Unknown conversions and a trailing percent are copied as they stand. In the
    // last row the arguments point into the string being formatted, so the result must be complete
    // before the old text is overwritten.
    const Case cases[] = {
        {"number for %s", formatted(u"%s", 42), u"42"},
        {"double for %s", formatted(u"%s", 2.5), u"2.5"},
        {"text for %d", formatted(u"%d", u"abc"), u"abc"},
        {"text for %f", formatted(u"%.2f", "x"), u"x"},
        {"double for %d", formatted(u"%d", 3.9), u"3"},
        {"int for %f", formatted(u"%.1f", 2), u"2.0"},
        {"missing argument", formatted(u"%d-%d-%s", 1), u"1--"},
        {"no arguments", formatted(u"%s and %d"), u" and "},
        {"extra arguments", formatted(u"%d", 1, 2, 3), u"1"},
        {"unknown conversion", formatted(u"a%qb", 5), u"a%qb"},
        {"trailing percent", formatted(u"50%", 5), u"50%"},
        {"null wide text", formatted(u"[%s]", static_cast<const char16_t*>(nullptr)), u"[]"},
        {"null narrow text", formatted(u"[%s]", static_cast<const char*>(nullptr)), u"[]"},
        {"own text", [] { tyxString s(u"ab"); return s.format(u"%s%s", s, s.c_str()); }(), u"abab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, c.expected);
    }
}

TEST(tyxStringFormatTest, OutputIsBounded)
{
    const tyxString longText = tyxString().fill(u'x', 10000);
    // The result is cut at 8095 characters, although the argument alone has 10000.
    EXPECT_EQ(formatted(u"%s", longText).length(), 8095);
    // The cut takes the end of the output; the literal text in front stays.
    EXPECT_EQ(formatted(u"ab%s", longText).left(3), u"abx");
    EXPECT_LE(formatted(u"%999999999d", 1).length(), 8095);
    EXPECT_LE(formatted(u"%.999999999f", 1.0).length(), 8095);
    EXPECT_LE(formatted(u"%*d", 2000000000, 1).length(), 8095);
    // A negative star width means left alignment at its absolute value. INT64_MIN has no positive
    // counterpart in 64 bits, so it can't simply be negated.
    EXPECT_EQ(formatted(u"%*d|", INT64_MIN, 1).length(), 8095); // left-aligned, widest field
    EXPECT_EQ(formatted(u"%*d|", std::int64_t{-3}, 1), u"1  |");
    // 301 integer digits, the point and six decimals make 308.
    EXPECT_EQ(formatted(u"%f", 1e300).length(), 308);
}

} // namespace
