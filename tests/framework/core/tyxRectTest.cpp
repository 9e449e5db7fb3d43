/*
 * Checks the integer arithmetic of a rectangle and the default and copied state of a property and
 * a point. The rectangle tests compare edges, hit testing, shrinking, squaring and centring with
 * worked numbers, above all where a size is zero, odd or too small. The property test fills one
 * object, copies it and reads each field from the copy, including an edge computed from its
 * bounds.
 */
#include "framework/core/tyxPoint.h"
#include "framework/core/tyxProperty.h"
#include "framework/core/tyxRect.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(tyxRectTest, EdgesAreInclusiveAndNeverBeforeTheOrigin)
{
    struct Case {
        int x, width, right;
    };
    // The last covered pixel is x + width - 1, so 10 and 5 give 14. Where that falls below zero
    // the expected edge is x itself: -10 and 5 give -10, not -6. At INT_MAX the sum must stop
    // there instead of overflowing.
    const Case cases[] = {
        {10, 5, 14}, {-10, 5, -10}, {0, 0, 0}, {0, 1, 0}, {-3, 5, 1}, {INT_MAX, 2, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " width " << c.width);
        const tyxRect r(c.x, c.x, c.width, c.width);
        EXPECT_EQ(r.getRight(), c.right);
        EXPECT_EQ(r.getBottom(), c.right);
    }
}

TEST(tyxRectTest, Contains)
{
    struct Case {
        tyxRect rect;
        int px, py;
        bool inside;
    };
    // A rectangle without width or height holds no point, not even its own corner.
    const Case cases[] = {
        {tyxRect(10, 10, 5, 5), 14, 14, true},
        {tyxRect(10, 10, 5, 5), 10, 10, true},
        {tyxRect(10, 10, 5, 5), 15, 14, false},
        {tyxRect(10, 10, 5, 5), 14, 15, false},
        {tyxRect(10, 10, 5, 5), 9, 12, false},
        {tyxRect(10, 10, 0, 5), 10, 10, false},
        {tyxRect(10, 10, 5, 0), 10, 10, false},
        {tyxRect(0, 0, 1, 1), 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x"
                                        << c.rect.height << " at " << c.px << "," << c.py);
        EXPECT_EQ(c.rect.contains(c.px, c.py), c.inside);
    }
}

TEST(tyxRectTest, InsetOnlyWhenItFits)
{
    tyxRect r(0, 0, 5, 20);
    // An inset takes its amount from both sides, and 3 needs 6 of a width of 5. Nothing changes
    // then, though the height alone would fit.
    EXPECT_FALSE(r.inset(3));
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.width, 5);
    EXPECT_EQ(r.height, 20);

    EXPECT_TRUE(r.inset(2));
    EXPECT_EQ(r.x, 2);
    EXPECT_EQ(r.y, 2);
    EXPECT_EQ(r.width, 1);
    EXPECT_EQ(r.height, 16);

    tyxRect exact(0, 0, 4, 4);
    // Shrinking to exactly zero still counts as fitting.
    EXPECT_TRUE(exact.inset(2));
    EXPECT_EQ(exact.width, 0);
}

TEST(tyxRectTest, MakeSquareAndCenterIn)
{
    tyxRect wide(0, 0, 30, 10);
    // The longer side is cut to the shorter one.
    wide.makeSquare();
    EXPECT_EQ(wide.width, 10);
    EXPECT_EQ(wide.height, 10);
    tyxRect tall(0, 0, 4, 9);
    tall.makeSquare();
    EXPECT_EQ(tall.height, 4);

    tyxRect box(3, 3, 10, 10);
    // x becomes (25 - 10) / 2 = 7 with the half dropped.
    box.centerIn(tyxRect(0, 0, 25, 8));
    EXPECT_EQ(box.x, 7);
    EXPECT_EQ(box.y, 3) << "a dimension that is not smaller stays";
    box.centerIn(tyxRect(100, 50, 11, 20));
    EXPECT_EQ(box.x, 100);
    EXPECT_EQ(box.y, 55);
}

TEST(tyxPropertyTest, DefaultsAndCopy)
{
    tyxProperty p;
    EXPECT_TRUE(p.name.isEmpty());
    EXPECT_EQ(p.bounds.width, 0);
    EXPECT_EQ(p.longValue, 0);
    EXPECT_EQ(p.doubleValue, 0.0);

    p.name = u"Cash";
    p.value = u"12.50";
    p.bounds.setBounds(1, 2, 3, 4);
    // A value beyond 32 bits would be lost if the field were narrower.
    p.longValue = 1LL << 40;
    p.intValue1 = -1;
    p.intValue2 = 7;
    p.doubleValue = 12.34;
    const tyxProperty copy(p);
    EXPECT_EQ(copy.name, u"Cash");
    EXPECT_EQ(copy.value, u"12.50");
    EXPECT_EQ(copy.bounds.getBottom(), 5);
    EXPECT_EQ(copy.longValue, 1LL << 40);
    EXPECT_EQ(copy.intValue1, -1);
    EXPECT_EQ(copy.intValue2, 7);
    EXPECT_EQ(copy.doubleValue, 12.34);

    const tyxPoint origin;
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
}

} // namespace
