/*
 * Checks how tyxColor takes its components from numbers and from text, and how parseColor and
 * colorsAreSimilar judge them. The text constructor stores what it reads without a range check, so
 * values outside 0 to 255 survive until an assignment clamps them. parseColor refuses such text
 * instead and leaves its output colour as it was.
 */
#include "framework/core/tyxColor.h"

#include <gtest/gtest.h>

namespace {

TEST(tyxColorTest, NumbersAndAssignmentClamp)
{
    const tyxColor c(300, -5, 128);
    EXPECT_EQ(c.red, 255);
    EXPECT_EQ(c.green, 0);
    EXPECT_EQ(c.blue, 128);
    EXPECT_EQ(c.toString(), u"255,0,128");
    EXPECT_EQ(tyxColor().toString(), u"0,0,0");

    // The text has three parts, so the values go in as they stand; the assignment below brings 300
    // down to 255 and -10 up to 0.
    const tyxColor fromText(tyxString(u"300,20,-10"));
    EXPECT_EQ(fromText.red, 300) << "text is stored unchecked";
    EXPECT_EQ(fromText.blue, -10);
    tyxColor assigned;
    assigned = fromText;
    EXPECT_EQ(assigned.toString(), u"255,20,0");
}

TEST(tyxColorTest, FromText)
{
    struct Case {
        const char16_t* text;
        const char16_t* expected;
    };
    // Two, four or no parts give 0,0,0, while a part that is no number reads as 0 and leaves its
    // neighbours alone.
    const Case cases[] = {
        {u"255,128,0", u"255,128,0"},
        {u"1,2", u"0,0,0"},
        {u"1,2,3,4", u"0,0,0"},
        {u"", u"0,0,0"},
        {u"x,2,3", u"0,2,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.text).toUtf8());
        EXPECT_EQ(tyxColor(tyxString(c.text)).toString(), c.expected);
    }
}

TEST(tyxColorTest, ParseColorChecksEveryPart)
{
    struct Case {
        const char16_t* text;
        bool ok;
        const char16_t* result; // the colour after the call; it starts as 9,9,9
    };
    const Case cases[] = {
        {u" 12, 34 ,56", true, u"12,34,56"},
        {u"0,0,255", true, u"0,0,255"},
        {u"300,20,10", false, u"9,9,9"},
        {u"-1,20,10", false, u"9,9,9"},
        {u"1,2", false, u"9,9,9"},
        {u"1,2,3,4", false, u"9,9,9"},
        {u"", false, u"9,9,9"},
        {u"12,x,4", false, u"9,9,9"},  // a part that is no number is not read as 0
        {u"12abc,3,4", false, u"9,9,9"},
        {u"1,,2,3", false, u"9,9,9"},  // an empty part counts
        {u"1,2,3,", false, u"9,9,9"},
        {u"1, ,3", false, u"9,9,9"},
        {u"99999999999,0,0", false, u"9,9,9"},
        {u"255,255,255", true, u"255,255,255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.text).toUtf8());
        // A start of 9,9,9 tells a refused text from one that was read as black.
        tyxColor color(9, 9, 9);
        EXPECT_EQ(parseColor(tyxString(c.text), color), c.ok);
        EXPECT_EQ(color.toString(), c.result);
    }
}

TEST(tyxColorTest, SimilarMeansEachComponentWithinNineteen)
{
    const tyxColor grey(100, 100, 100);
    // 119 and 81 both lie 19 from 100 and pass; 120 and 80 lie 20 away, and one such component is
    // enough to fail.
    EXPECT_TRUE(colorsAreSimilar(grey, tyxColor(119, 81, 100)));
    EXPECT_FALSE(colorsAreSimilar(grey, tyxColor(120, 100, 100)));
    EXPECT_FALSE(colorsAreSimilar(grey, tyxColor(100, 100, 80)));
    EXPECT_TRUE(colorsAreSimilar(grey, grey));
}

} // namespace
