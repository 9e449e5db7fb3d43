// A shop's week against the order, payment, refund, receipt and stock records: every cent
// and unit charged or moved must be what the stored rows give back.
#include "ShopFixture.h"

#include "app/records/OrderRecordSupport.h"
#include "app/records/RecordTransaction.h"
#include "framework/core/LineTaxes.h"

#include <functional>
#include <random>

namespace {

class ShopScenarioTest : public ShopFixture {};

// A statement the database refuses fails the whole save with the database's text; one
// that changes no row (a customer without a row) is fine.
TEST_F(ShopScenarioTest, ARefusedBalanceOrStockStatementFailsTheSave)
{
    SQLITE_ONLY();
    const std::string refuseBalance =
        "CREATE TRIGGER refuse BEFORE UPDATE OF Balance ON Customer BEGIN SELECT RAISE(ABORT, 'balance refused'); END";
    const std::string refuseStock = "CREATE TRIGGER refuse BEFORE UPDATE OF CurrentInventory ON Product "
                                    "BEGIN SELECT RAISE(ABORT, 'stock refused'); END";
    const std::string refuseUnit =
        "CREATE TRIGGER refuse BEFORE UPDATE ON ProductPart BEGIN SELECT RAISE(ABORT, 'unit refused'); END";
    struct Case {
        const char* name;
        std::string trigger;
        std::function<int(tyxString&)> save;
        const char* error;
    };
    const Case cases[] = {
        {"order, balance", refuseBalance,
         [](tyxString& error) { return simpleOrder(u"C1", 2).save({}, {}, 1, 1, error); }, "balance refused"},
        {"order, stock", refuseStock,
         [](tyxString& error) { return simpleOrder(u"C1", 2).save({}, {}, 1, 1, error); }, "stock refused"},
        {"order, unit", refuseUnit,
         [](tyxString& error) {
             OrderRecord order;
             order.CustomerID = u"C1";
             order.addLine(u"P2", u"SKU2", u"S1", u"", u"", u"Serialized", 1, 50, u"", u"", 0, 0, 0, 0, 0, 0, 0,
                           u"1", u"");
             return order.save({}, {}, 1, 1, error);
         },
         "unit refused"},
        // Only a move that lowers the balance is refused: the save's one move, the charge
        // less the payments, lowers it when more is paid than charged.
        {"order payment",
         "CREATE TRIGGER refuse BEFORE UPDATE OF Balance ON Customer WHEN NEW.Balance < OLD.Balance "
         "BEGIN SELECT RAISE(ABORT, 'balance refused'); END",
         [](tyxString& error) { return simpleOrder(u"C1", 1).save({cashPayment(15)}, {}, 1, 1, error); },
         "balance refused"},
        {"payment", refuseBalance,
         [](tyxString& error) {
             OrderPaymentRecord payment;
             payment.CustomerID = u"C1";
             payment.PaymentType = u"Cash";
             payment.PaymentAmount = 20;
             return payment.save(error);
         },
         "balance refused"},
        {"refund", refuseBalance,
         [](tyxString& error) {
             RefundRecord refund = ShopScenarioTest::refund(20);
             refund.CustomerID = u"C1";
             return refund.save(error);
         },
         "balance refused"},
        {"receipt", refuseStock,
         [](tyxString& error) {
             ProductInventoryRecord receipt;
             receipt.ProductID = u"P1";
             receipt.Quantity = 12;
             return receipt.save(error);
         },
         "stock refused"},
        {"return", refuseBalance,
         [](tyxString& error) {
             ReturnsRecord item;
             item.CustomerID = u"C1";
             item.ProductID = u"P1";
             item.Quantity = 1;
             item.UnitPrice = 10;
             return item.save(error);
         },
         "balance refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopenShop();
        exec(c.trigger);
        tyxString error;
        EXPECT_EQ(c.save(error), 0);
        EXPECT_EQ(utf8(error), c.error);
        exec("DROP TRIGGER refuse");
        EXPECT_EQ(count("OrderHeader") + count("OrderDetail") + count("OrderPayment") + count("Refund") +
                      count("ProductInventory") + count("Returns"),
                  0);
        EXPECT_DOUBLE_EQ(balance("C1"), 0);
        EXPECT_DOUBLE_EQ(stock("P1"), 100);
        EXPECT_EQ(unit("S1"), "Y||");
    }

    // A payment of a customer without a row moves nothing and is no failure.
    reopenShop();
    exec(refuseBalance);
    OrderPaymentRecord payment;
    payment.CustomerID = u"C9";
    payment.PaymentType = u"Cash";
    payment.PaymentAmount = 20;
    tyxString error;
    EXPECT_EQ(payment.save(error), 1) << utf8(error);
    EXPECT_EQ(count("OrderPayment"), 1);

    // Taking a payment off an order whose header refuses its new total keeps the payment.
    exec("DROP TRIGGER refuse");
    reopenShop();
    OrderRecord order = simpleOrder(u"C1", 2);
    ASSERT_EQ(order.save({cashPayment(8)}, {refund(3)}, 1, 1, error), 1) << utf8(error);
    exec("CREATE TRIGGER refuse BEFORE UPDATE OF PaymentsTotal, RefundsTotal ON OrderHeader "
         "BEGIN SELECT RAISE(ABORT, 'total refused'); END");
    EXPECT_EQ(OrderPaymentRecord::remove(utf8ToWide(single("SELECT tyxuid FROM OrderPayment"))), 0);
    EXPECT_EQ(RefundRecord::remove(utf8ToWide(single("SELECT tyxuid FROM Refund"))), 0);
    EXPECT_EQ(count("OrderPayment") + count("Refund"), 2);
    EXPECT_DOUBLE_EQ(balance("C1"), 21 - 8 + 3);
}

// A removal inside another's transaction belongs to it: rolled back with it, committed
// with it.
TEST_F(ShopScenarioTest, SavesAndRemovalsNestInAnOpenTransaction)
{
    SQLITE_ONLY();
    tyxString error;
    OrderPaymentRecord payment;
    payment.CustomerID = u"C1";
    payment.PaymentType = u"Cash";
    payment.PaymentAmount = 20;
    ASSERT_EQ(payment.save(error), 1) << utf8(error);
    ASSERT_DOUBLE_EQ(balance("C1"), -20);
    {
        RecordTransaction outer(database.get());
        ASSERT_TRUE(outer.isOpen());
        EXPECT_EQ(OrderPaymentRecord::remove(payment.getUid()), 1);
        RefundRecord refund = ShopScenarioTest::refund(5);
        refund.CustomerID = u"C1";
        EXPECT_EQ(refund.save(error), 1) << utf8(error);
        EXPECT_DOUBLE_EQ(balance("C1"), 5);
    }
    EXPECT_EQ(count("OrderPayment"), 1);
    EXPECT_EQ(count("Refund"), 0);
    EXPECT_DOUBLE_EQ(balance("C1"), -20);
    {
        RecordTransaction outer(database.get());
        EXPECT_EQ(OrderPaymentRecord::remove(payment.getUid()), 1);
        EXPECT_TRUE(outer.commit(error)) << utf8(error);
    }
    EXPECT_EQ(count("OrderPayment"), 0);
    EXPECT_DOUBLE_EQ(balance("C1"), 0);

    // An inner save that failed half-way cannot be committed by an outer scope that went
    // on regardless, and a removal whose take-back is refused keeps its row.
    payment.tyxuid = tyxString();
    ASSERT_EQ(payment.save(error), 1) << utf8(error);
    exec("CREATE TRIGGER refuse BEFORE UPDATE OF Balance ON Customer BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(OrderPaymentRecord::remove(payment.getUid()), 0);
    {
        RecordTransaction outer(database.get());
        RefundRecord refund = ShopScenarioTest::refund(5);
        refund.CustomerID = u"C1";
        EXPECT_EQ(refund.save(error), 0);
        EXPECT_FALSE(outer.commit(error));
        EXPECT_EQ(utf8(error), "The changes could not be saved");
    }
    exec("DROP TRIGGER refuse");
    EXPECT_EQ(count("OrderPayment"), 1);
    EXPECT_EQ(count("Refund"), 0);
    EXPECT_DOUBLE_EQ(balance("C1"), -20);
}

// Odd amounts: what a save charges and moves is what its rows give back, so saving the
// same order again (the same record, and the record reloaded) moves nothing.
TEST_F(ShopScenarioTest, OddAmountsSavedThreeTimesKeepBalanceAndStockExact)
{
    struct Case {
        const char* name;
        double quantity;
        double price;
        std::vector<double> addOns;
        double tax1Rate;
        double vatPerUnit;
        double gratuity;
        std::vector<double> payments;
        std::vector<double> refunds;
        const char* stored; // OrderQuantity|UnitPrice|AddOnsPricePerUnit|OrderTotal|PaymentsTotal|RefundsTotal
        double stock;
        double balance;
    };
    const double third = 1.0 / 3;
    const Case cases[] = {
        {"a third of a unit", third, 9.99, {}, 0, 0, 0, {}, {}, "0.33|9.99|0|3.3|0|0", 100, 3.30},
        {"a price with three decimals", 10, 3.459, {}, 0, 0, 0, {}, {}, "10|3.46|0|34.6|0|0", 90, 34.60},
        {"a quantity summed in binary", 0.7 + 0.2 + 0.1, 10, {}, 0, 0, 0, {}, {}, "1|10|0|10|0|0", 99, 10},
        {"payments of thirds", 10, 10, {}, 0, 0, 0, {100 * third, 100 * third, 100 * third}, {},
         "10|10|0|100|99.99|0", 90, 0.01},
        {"a refund of a third", 1, 10, {}, 0, 0, 0, {}, {10 * third}, "1|10|0|10|0|3.33", 99, 13.33},
        {"an add-on with three decimals", 3, 2, {0.335}, 8.25, 0, 0, {}, {}, "3|2|0.34|7.6|0|0", 97, 7.60},
        {"a value-added tax per unit", third, 3, {}, 0, 0.125, 0, {}, {}, "0.33|3|0|1.03|0|0", 100, 1.03},
        {"two add-ons with three decimals", 1, 5, {0.335, 0.335}, 0, 0, 0, {}, {}, "1|5|0.68|5.68|0|0", 99, 5.68},
        {"a gratuity with three decimals", 1, 10, {}, 0, 0, 1.005, {}, {}, "1|10|0|11.01|0|0", 99, 11.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopenShop();
        OrderRecord order;
        order.CustomerID = u"C1";
        order.GratuityAmount = c.gratuity;
        order.addLine(u"P1", u"SKU1", u"", u"", u"", u"Counted", c.quantity, c.price, u"", u"", 0,
                      c.vatPerUnit > 0 ? 1 : 0, c.vatPerUnit, c.tax1Rate, 0, 0, 0, u"1", u"");
        for (double price : c.addOns)
            order.addLineAddOn(0, u"Extra", price);
        std::vector<PaymentData> payments;
        for (double amount : c.payments)
            payments.push_back(cashPayment(amount));
        std::vector<RefundRecord> refunds;
        for (double amount : c.refunds)
            refunds.push_back(refund(amount));

        for (int save = 1; save <= 3; ++save) {
            SCOPED_TRACE(save);
            tyxString error;
            if (save < 3) {
                ASSERT_EQ(order.save(payments, refunds, 1, 1, error), 1) << utf8(error);
            } else {
                OrderRecord stored;
                ASSERT_EQ(stored.load(order.getUid()), 1);
                ASSERT_EQ(rebuiltFromScreen(stored).save(storedPayments(stored.getUid()),
                                                         storedRefunds(stored.getUid()), 1, 1, error),
                          1)
                    << utf8(error);
            }
            EXPECT_EQ(single("SELECT d.OrderQuantity || '|' || d.UnitPrice || '|' || d.AddOnsPricePerUnit || '|' || "
                             "h.OrderTotal || '|' || h.PaymentsTotal || '|' || h.RefundsTotal "
                             "FROM OrderHeader h JOIN OrderDetail d ON d.OrderID = h.tyxuid"),
                      c.stored);
            EXPECT_DOUBLE_EQ(number("SELECT COALESCE(SUM(Price), 0) FROM OrderDetailAddOn"),
                             number("SELECT AddOnsPricePerUnit FROM OrderDetail"));
            EXPECT_DOUBLE_EQ(stock("P1"), c.stock);
            EXPECT_DOUBLE_EQ(stock("P1"), stockFromMovements("P1", 100));
            EXPECT_DOUBLE_EQ(balance("C1"), c.balance);
            EXPECT_DOUBLE_EQ(balance("C1"), balanceFromHeaders("C1"));
        }
    }
}

// The taxes stored on the lines add up to exactly the order's tax, rounded once; the
// order's total is the one the lines give.
TEST_F(ShopScenarioTest, StoredLineTaxesSumToTheOrdersTaxOnRandomOrders)
{
    std::mt19937 random(20261226);
    const double quantities[] = {1, 2, 3, 0.5, 1.25, 7};
    const double rates[] = {0, 8.25, 7, 2.5, 0.75, 6.35};
    const double discounts[] = {0, 0, 5, 12.5, 33.33};
    auto pick = [&random](const auto& values) {
        return values[std::uniform_int_distribution<std::size_t>(0, std::size(values) - 1)(random)];
    };
    for (int i = 0; i < 1000; ++i) {
        OrderRecord order;
        order.CustomerID = u"99999999";
        const int lines = std::uniform_int_distribution<int>(1, 5)(random);
        for (int l = 0; l < lines; ++l)
            order.addLine(u"P1", u"SKU1", u"", u"", u"", u"Counted", pick(quantities),
                          std::uniform_int_distribution<int>(1, 5000)(random) / 100.0, u"", u"", 0, 0, 0, pick(rates),
                          pick(rates), pick(rates), pick(discounts), u"1", u"");
        tyxString error;
        ASSERT_EQ(order.save({}, {}, 0, 0, error), 1) << utf8(error);
    }
    int taxMismatches = 0;
    int totalMismatches = 0;
    double largest = 0;
    for (const std::string& key : query("SELECT tyxuid FROM OrderHeader")) {
        // Summed as the order sums them: subtotal, tax and discount apart, in line order.
        double subtotal = 0, rawTax = 0, rawDiscount = 0, storedTax = 0;
        for (const std::string& row :
             rows("SELECT OrderQuantity, UnitPrice, Tax1Rate, Tax2Rate, Tax3Rate, DiscountRate, "
                  "Tax1Amount + Tax2Amount + Tax3Amount FROM OrderDetail WHERE OrderID = '" + key +
                  "' ORDER BY NativeID")) {
            double q, p, r1, r2, r3, d, s;
            ASSERT_EQ(std::sscanf(row.c_str(), "%lf|%lf|%lf|%lf|%lf|%lf|%lf", &q, &p, &r1, &r2, &r3, &d, &s), 7);
            double t1, t2, t3, discount;
            computeLineTaxes(q, p, 0, 0, 0, 0, r1, r2, r3, d, t1, t2, t3, discount);
            subtotal += q * p;
            rawTax += t1 + t2 + t3;
            rawDiscount += discount;
            storedTax += s;
        }
        const double difference = std::fabs(storedTax - cents(rawTax));
        taxMismatches += difference > 0.001 ? 1 : 0;
        largest = std::max(largest, difference);
        const double total = number("SELECT OrderTotal FROM OrderHeader WHERE tyxuid = '" + key + "'");
        // Subtotal, tax and discount each in cents before they are added, as the ticket shows them.
        totalMismatches += std::fabs(total - cents(cents(subtotal) + cents(rawTax) - cents(rawDiscount))) > 0.001 ? 1 : 0;
    }
    EXPECT_EQ(count("OrderHeader"), 1000);
    EXPECT_EQ(taxMismatches, 0) << "largest difference " << largest;
    EXPECT_EQ(totalMismatches, 0);
}

// The order's tax and discount, rounded once, shared out over the lines by largest
// remainder: three lines of 0.99 at 8.25 % less 10 % owe 3 x 0.0735075 on what is paid,
// so 0.22, as 0.08 + 0.07 + 0.07.
TEST_F(ShopScenarioTest, TaxAndDiscountSharesAddUpToTheOrders)
{
    OrderRecord order;
    for (int i = 0; i < 3; ++i)
        order.addLine(u"P1", u"SKU1", u"", u"", u"", u"Counted", 1, 0.99, u"", u"", 0, 0, 0, 8.25, 0, 0, 10, u"1", u"");
    const orderrecords::LineFigures figures = orderrecords::priceLines(order.lines);
    EXPECT_DOUBLE_EQ(figures.tax, 0.22);
    EXPECT_DOUBLE_EQ(figures.discount, 0.30);
    std::vector<double> taxes;
    for (const OrderDetailRecord& line : order.lines)
        taxes.push_back(line.Tax1Amount);
    EXPECT_EQ(taxes, (std::vector<double>{0.08, 0.07, 0.07}));
    EXPECT_EQ(figures.lineDiscounts, (std::vector<double>{0.10, 0.10, 0.10}));

    std::mt19937 random(7);
    auto between = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    int mismatches = 0;
    for (int i = 0; i < 1000; ++i) {
        order.clearLines();
        for (int l = between(1, 6); l > 0; --l)
            order.addLine(u"P1", u"SKU1", u"", u"", u"", u"Counted", between(-2, 300) / 100.0, between(0, 9999) / 100.0,
                          u"", u"", 0, between(0, 4) == 0, between(0, 99) / 100.0, between(0, 1000) / 100.0,
                          between(0, 300) / 100.0, between(0, 1) * 0.5, between(0, 5000) / 100.0, u"1", u"");
        const orderrecords::LineFigures shares = orderrecords::priceLines(order.lines);
        double subtotal = 0, tax = 0, discount = 0, total = 0, sumTaxes = 0, sumDiscounts = 0;
        order.computeTotals(subtotal, tax, discount, total);
        for (std::size_t l = 0; l < order.lines.size(); ++l) {
            sumTaxes += order.lines[l].Tax1Amount + order.lines[l].Tax2Amount + order.lines[l].Tax3Amount;
            sumDiscounts += shares.lineDiscounts[l];
        }
        mismatches += std::fabs(sumTaxes - cents(tax)) > 0.001 || std::fabs(sumDiscounts - cents(discount)) > 0.001 ||
                      std::fabs(shares.tax - cents(tax)) > 0.001;
    }
    EXPECT_EQ(mismatches, 0);
}

// A line of negative quantity counts for nothing in the totals and moves no stock.
TEST_F(ShopScenarioTest, ANegativeLineMovesNoStock)
{
    OrderRecord order = simpleOrder(u"C1", 2);
    order.addLine(u"P1", u"SKU1", u"", u"", u"", u"Counted", -1, 10, u"", u"", 0, 0, 0, 5, 0, 0, 0, u"1", u"");
    tyxString error;
    for (int save = 1; save <= 2; ++save) {
        ASSERT_EQ(order.save({}, {}, 1, 1, error), 1) << utf8(error);
        EXPECT_DOUBLE_EQ(stock("P1"), 98);
        EXPECT_DOUBLE_EQ(balance("C1"), 21);
    }
    order.lines[0].OrderQuantity = -3;
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1) << utf8(error);
    EXPECT_DOUBLE_EQ(stock("P1"), 100);
    EXPECT_DOUBLE_EQ(balance("C1"), 0);
}

// A discount outside 0 to 100 % is refused before anything is written; the bounds pass and
// load back as stored.
TEST_F(ShopScenarioTest, ALineDiscountOutsideZeroToHundredIsRefused)
{
    struct Case {
        double rate;
        bool accepted;
    };
    for (const Case& c : {Case{-5, false}, Case{100.01, false}, Case{150, false}, Case{0, true}, Case{100, true},
                          Case{12.5, true}}) {
        SCOPED_TRACE(c.rate);
        OrderRecord order = simpleOrder(u"C1", 2);
        order.lines[0].DiscountRate = c.rate;
        tyxString error;
        EXPECT_EQ(order.save({}, {}, 1, 1, error), c.accepted ? 1 : 0);
        if (!c.accepted) {
            EXPECT_EQ(utf8(error), "The discount of an item must be between 0 and 100 %");
            EXPECT_TRUE(order.getUid().isEmpty());
            continue;
        }
        OrderRecord loaded;
        ASSERT_EQ(loaded.load(order.getUid()), 1);
        EXPECT_DOUBLE_EQ(loaded.lines[0].DiscountRate, c.rate);
    }
    EXPECT_EQ(count("OrderHeader"), 3);
    EXPECT_DOUBLE_EQ(balance("C1"), balanceFromHeaders("C1"));
}

// A rental unit taken off an order before hand-over is back on the shelf and rented to
// nobody; the next rental names its own customer.
TEST_F(ShopScenarioTest, ARentalUnitTakenOffLosesItsStampAndRenter)
{
    exec("UPDATE ProductPart SET RentalLastReturnDateTime = '20261201090000' WHERE SerialNumber = 'R1'");
    OrderRecord first;
    first.CustomerID = u"C1";
    first.addLine(u"P3", u"SKU3", u"R1", u"", u"", u"Rental", 1, 30, u"", u"", 0, 0, 0, 0, 0, 0, 0, u"1",
                  u"20261221101500");
    tyxString error;
    ASSERT_EQ(first.save({}, {}, 1, 1, error), 1) << utf8(error);
    ASSERT_EQ(unit("R1"), "N|C1|20261221101500");

    first.lines.clear();
    first.addLine(u"P1", u"SKU1", u"", u"", u"", u"Counted", 1, 10, u"", u"", 0, 0, 0, 0, 0, 0, 0, u"1", u"");
    ASSERT_EQ(first.save({}, {}, 1, 1, error), 1) << utf8(error);
    EXPECT_EQ(unit("R1"), "Y||");
    EXPECT_EQ(single("SELECT count(*) FROM ProductPart WHERE RentalStartDateTime > RentalLastReturnDateTime"), "0");

    OrderRecord next;
    next.CustomerID = u"C2";
    next.addLine(u"P3", u"SKU3", u"R1", u"", u"", u"Rental", 1, 30, u"", u"", 0, 0, 0, 0, 0, 0, 0, u"1",
                 u"20261222110000");
    ASSERT_EQ(next.save({}, {}, 1, 1, error), 1) << utf8(error);
    EXPECT_EQ(unit("R1"), "N|C2|20261222110000");
    // Swapped for another unit on the same order: the same.
    next.lines[0].SerialNumber = u"S1";
    next.lines[0].ProductID = u"P2";
    ASSERT_EQ(next.save({}, {}, 1, 1, error), 1) << utf8(error);
    EXPECT_EQ(unit("R1"), "Y||");
}

// Another cashier saving a stored order keeps who took each payment and refund, and the
// returns batch of a refund.
TEST_F(ShopScenarioTest, AResaveByAnotherCashierKeepsWhoTookTheMoney)
{
    OrderRecord order = simpleOrder(u"C1", 2);
    RefundRecord returned = refund(4);
    returned.EmployeeID = u"E5";
    returned.ReturnsBatchID = u"B7";
    tyxString error;
    ASSERT_EQ(order.save({cashPayment(10)}, {returned}, 1, 1, error), 1) << utf8(error);

    theApplication().setCurrentUser(u"E2", u"second", u"");
    OrderRecord stored;
    ASSERT_EQ(stored.load(order.getUid()), 1);
    std::vector<PaymentData> payments = storedPayments(stored.getUid());
    payments.push_back(cashPayment(5));
    ASSERT_EQ(rebuiltFromScreen(stored).save(payments, storedRefunds(stored.getUid()), 1, 1, error), 1)
        << utf8(error);
    EXPECT_EQ(rows("SELECT EmployeeID, PaymentAmount FROM OrderPayment ORDER BY PaymentAmount DESC"),
              (std::vector<std::string>{"E1|10", "E2|5"}));
    EXPECT_EQ(single("SELECT EmployeeID || '|' || ReturnsBatchID FROM Refund"), "E5|B7");
    EXPECT_DOUBLE_EQ(balance("C1"), 21 - 15 + 4);

    // A payment saved again on its own keeps its cashier too.
    std::vector<OrderPaymentRecord> records;
    OrderPaymentRecord::listForOrder(order.getUid(), records);
    ASSERT_EQ(records.size(), 2u);
    OrderPaymentRecord& first = records[0].EmployeeID.equalsIgnoreCase(u"E1") ? records[0] : records[1];
    first.PaymentAmount = 12;
    ASSERT_EQ(first.save(error), 1) << utf8(error);
    EXPECT_EQ(single("SELECT EmployeeID FROM OrderPayment WHERE PaymentAmount = 12"), "E1");
    EXPECT_DOUBLE_EQ(balance("C1"), balanceFromHeaders("C1"));
}

// Voiding gives the order's charge back at once, as a rebuild from the rows would; its
// payments still count; voiding again or saving the voided order moves nothing.
TEST_F(ShopScenarioTest, AVoidedOrderLeavesTheBalanceTheRowsGive)
{
    tyxString error;
    OrderRecord kept;
    kept.CustomerID = u"C1";
    kept.addLine(u"P1", u"SKU1", u"", u"", u"", u"Counted", 3, 0.99, u"", u"", 0, 0, 0, 8.25, 0, 0, 0, u"1", u"");
    kept.addLine(u"P1", u"SKU1", u"", u"", u"", u"Counted", 2, 12.40, u"", u"", 0, 0, 0, 8.25, 1, 0, 10, u"2", u"");
    ASSERT_EQ(kept.save({cashPayment(10)}, {}, 1, 1, error), 1) << utf8(error);
    OrderRecord voided = simpleOrder(u"C1", 4);
    voided.lines[0].Tax1Rate = 8.25;
    voided.lines[0].DiscountRate = 10;
    ASSERT_EQ(voided.save({cashPayment(15)}, {refund(2)}, 1, 1, error), 1) << utf8(error);
    ASSERT_DOUBLE_EQ(balance("C1"), balanceFromLines("C1"));

    EXPECT_EQ(OrderRecord::voidOrder(voided.getUid()), 1);
    EXPECT_EQ(single("SELECT OrderStatus FROM OrderHeader WHERE tyxuid = '" + utf8(voided.getUid()) + "'"), "Voided");
    EXPECT_DOUBLE_EQ(balance("C1"), balanceFromLines("C1"));
    EXPECT_DOUBLE_EQ(balance("C1"), cents(number("SELECT OrderTotal FROM OrderHeader WHERE tyxuid = '" +
                                                 utf8(kept.getUid()) + "'") -
                                          25 + 2));
    // Goods handed over stay out of stock.
    EXPECT_DOUBLE_EQ(stock("P1"), 100 - 5 - 4);

    const double after = balance("C1");
    EXPECT_EQ(OrderRecord::voidOrder(voided.getUid()), 1);
    OrderRecord reloaded;
    ASSERT_EQ(reloaded.load(voided.getUid()), 1);
    ASSERT_EQ(rebuiltFromScreen(reloaded).save({}, {}, 0, 0, error), 1) << utf8(error);
    EXPECT_DOUBLE_EQ(balance("C1"), after);
    EXPECT_DOUBLE_EQ(balance("C1"), balanceFromLines("C1"));
}

} // namespace
