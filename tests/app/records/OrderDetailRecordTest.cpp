/*
 * Checks how an order line takes its price and taxes from a product, and how stored lines are
 * loaded and given an employee. The pricing test rewrites the TaxRate table for each case, because
 * setFromProduct is not handed the rates but finds them itself.
 */
#include "OrderFixture.h"

namespace {

class OrderDetailRecordTest : public OrderFixture {};

TEST_F(OrderDetailRecordTest, ALineIsPricedFromTheProductAndTheRatesInForce)
{
    struct Case {
        const char* name;
        bool exempt, vat, ratesInForce;
        double rate1, vatPerUnit, tax1;
    };
    // For 3 units at 10.00, a rate of 8 gives 2.40. With value-added tax the amount is 3 x 1.5 =
    // 4.50, held in Tax1Amount, and the rate stays 0 although 8 is in force.
    const std::vector<Case> cases = {
        {"rates in force", false, false, true, 8, 0, 2.4},
        {"value-added tax per unit", false, true, true, 0, 1.5, 4.5},
        {"tax exempt", true, false, true, 0, 0, 0},
        {"no rates in force", false, false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM TaxRate");
        if (c.ratesInForce)
            exec("INSERT INTO TaxRate (tyxuid, TaxEffectiveDate, Tax1Rate, Tax2Rate, Tax3Rate) VALUES "
                 "('T', '20250101', '8', '0', '0')");
        ProductRecord product;
        product.tyxuid = u"P1";
        product.Sku = u"SKU1";
        product.Name = u"Counted";
        product.CategoryID = u"CAT";
        product.Price = 10;
        product.IsTaxExempt = c.exempt;
        product.VATIncluded = c.vat;
        product.VATAmount = 1.5;
        OrderDetailRecord line;
        ASSERT_EQ(line.setFromProduct(product, 3, 0, 0), 1);
        EXPECT_EQ(utf8(line.ProductID + line.Sku + line.Name + line.CategoryID), "P1SKU1CountedCAT");
        EXPECT_DOUBLE_EQ(line.UnitPrice, 10);
        EXPECT_DOUBLE_EQ(line.OrderQuantity, 3);
        EXPECT_DOUBLE_EQ(line.Tax1Rate, c.rate1);
        EXPECT_DOUBLE_EQ(line.VATAmountPerUnit, c.vatPerUnit);
        EXPECT_NEAR(line.Tax1Amount, c.tax1, 1e-9);
        EXPECT_DOUBLE_EQ(line.Tax2Amount + line.Tax3Amount, 0);
    }
}

TEST_F(OrderDetailRecordTest, StoredLinesLoadWithinRangeAndTakeAnEmployee)
{
    OrderRecord order = simpleOrder(u"C1", 2);
    tyxString error;
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1);
    exec("UPDATE OrderDetail SET DiscountRate = 150");
    OrderDetailRecord line;
    ASSERT_EQ(line.findByUid(order.lines[0].tyxuid), 1);
    // The stored 150 is out of range and loads as 0, while the load itself succeeds.
    EXPECT_EQ(line.DiscountRate, 0);
    EXPECT_EQ(OrderDetailRecord::setEmployee(line.tyxuid, u"E4", error), 1);
    EXPECT_EQ(single("SELECT EmployeeID FROM OrderDetail"), "E4");
    EXPECT_EQ(OrderDetailRecord::setEmployee(u"missing", u"E4", error), 0);
    // A marker that is not in the database: a failed load must leave the object as it was.
    line.Name = u"kept";
    EXPECT_EQ(line.findByUid(u"missing"), 0);
    EXPECT_EQ(utf8(line.Name), "kept");
}

} // namespace
