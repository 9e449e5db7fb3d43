/*
 * Checks how tyxString and its helper functions turn text into numbers and back, round decimals,
 * fill masks, convert between UTF-8 and UTF-16, and classify characters. Most tests hold a local
 * table of inputs and expected results and walk it in one loop. SCOPED_TRACE names the current row
 * there, so a failure can be traced to its input. The randomized test has no table: it takes
 * decimalFixedText as the reference and compares both fromDouble and roundToDecimals with it.
 * Rounding is half away from zero throughout, and a result of zero carries no minus sign.
 */
#include "framework/core/tyxDecimalText.h"
#include "framework/core/tyxString.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <random>
#include <climits>
#include <cmath>
#include <string>

namespace {

std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // The loop variable must be unsigned. As a signed char, 0xC3 would be -61 and the shift would
    // index before the digit table; unsigned, it gives 12 and 3, so "C3".
    for (unsigned char b : bytes) {
        if (!out.empty())
            out.push_back(' ');
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

// Parsing skips leading white space, takes one optional sign and then digits, and stops at the
// first other character. "- 5" gives 0 because a blank follows the sign, and "0x1F" gives 0
// because the digits end at the x.
TEST(tyxStringConvertTest, TextToInteger)
{
    struct Case {
        const char16_t* text;
        int expected;
    };
    const Case cases[] = {
        {u"  -42abc", -42},
        {u"abc", 0},
        {u"", 0},
        {u"99999999999", INT_MAX},
        {u"-99999999999", INT_MIN},
        {u"2147483647", INT_MAX},
        {u"2147483648", INT_MAX},
        {u"-2147483648", INT_MIN},
        {u"+7", 7},
        {u"5.00", 5},
        {u"3.7", 3},
        {u"\t\n 12", 12},
        {u"- 5", 0},
        {u"0x1F", 0},
        {u"007", 7},
    };
    for (const Case& c : cases) {
        const tyxString s(c.text);
        SCOPED_TRACE(s.toUtf8());
        EXPECT_EQ(s.toInt(), c.expected);
        // toLong is held to the same int limits as toInt: "99999999999" must give INT_MAX even
        // where long has 64 bits and could hold the number.
        EXPECT_EQ(s.toLong(), c.expected);
    }
}

TEST(tyxStringConvertTest, TextToInt64Saturates)
{
    struct Case {
        const char16_t* text;
        std::int64_t expected;
    };
    // The rows sit on both sides of each limit. 9223372036854775807 is still exact and one more is
    // clamped to it, so an overflow must be noticed before the value wraps.
    const Case cases[] = {
        {u"9223372036854775807", INT64_MAX},
        {u"9223372036854775808", INT64_MAX},
        {u"-9223372036854775808", INT64_MIN},
        {u"-9223372036854775809", INT64_MIN},
        {u"99999999999", 99999999999LL},
        {u" -12x", -12},
        {u"x", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.text).toUtf8());
        EXPECT_EQ(tyxString(c.text).toInt64(), c.expected);
    }
}

TEST(tyxStringConvertTest, TextToDouble)
{
    struct Case {
        const char16_t* text;
        double expected;
    };
    // An exponent counts only if digits follow it, so "1e" and "1e+" are both 1. Overflow ends at
    // plus or minus DBL_MAX instead of infinity, and underflow at 0. The range has to be judged on
    // the whole number: in "0.001e310" the exponent alone is too large, but the value 1e307 fits.
    const Case cases[] = {
        {u"3.5e2", 350.0},
        {u"", 0.0},
        {u"abc", 0.0},
        {u"5.", 5.0},
        {u".5", 0.5},
        {u"-.5", -0.5},
        {u"+2.25", 2.25},
        {u"  -3", -3.0},
        {u"12.5abc", 12.5},
        {u"1e", 1.0},
        {u"1e+", 1.0},
        {u"2E-2", 0.02},
        {u"1,5", 1.0}, // "." is the decimal point whatever the locale
        {u".", 0.0},
        {u"-", 0.0},
        {u"inf", 0.0},
        {u"nan", 0.0},
        {u"0x10", 0.0},
        {u"1e999", DBL_MAX},
        {u"-1e999", -DBL_MAX},
        {u"1e-999", 0.0},
        {u"0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         u"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         u"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         u"000000000000000000000000000000000000000000000001",
         0.0},
        {u"0.001e310", 1e307},
        {u"0.1", 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.text).toUtf8());
        // The comparison is exact, without tolerance, so "0.1" must yield the same double as the
        // literal 0.1.
        EXPECT_EQ(tyxString(c.text).toDouble(), c.expected);
    }
    // -0.0 == 0.0 is true, so an equality check can't see the sign; signbit can.
    EXPECT_FALSE(std::signbit(tyxString(u"-0").toDouble()));
}

TEST(tyxStringConvertTest, IntegerToText)
{
    // One object serves all the set calls, so each must replace the text of the call before. The
    // second argument is a minimum width: 123 at width 2 stays whole, and a width of -1 adds
    // nothing.
    tyxString s;
    EXPECT_EQ(s.setInt(7, 3, u'0'), u"007");
    EXPECT_EQ(s.setInt(-5, 3, u'0'), u"0-5"); // the padding goes in front of the sign
    EXPECT_EQ(s.setInt(123, 2, u'0'), u"123");
    EXPECT_EQ(s.setInt(42, -1, u'0'), u"42");
    EXPECT_EQ(s.setLong(-12L, 5, u' '), u"  -12");
    // The magnitude of INT_MIN does not fit an int, so negating it as an int before writing the
    // digits would overflow. INT64_MIN has the same problem in 64 bits.
    EXPECT_EQ(tyxString::fromInt(INT_MIN), u"-2147483648");
    EXPECT_EQ(tyxString::fromLong(0), u"0");
    EXPECT_EQ(tyxString::fromInt64(INT64_MIN), u"-9223372036854775808");
    EXPECT_EQ(tyxString::fromInt64(INT64_MAX), u"9223372036854775807");
}

// Amounts: half away from zero on the decimal the value stands for.
TEST(tyxStringConvertTest, DoubleToText)
{
    struct Case {
        double value;
        int decimals;
        const char16_t* expected;
    };
    // The double nearest 2.675 lies slightly below it, so rounding the binary value would give
    // 2.67; the decimal rule gives 2.68. A count of -1, 7 or 8 decimals yields six. The sign is
    // settled after rounding: -0.004 at 2 decimals becomes "0.00", while -0.005 becomes "-0.01". A
    // carry may lengthen the integer part, as when 999.995 becomes "1000.00".
    const Case cases[] = {
        {12.5, 2, u"12.50"},
        {0.005, 2, u"0.01"},
        {2.5, 0, u"3"},
        {-2.5, 0, u"-3"},
        {-1.25, 1, u"-1.3"},
        {7, -1, u"7.000000"},
        {1.23456789, 8, u"1.234568"},
        {1.23456789, 7, u"1.234568"},
        {0.0, 2, u"0.00"},
        {-0.0, 2, u"0.00"},
        {-0.004, 2, u"0.00"},
        {-0.005, 2, u"-0.01"},
        {2.675, 2, u"2.68"},
        {-2.675, 2, u"-2.68"},
        {1.005, 2, u"1.01"},
        {-1.005, 2, u"-1.01"},
        {2.345, 2, u"2.35"},
        {1.45, 1, u"1.5"},
        {0.125, 2, u"0.13"},
        {-0.125, 2, u"-0.13"},
        {15.007, 2, u"15.01"},
        {-7.9, 2, u"-7.90"},
        {999.995, 2, u"1000.00"},
        {9.9999999, 6, u"10.000000"},
        {0.1 + 0.2, 2, u"0.30"},
        {1.1 * 3, 2, u"3.30"},
        {123456789.125, 2, u"123456789.13"},
        {1e20, 2, u"100000000000000000000.00"},
        {5e-7, 6, u"0.000001"},
        {-5e-7, 6, u"-0.000001"},
        {4e-7, 6, u"0.000000"},
        {0.5, 0, u"1"},
        {0.49, 0, u"0"},
        {100, 0, u"100"},
        {3.14159, 5, u"3.14159"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " at " + std::to_string(c.decimals));
        EXPECT_EQ(tyxString::fromDouble(c.value, c.decimals), c.expected);
    }
    tyxString s;
    // The third argument is the minimum width and the fourth the padding: "3.50" has four
    // characters, so width 8 puts four blanks in front.
    EXPECT_EQ(s.setDouble(3.5, 2, 8, u' '), u"    3.50");
    EXPECT_EQ(s.setDouble(-3.5, 2, 7, u'0'), u"00-3.50");
    // 1e300 has 301 integer digits; the point and two decimals make 304.
    EXPECT_EQ(s.setDouble(1e300, 2).length(), 304); // long, but whole and bounded
}

// Amounts already rounded take a shorter way to their text and rounding: it must give
// exactly what the decimal rule gives, for such values and for their neighbours.
TEST(tyxStringConvertTest, WholeUnitsGiveTheDecimalRuleText)
{
    // A fixed seed repeats the same sequence on each run, so a failing value can be reproduced.
    std::mt19937_64 random(71);
    // Indexed by the number of decimals: powers[2] is 100.
    const double powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    for (int decimals = 1; decimals <= 6; ++decimals) {
        for (int i = 0; i < 20000; ++i) {
            // Cycles through four magnitudes, so small amounts and ones near the limit of a
            // double's precision are both covered for each number of decimals.
            const std::int64_t span = i % 4 == 0 ? 1000 : i % 4 == 1 ? 10000000 : i % 4 == 2 ? 100000000000LL
                                                                                          : 99999999999999LL;
            // The remainder runs from 0 to 2 * span, and subtracting span centres it: span 1000
            // gives -1000 to 1000. The cast to signed comes before the subtraction, because an
            // unsigned difference would wrap for remainders below span.
            const auto units = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(2 * span + 1)) - span;
            const double exact = static_cast<double>(units) / powers[decimals];
            // Each amount is tried with the doubles directly above and below it and with half a
            // unit added. 1234 units at 2 decimals give 12.34, its two neighbours, and 12.345,
            // which is a rounding tie. The 1e300 arguments only set the direction of the step.
            for (double value : {exact, std::nextafter(exact, 1e300), std::nextafter(exact, -1e300),
                                 exact + 0.5 / powers[decimals]}) {
                const std::string expected = decimalFixedText(value, decimals);
                // ASSERT stops the test at the first mismatch; with 480000 values, one fault could
                // otherwise flood the output.
                ASSERT_EQ(tyxString::fromDouble(value, decimals).toUtf8(), expected)
                    << value << " at " << decimals;
                double rounded = 0;
                // Reads the reference text back as a double, independent of the locale, to get the
                // number roundToDecimals should return.
                std::from_chars(expected.data(), expected.data() + expected.size(), rounded);
                // If decimalRoundingChanges reports true, the result must equal the number read
                // from the reference text. If it reports false, the value must come back as it
                // went in.
                if (decimalRoundingChanges(value, decimals))
                    ASSERT_EQ(roundToDecimals(value, decimals), rounded == 0.0 ? 0.0 : rounded)
                        << value << " at " << decimals;
                else
                    ASSERT_EQ(roundToDecimals(value, decimals), value) << value << " at " << decimals;
            }
        }
    }
}

TEST(tyxStringConvertTest, RoundToDecimals)
{
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    // Counts of 0, -1 and 20 leave the value alone, so 1.25 at 0 stays 1.25. This differs from
    // fromDouble, where 0 decimals rounds 2.5 to "3".
    const Case cases[] = {
        {0.125, 2, 0.13},
        {-0.125, 2, -0.13},
        {2.675, 2, 2.68},
        {1.005, 2, 1.01},
        {2.344, 2, 2.34},
        {1.25, 0, 1.25},
        {1.25, -1, 1.25},
        {1.23456789012345, 20, 1.23456789012345},
        {1e300, 2, 1e300},
        {-0.004, 2, 0.0},
        {12345.6789, 3, 12345.679},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " at " + std::to_string(c.decimals));
        EXPECT_EQ(roundToDecimals(c.value, c.decimals), c.expected);
    }
    EXPECT_FALSE(std::signbit(roundToDecimals(-0.004, 2)));
    // NaN is not equal to itself, so it needs isnan instead of a table row.
    EXPECT_TRUE(std::isnan(roundToDecimals(NAN, 2)));
}

TEST(tyxStringConvertTest, ApplyMask)
{
    struct Case {
        const char16_t* text;
        const char16_t* mask;
        const char16_t* expected;
    };
    // A # takes the next digit and skips other characters, so "a1b2" into "##" gives "12". Other
    // mask characters are copied, unfilled places become blanks and surplus input is dropped. Text
    // that already has the mask's form comes out unchanged, so applying a mask twice does no harm.
    const Case cases[] = {
        {u"", u"(###) ###-####", u"(   )    -    "},
        {u"AB12", u"**-**", u"AB-12"},
        {u"5551234567", u"(###) ###-####", u"(555) 123-4567"},
        {u"(555) 123-4567", u"(###) ###-####", u"(555) 123-4567"},
        {u"555 123 4567", u"(###) ###-####", u"(555) 123-4567"},
        {u"555", u"(###) ###-####", u"(555)    -    "},
        {u"5551234567890", u"(###) ###-####", u"(555) 123-4567"},
        {u"a1b2", u"##", u"12"},
        {u"abc", u"", u""},
        {u"plain", u"plain", u"plain"}, // a value without placeholders is its own mask
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.text).toUtf8() + " into " + tyxString(c.mask).toUtf8());
        tyxString s(c.text);
        EXPECT_EQ(s.applyMask(tyxString(c.mask)), c.expected);
    }
}

TEST(tyxStringConvertTest, WithoutLeadingZeros)
{
    tyxString s(u" 0012 ");
    EXPECT_EQ(s.withoutLeadingZeros(), u"12");
    EXPECT_EQ(s, u"0012"); // the source itself is trimmed
    // Text of zeros alone becomes empty, not "0". In "0 12" the blank behind the zero goes as
    // well.
    EXPECT_EQ(tyxString(u"000").withoutLeadingZeros(), u"");
    EXPECT_EQ(tyxString(u"0 12").withoutLeadingZeros(), u"12");
    EXPECT_EQ(tyxString(u"100").withoutLeadingZeros(), u"100");
    EXPECT_EQ(tyxString(u"").withoutLeadingZeros(), u"");
}

TEST(tyxStringConvertTest, Utf8Decoding)
{
    struct Case {
        std::string bytes;
        std::u16string expected;
    };
    // A valid start that breaks off costs one replacement character, while bytes that cannot form
    // a sequence cost one each. C0 can't start a sequence and A0 may not follow ED, hence two and
    // three replacements. Literals are split before a letter such as b because a hex escape would
    // otherwise swallow it. The explicit length 5 keeps the bytes behind the zero in the input.
    const Case cases[] = {
        {"\xC3\xA9", u"\u00E9"},
        {"\xFF", u"\uFFFD"},
        {"a\xFF" "b", u"a\uFFFDb"},
        {"\x80", u"\uFFFD"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xE2\x82", u"\uFFFD"},              // cut sequence: one replacement
        {"\xE2\x82" "a", u"\uFFFDa"},         // and the next character survives
        {"\xC0\xAF", u"\uFFFD\uFFFD"},        // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // an encoded surrogate
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
        {"\xF0\x9F\x98", u"\uFFFD"},
        {std::string("ab\0cd", 5), u"ab"},    // decoding stops at a zero
        {"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hex(c.bytes));
        EXPECT_EQ(utf8ToWide(c.bytes).view(), c.expected);
        // Starting from "old" shows that decoding replaces the earlier text, even when the input
        // is empty.
        tyxString s(u"old");
        EXPECT_EQ(s.fromUtf8(c.bytes).view(), c.expected);
    }
}

TEST(tyxStringConvertTest, Utf8Encoding)
{
    struct Case {
        std::u16string text;
        std::string expected;
    };
    // A surrogate without its partner is written as EF BF BD, the encoding of U+FFFD. DE00
    // followed by D83D is a pair in the wrong order, so it counts as two lone halves.
    const Case cases[] = {
        {u"\u00E9", "\xC3\xA9"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {std::u16string(1, char16_t(0xD800)), "\xEF\xBF\xBD"},
        {std::u16string(1, char16_t(0xDC00)), "\xEF\xBF\xBD"},
        {std::u16string{u'a', char16_t(0xD83D)}, "a\xEF\xBF\xBD"},
        {std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {u"\u20AC", "\xE2\x82\xAC"},
        {u"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hex(c.expected));
        EXPECT_EQ(tyxString(std::u16string_view(c.text)).toUtf8(), c.expected);
        EXPECT_EQ(wideToUtf8(c.text.c_str()), c.expected);
    }
    EXPECT_EQ(wideToUtf8(static_cast<const char16_t*>(nullptr)), "");
}

TEST(tyxStringConvertTest, Utf8RoundTrip)
{
    // The last text holds the edges of the encoded lengths: U+0080 and U+07FF are the first and
    // last two-byte characters, U+0800 and U+FFFF the same for three bytes. U+FFFD must also
    // survive as an ordinary character.
    const char16_t* texts[] = {
        u"plain ASCII ~!@#", u"Cr\u00E8me br\u00FBl\u00E9e", u"\u65E5\u672C\u8A9E", u"\U0001F600 ok \U0001F44D",
        u"\u0645\u0631\u062D\u0628\u0627", u"\uFFFD\uFFFF\u0080\u07FF\u0800",
    };
    for (const char16_t* text : texts) {
        const tyxString original(text);
        SCOPED_TRACE(original.toUtf8());
        EXPECT_EQ(utf8ToWide(original.toUtf8()), original);
    }
}

TEST(tyxStringConvertTest, CharacterClasses)
{
    struct Case {
        char16_t c;
        bool alphaNumeric;
        bool digit;
        bool printable;
        // Wider than ASCII in one way and narrower in another: accented and Chinese letters pass,
        // while the backquote does not.
        bool printableAscii;
    };
    const Case cases[] = {
        {u'a', true, false, true, true},
        {u'Z', true, false, true, true},
        {u'7', true, true, true, true},
        {u' ', false, false, true, true},
        {u'~', false, false, true, true},
        {u'-', false, false, true, true},
        {u'`', false, false, true, false},
        {u'\t', false, false, false, false},
        {u'\n', false, false, false, false},
        {char16_t(0x7F), false, false, false, false},
        {u'\u00E9', true, false, true, true},   // accented letters are letters
        {u'\u4E2D', true, false, true, true},
        {u'\u20AC', false, false, true, false}, // the euro sign is not typed into fields
        {char16_t(0xD800), false, false, false, false},
    };
    for (const Case& c : cases) {
        // Traced as a number, since a tab or a lone surrogate would not be readable in the output.
        SCOPED_TRACE(static_cast<int>(c.c));
        EXPECT_EQ(isAlphaNumeric(c.c), c.alphaNumeric);
        EXPECT_EQ(isDigit(c.c), c.digit);
        EXPECT_EQ(isPrintable(c.c), c.printable);
        EXPECT_EQ(isPrintableAscii(c.c), c.printableAscii);
    }
    EXPECT_EQ(toUpperChar(u'a'), u'A');
    EXPECT_EQ(toUpperChar(u'\u00E9'), u'\u00E9');
    EXPECT_EQ(toLowerChar(u'Q'), u'q');
}

} // namespace
