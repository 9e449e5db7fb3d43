#include "app/documents/WholeQuantity.h"

#include <gtest/gtest.h>

#include <string>

// The quote and returns screens take a typed quantity only as whole units of at least one
// and at most what a line holds; a larger number would not fit the units counted.
TEST(WholeQuantityTest, OnlyWholeUnitsInRangeAreTaken)
{
    struct Case {
        const char16_t* typed;
        bool taken;
        int units;
    };
    const Case cases[] = {
        {u"3", true, 3},         {u" 7 ", true, 7},         {u"1", true, 1},     {u"9999999", true, 9999999},
        {u"2.0", true, 2},       {u"1.5", false, 0},        {u"0", false, 0},    {u"0.99", false, 0},
        {u"-2", false, 0},       {u"", false, 0},           {u"  ", false, 0},   {u"abc", false, 0},
        {u"10000000", false, 0}, {u"1e300", false, 0},      {u"inf", false, 0},  {u"nan", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.typed).toUtf8());
        int units = -1;
        EXPECT_EQ(wholeQuantityOf(c.typed, units), c.taken);
        EXPECT_EQ(units, c.taken ? c.units : -1);
    }
}
