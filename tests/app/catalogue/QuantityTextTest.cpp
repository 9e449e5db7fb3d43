#include "app/catalogue/QuantityText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Stored quantities come from rows anyone may have written: whatever they hold, the lists
// show a whole number the integer can carry (what is no finite number counts none).
TEST(QuantityText, WholeUnitsCutTowardZeroAndHoldToTheIntegersRange)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double quantity;
        int units;
        std::string text;
    };
    const Case cases[] = {
        {2.7, 2, "2"},
        {-2.7, -2, "-2"},
        {0.4, 0, "0"},
        {std::numeric_limits<double>::quiet_NaN(), 0, "0"},
        {infinity, 0, "0"},
        {-infinity, 0, "0"},
        {-2.44298e+97, std::numeric_limits<int>::min(), std::to_string(std::numeric_limits<long>::min())},
        {3e9, std::numeric_limits<int>::max(), "3000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        EXPECT_EQ(wholeUnits(c.quantity), c.units);
        EXPECT_EQ(wholeUnitsText(c.quantity).toUtf8(), c.text);
    }
}

} // namespace
