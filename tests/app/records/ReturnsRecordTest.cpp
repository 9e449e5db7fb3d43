/*
 * Checks what saving a return does to the customer's balance, the product's stock and the serial
 * units, using the data the fixture sets up. Each test fills a ReturnsRecord, saves it and reads
 * the outcome back from the tables. A credit lowers the balance, so a customer who owed nothing
 * ends below zero. Later saves of the same record must move the figures by the difference alone.
 */
#include "OrderFixture.h"

namespace {

class ReturnsRecordTest : public OrderFixture {};

TEST_F(ReturnsRecordTest, CreditsTheValueAndRestocksTheGoods)
{
    struct Case {
        const char* name;
        double quantity, price, addOns, rate1, discount;
        int exempt, vat;
        double vatPerUnit;
        double credit, restocked;
    };
    // Tax is taken after the discount, add-ons included: 2 x (10 + 1.5) = 23, less 10 % (2.3) is
    // 20.7, plus 10 % (2.07) makes 22.77. With VATIncluded set, the tax per unit counts and the
    // rate does not: 3 x (10 + 0.8) = 32.4.
    const std::vector<Case> cases = {
        {"taxed", 2, 10, 0, 5, 0, 0, 0, 0, 21, 2},
        {"exempt", 2, 10, 0, 5, 0, 1, 0, 0, 20, 2},
        {"a unit and a half", 1.5, 10, 0, 0, 0, 0, 0, 0, 15, 1},
        {"add-ons and discount as the order charged them", 2, 10, 1.5, 10, 10, 0, 0, 0, 23 - 2.3 + 2.07, 2},
        {"value-added tax per unit", 3, 10, 0, 8, 0, 0, 1, 0.8, 32.4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE Customer SET Balance = 0; UPDATE Product SET CurrentInventory = 100");
        ReturnsRecord item;
        item.CustomerID = u"C1";
        item.EmployeeID = u"ignored";
        item.ProductID = u"P1";
        item.Quantity = c.quantity;
        item.UnitPrice = c.price;
        item.AddOnsPricePerUnit = c.addOns;
        item.Tax1Rate = c.rate1;
        item.DiscountRate = c.discount;
        item.IsTaxExempt = c.exempt;
        item.VATIncluded = c.vat;
        item.VATAmountPerUnit = c.vatPerUnit;
        tyxString error;
        ASSERT_EQ(item.save(error), 1) << utf8(error);
        EXPECT_NEAR(balance("C1"), -c.credit, 1e-9);
        // Stock moves in whole units while the credit keeps the fraction: 1.5 units credit 15.00
        // but put back 1.
        EXPECT_DOUBLE_EQ(stock("P1"), 100 + c.restocked);
        EXPECT_EQ(single("SELECT EmployeeID FROM Returns WHERE tyxuid = '" + utf8(item.getUid()) + "'"), "E1");
    }
}

// The credit follows the row as stored (amounts to cents), so what a later edit takes
// back is exactly what was given: a price per gallon or a tax rate with three decimals
// leaves no cent behind when the return moves to another customer.
TEST_F(ReturnsRecordTest, TheCreditIsTheOneTheStoredRowGives)
{
    // Unrounded, 34.59 at 8.875 % would come to 37.66; the stored 3.46 and 8.88 give 37.67.
    ReturnsRecord item;
    item.CustomerID = u"C1";
    item.ProductID = u"P1";
    item.Quantity = 10;
    item.UnitPrice = 3.459;
    item.Tax1Rate = 8.875;
    tyxString error;
    ASSERT_EQ(item.save(error), 1) << utf8(error);
    // 34.60 at 8.88 %, as the row holds them.
    EXPECT_NEAR(balance("C1"), -37.67, 1e-9);

    ReturnsRecord stored;
    ASSERT_EQ(stored.findByUid(item.getUid()), 1);

    stored.CustomerID = u"C2";
    ASSERT_EQ(stored.save(error), 1) << utf8(error);
    EXPECT_NEAR(balance("C1"), 0, 1e-9);
    EXPECT_NEAR(balance("C2"), -37.67, 1e-9);
}

TEST_F(ReturnsRecordTest, ASecondSaveMovesByTheChange)
{
    ReturnsRecord item;
    item.CustomerID = u"C1";
    item.ProductID = u"P1";
    item.Quantity = 2;
    item.UnitPrice = 10;
    item.ReturnsBatchID = u"B1";
    tyxString error;
    ASSERT_EQ(item.save(error), 1);
    ASSERT_EQ(item.save(error), 1);
    EXPECT_DOUBLE_EQ(balance("C1"), -20);
    EXPECT_DOUBLE_EQ(stock("P1"), 102);
    item.Quantity = 3;
    // Emptying the batch does not clear the stored one: the row still says B1 after this save.
    item.ReturnsBatchID = u"";
    ASSERT_EQ(item.save(error), 1);
    EXPECT_DOUBLE_EQ(balance("C1"), -30);
    EXPECT_DOUBLE_EQ(stock("P1"), 103);
    EXPECT_EQ(single("SELECT ReturnsBatchID FROM Returns"), "B1");

    // Moved to another customer: the first one's credit goes back.
    item.CustomerID = u"C2";
    ASSERT_EQ(item.save(error), 1);
    EXPECT_DOUBLE_EQ(balance("C1"), 0);
    EXPECT_DOUBLE_EQ(balance("C2"), -30);

    // A negative discount already in the table is read as 0.
    exec("UPDATE Returns SET DiscountRate = -5");
    ReturnsRecord loaded;
    ASSERT_EQ(loaded.findByUid(item.getUid()), 1);
    EXPECT_EQ(loaded.DiscountRate, 0);
    ReturnsRecord empty;
    EXPECT_EQ(empty.save(error), 0);
    EXPECT_EQ(utf8(error), "Product ID is not set");
}

TEST_F(ReturnsRecordTest, AReturnedUnitIsBackInStockAndTheWalkInMovesNoBalance)
{
    // Both units start out of stock, so S2 staying at N shows that only the named unit comes back.
    // The unit's flag records the return; the count of P2 stays 0.
    exec("UPDATE ProductPart SET IsInStock = 'N'");
    ReturnsRecord item;
    item.CustomerID = u"99999999";
    item.ProductID = u"P2";
    item.SerialNumber = u"S1";
    item.Quantity = 1;
    item.UnitPrice = 50;
    tyxString error;
    ASSERT_EQ(item.save(error), 1);
    EXPECT_EQ(unit("S1").substr(0, 1), "Y");
    EXPECT_EQ(unit("S2").substr(0, 1), "N");
    EXPECT_DOUBLE_EQ(stock("P2"), 0);
}

} // namespace
