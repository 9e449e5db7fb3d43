/*
 * Runs OrderRecord's money arithmetic against figures worked out by hand. The first test builds
 * its orders through addLine and addLineAddOn, asks computeTotals for the six figures and then
 * checks that the four-argument form gives the same total. The other two cover the edges: an order
 * with no lines, and line indexes outside the list. Lines are addressed by the index addLine
 * returns, counted from 0 in the order they were added.
 */
#include "app/records/OrderRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Values are given by position in the case table, so the field order matters: {2, 10, 1.5, 10, 0,
// 0, 10, 0, 0, 0} is two units at 10 with 1.5 of add-ons each, a first rate of 10 and a discount
// of 10.
struct Line {
    double quantity, price, addOnsPerUnit, rate1, rate2, rate3, discountRate;
    int exempt, vatIncluded;
    double vatPerUnit;
};

struct TotalsCase {
    const char* name;
    std::vector<Line> lines;
    double gratuity, surcharge;
    double subtotal, tax, discount, total;
};

TEST(OrderTotalsTest, SumsTheLinesByTheLineRule)
{
    // The add-on case works out as 2 * (10 + 1.5) = 23; less 10 percent that is 20.7, taxed at 10
    // percent it gives 2.07, so the total is 23 - 2.3 + 2.07 = 22.77. Gratuity and surcharge are
    // added at the end, untaxed.
    const std::vector<TotalsCase> cases = {
        {"rate on the discounted amount, gratuity", {{2, 10, 0, 5, 0, 0, 10, 0, 0, 0}}, 3, 0, 20, 0.9, 2, 21.9},
        {"fractional quantity is priced whole", {{2.5, 10, 0, 10, 0, 0, 0, 0, 0, 0}}, 0, 0, 25, 2.5, 0, 27.5},
        {"half a unit is taxed and discounted", {{0.5, 10, 0, 10, 0, 0, 50, 0, 0, 0}}, 0, 0, 5, 0.25, 2.5, 2.75},
        {"free and negative lines add nothing",
         {{3, 0, 0, 10, 0, 0, 0, 0, 0, 0}, {1, -4, 0, 10, 0, 0, 0, 0, 0, 0}},
         0, 0, 0, 0, 0, 0},
        {"exempt line keeps its discount", {{2, 10, 0, 8, 0, 0, 25, 1, 0, 0}}, 0, 0, 20, 0, 5, 15},
        {"value-added tax per unit ignores the rates", {{3, 10, 0, 8, 2, 1, 0, 0, 1, 0.8}}, 0, 0, 30, 2.4, 0, 32.4},
        {"add-ons are priced, discounted and taxed per unit",
         {{2, 10, 1.5, 10, 0, 0, 10, 0, 0, 0}},
         0, 0, 23, 2.07, 2.3, 22.77},
        {"three rates, surcharge", {{1, 100, 0, 5, 2.5, 1, 0, 0, 0, 0}}, 0, 4, 100, 8.5, 0, 112.5},
        {"several lines", {{2, 10, 0, 5, 0, 0, 0, 0, 0, 0}, {1, 5, 1, 0, 0, 0, 50, 0, 0, 0}}, 1, 1, 26, 1, 3, 26},
    };
    for (const TotalsCase& c : cases) {
        SCOPED_TRACE(c.name);
        OrderRecord order;
        order.GratuityAmount = c.gratuity;
        order.SurchargeAmount = c.surcharge;
        for (const Line& line : c.lines) {
            const int index = order.addLine(u"P", u"S", u"", u"", u"", u"Item", line.quantity, line.price, u"", u"",
                                            line.exempt, line.vatIncluded, line.vatPerUnit, line.rate1, line.rate2,
                                            line.rate3, line.discountRate, u"1", u"");
            if (line.addOnsPerUnit != 0)
                order.addLineAddOn(index, u"Extra", line.addOnsPerUnit);
        }
        // No expected figure is -1, so an output left unwritten shows up.
        double subtotal = -1, tax = -1, discount = -1, gratuity = -1, surcharge = -1, total = -1;
        ASSERT_EQ(order.computeTotals(subtotal, tax, discount, gratuity, surcharge, total), 1);
        EXPECT_DOUBLE_EQ(subtotal, c.subtotal);
        EXPECT_DOUBLE_EQ(tax, c.tax);
        EXPECT_DOUBLE_EQ(discount, c.discount);
        EXPECT_DOUBLE_EQ(gratuity, c.gratuity);
        EXPECT_DOUBLE_EQ(surcharge, c.surcharge);
        EXPECT_NEAR(total, c.total, 1e-9);
        double shortTotal = -1;
        ASSERT_EQ(order.computeTotals(subtotal, tax, discount, shortTotal), 1);
        EXPECT_DOUBLE_EQ(shortTotal, total);
    }
}

TEST(OrderTotalsTest, AnOrderWithoutLinesHasNoTotal)
{
    OrderRecord order;
    order.GratuityAmount = 3;
    order.SurchargeAmount = 2;
    // The 7s show which outputs stay untouched when there are no lines: their sum is still 28,
    // while gratuity and surcharge are filled in although the call returns 0.
    double subtotal = 7, tax = 7, discount = 7, gratuity = 0, surcharge = 0, total = 7;
    EXPECT_EQ(order.computeTotals(subtotal, tax, discount, gratuity, surcharge, total), 0);
    EXPECT_EQ(gratuity, 3);
    EXPECT_EQ(surcharge, 2);
    EXPECT_EQ(subtotal + tax + discount + total, 28);
}

TEST(OrderTotalsTest, LineOperationsCheckTheirIndex)
{
    OrderRecord order;
    EXPECT_EQ(order.addLine(u"P", u"S", u"", u"", u"Item", 3, 10, u"", 8, 0, 0, 0, u"1", 0, 0, u""), 0);
    // The shorter form takes no value-added tax amount; the longer one keeps it.
    EXPECT_EQ(order.addLine(u"P", u"S", u"", u"", u"", u"Item", 3, 10, u"", u"", 0, 1, 1.5, 0, 0, 0, 0, u"1", u""), 1);
    // A rate of 8 on 3 * 10 gives 2.4; on the second line the per-unit amount gives 3 * 1.5 = 4.5.
    EXPECT_DOUBLE_EQ(order.lines[0].Tax1Amount, 2.4);
    EXPECT_DOUBLE_EQ(order.lines[1].VATAmountPerUnit, 1.5);
    EXPECT_DOUBLE_EQ(order.lines[1].Tax1Amount, 4.5);

    double tax1 = -1, tax2 = -1, tax3 = -1, discount = -1;
    for (int index : {-1, 2}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(order.computeLineAmounts(index, tax1, tax2, tax3, discount), 0);
        EXPECT_EQ(order.addLineAddOn(index, u"Extra", 1), 0);
        EXPECT_EQ(order.setPrintedToKitchenQuantity(index, 1), 0);
        EXPECT_EQ(order.setLineUid(index, u"K"), 0);
        OrderDetailRecord out;
        EXPECT_EQ(order.getLine(index, out), 0);
    }
    EXPECT_EQ(tax1, -1);
    // A printed quantity above the ordered one is cut to it: 5 against 3 stores 3 and still
    // succeeds. A shipped quantity of 4 is refused instead, and the earlier 3 stays.
    EXPECT_EQ(order.setPrintedToKitchenQuantity(0, 5), 1);
    EXPECT_DOUBLE_EQ(order.lines[0].OrderQuantityPrintedToKitchen, 3);
    tyxString error;
    EXPECT_EQ(order.setShippedQuantity(0, 3, error), 1);
    EXPECT_EQ(order.setShippedQuantity(0, 4, error), 0);
    EXPECT_DOUBLE_EQ(order.lines[0].ShippedQuantity, 3);
}

} // namespace
