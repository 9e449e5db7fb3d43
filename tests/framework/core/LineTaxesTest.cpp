/*
 * Runs a table of priced lines through computeLineTaxes and computeLineTotal and compares the
 * taxes, the deduction and the total with hand-set results. Both functions get the same ten
 * inputs, so a row also ties the total to the amounts it is built from. Rows don't depend on one
 * another, and a new case needs nothing but another row.
 */
#include "framework/core/LineTaxes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct LineCase {
    const char* name;
    double quantity, unitPrice, adjustment;
    int exempt, perUnit;
    // With perUnit set, tax1 is quantity * unitTax less the deduction percentage, and the three
    // rates are ignored: 3 * 0.5 = 1.5, and 1.125 after 25 %.
    double unitTax, rate1, rate2, rate3, deductionRate;
    double tax1, tax2, tax3, deduction, total;
};

TEST(LineTaxesTest, PricesLinesByTheOneRule)
{
    // Without perUnit the base is quantity * unitPrice + adjustment, the deduction is a percentage
    // of it, and the rates apply to what remains. For 1 * 10 + 5 with both at 10 %: deduction 1.5,
    // tax 1.35, total 10 - 1.5 + 1.35 = 9.85.
    const std::vector<LineCase> cases = {
        {"rates on the discounted amount", 2, 10, 0, 0, 0, 0, 8, 1, 0, 10, 1.44, 0.18, 0, 2, 19.62},
        {"exempt keeps its discount", 2, 10, 0, 1, 0, 0, 8, 1, 0, 10, 0, 0, 0, 2, 18},
        {"value-added tax per unit ignores the rates", 3, 4, 0, 0, 1, 0.5, 8, 1, 2, 0, 1.5, 0, 0, 0, 13.5},
        {"value-added tax with a discount", 3, 4, 0, 0, 1, 0.5, 8, 0, 0, 25, 1.125, 0, 0, 3, 10.125},
        {"a full discount leaves nothing to tax", 2, 10, 0, 0, 0, 0, 8, 1, 0, 100, 0, 0, 0, 20, 0},
        {"value-added tax under a full discount", 3, 4, 0, 0, 1, 0.5, 0, 0, 0, 100, 0, 0, 0, 12, 0},
        {"a discount above 100 % never makes a negative tax", 2, 10, 0, 0, 0, 0, 8, 0, 0, 150, 0, 0, 0, 30, -10},
        {"value-added tax above 100 %", 2, 10, 0, 0, 1, 1, 0, 0, 0, 150, 0, 0, 0, 30, -10},
        {"exempt value-added tax", 3, 4, 0, 1, 1, 0.5, 0, 0, 0, 0, 0, 0, 0, 0, 12},
        {"free line", 2, 0, 0, 0, 0, 0, 8, 0, 0, 10, 0, 0, 0, 0, 0},
        {"negative quantity", -2, 10, 0, 0, 0, 0, 8, 0, 0, 10, 0, 0, 0, 0, -20},
        {"base exactly zero through the adjustment", 1, 10, -10, 0, 0, 0, 8, 0, 0, 50, 0, 0, 0, 0, 10},
        {"adjustment is taxed but not totalled", 1, 10, 5, 0, 0, 0, 10, 0, 0, 0, 1.5, 0, 0, 0, 11.5},
        {"adjustment is discounted", 1, 10, 5, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 1.5, 8.5},
        {"adjustment taxed after its discount", 1, 10, 5, 0, 0, 0, 10, 0, 0, 10, 1.35, 0, 0, 1.5, 9.85},
        {"adjustment never enters a value-added tax", 2, 10, 6, 0, 1, 0.8, 0, 0, 0, 0, 1.6, 0, 0, 0, 21.6},
        {"fractional quantity", 2.5, 10, 0, 0, 0, 0, 10, 0, 0, 0, 2.5, 0, 0, 0, 27.5},
        {"three rates", 1, 100, 0, 0, 0, 0, 5, 2.5, 1, 0, 5, 2.5, 1, 0, 108.5},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No expected value in the table is -1, so an output left unwritten fails its comparison.
        double tax1 = -1, tax2 = -1, tax3 = -1, deduction = -1, total = -1;
        computeLineTaxes(c.quantity, c.unitPrice, c.adjustment, c.exempt, c.perUnit, c.unitTax, c.rate1, c.rate2,
                         c.rate3, c.deductionRate, tax1, tax2, tax3, deduction);
        computeLineTotal(c.quantity, c.unitPrice, c.adjustment, c.exempt, c.perUnit, c.unitTax, c.rate1, c.rate2,
                         c.rate3, c.deductionRate, total);
        EXPECT_DOUBLE_EQ(tax1, c.tax1);
        EXPECT_DOUBLE_EQ(tax2, c.tax2);
        EXPECT_DOUBLE_EQ(tax3, c.tax3);
        EXPECT_DOUBLE_EQ(deduction, c.deduction);
        EXPECT_DOUBLE_EQ(total, c.total);
    }
}

} // namespace
