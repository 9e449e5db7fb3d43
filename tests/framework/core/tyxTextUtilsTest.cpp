/*
 * Exercises the clipboard calls and the two key normalizers with fixed inputs. The clipboard cases
 * write a text and read it back, so they need a clipboard that accepts text where they run. The
 * key cases are tables of input and expected key, each row run under a trace that names its input,
 * so a failing row is identified and the others still run.
 */
#include "framework/core/tyxTextUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(tyxTextUtilsTest, ClipboardRoundTripKeepsNonAsciiText)
{
    // Two-, three- and four-byte UTF-8 in one text. The last character is a surrogate pair in
    // UTF-16, so converting unit by unit would break it.
    const tyxString text(u"Gr\u00FC\u00DFe \u65E5\u672C \U0001F600");
    ASSERT_TRUE(setClipboardText(text));
    // Starts filled, so a read that appends or writes nothing fails the comparison.
    tyxString out(u"old");
    ASSERT_TRUE(getClipboardText(out));
    EXPECT_EQ(out, text);
}

TEST(tyxTextUtilsTest, EmptyTextLeavesTheClipboardAlone)
{
    ASSERT_TRUE(setClipboardText(tyxString(u"keep")));
    // "keep" is the witness: a refusal that had still cleared the clipboard would show in the read
    // below.
    EXPECT_FALSE(setClipboardText(tyxString()));
    tyxString out;
    ASSERT_TRUE(getClipboardText(out));
    EXPECT_EQ(out, u"keep");
}

TEST(tyxTextUtilsTest, NormalizeDictionaryKey)
{
    struct Case {
        const char16_t* caption;
        const char16_t* key;
    };
    const Case cases[] = {
        {u" Tax & Fees: ", u"Tax Fees"},
        {u"Price (USD):", u"Price (USD)"},
        {u"Don't", u"Don t"},
        {u"::", u":"},
        {u"Customer Name:", u"Customer Name"},
        {u" Customer   Name ", u"Customer Name"},
        {u"", u""},
        {u"   ", u""},
        {u"a\tb\r\nc", u"a b c"},
        {u"Caf\u00E9 au lait", u"Caf au lait"},
        {u"x^y\"z", u"x y z"},
        {u"50% off! #1 @ $5 * 2 = {[<>]} / \\ ? ; | _ - + . , ~ `", u"50% off! #1 @ $5 * 2 = {[<>]} / \\ ? ; | _ - + . , ~ `"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.caption).toUtf8());
        EXPECT_EQ(normalizeDictionaryKey(tyxString(c.caption)), c.key);
    }
}

// The two dictionaries differ only in the marks they keep, so the marks must be the
// caller's alone: none kept by default, exactly those passed.
TEST(tyxTextUtilsTest, NormalizeKeyTextKeepsOnlyTheMarksItIsGiven)
{
    struct Case {
        const char16_t* text;
        const char16_t* marks;
        const char16_t* key;
    };
    // The final colon goes even where the colon is a kept mark: "Name::" gives "Name:".
    const Case cases[] = {
        {u" Tax & Fees: ", u"&:", u"Tax & Fees"},
        {u" Tax & Fees: ", u":", u"Tax Fees"},
        {u"a-b+c:", u"", u"a b c"},
        {u"Name::", u":", u"Name:"},
        {u"#1 & #2", u"#", u"#1 #2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.text).toUtf8() + " / " + tyxString(c.marks).toUtf8());
        EXPECT_EQ(normalizeKeyText(tyxString(c.text), c.marks), c.key);
    }
}

} // namespace
