/*
 * Checks what saving, changing and deleting a refund does to the figures that hang on it: the
 * customer's balance, the cashier kept on the row and the order's RefundsTotal. The tests work
 * through RefundRecord and the order save, then compare the stored rows by SELECTs. A record keeps
 * its key after a save, so a second save of the same object changes its row instead of adding
 * another.
 */
#include "OrderFixture.h"

namespace {

class RefundRecordTest : public OrderFixture {};

TEST_F(RefundRecordTest, BalanceFollowsTheRowAndTheBatchIsKept)
{
    RefundRecord record;
    EXPECT_EQ(utf8(record.RefundDate), today());
    record.CustomerID = u"C1";
    record.ReturnsBatchID = u"B1";
    tyxString error;
    // One cent is refused along with zero and a negative amount, all with the same text, so the
    // smallest amount that passes lies above 0.01.
    for (double refused : {0.01, 0.0, -1.0}) {
        record.RefundAmount = refused;
        EXPECT_EQ(record.save(error), 0);
        EXPECT_EQ(utf8(error), "Refund amount cannot be zero");
    }
    // The amount is valid from here on, so the refusal can come from the date alone.
    record.RefundDate = u"2026";
    record.RefundAmount = 20;
    EXPECT_EQ(record.save(error), 0);
    EXPECT_EQ(utf8(error), "Refund date is invalid");
    record.RefundDate = todayYYYYMMDD();
    ASSERT_EQ(record.save(error), 1);
    EXPECT_DOUBLE_EQ(balance("C1"), 20);

    // The new amount replaces the old one in the balance: 20 becomes 15, not 35. The emptied batch
    // does not overwrite the stored B1.
    record.RefundAmount = 15;
    record.ReturnsBatchID = u"";
    ASSERT_EQ(record.save(error), 1);
    EXPECT_DOUBLE_EQ(balance("C1"), 15);
    EXPECT_EQ(single("SELECT ReturnsBatchID FROM Refund"), "B1");
    // A change of customer moves the whole 15: C1 drops back to 0 and C2 takes it up.
    record.CustomerID = u"C2";
    ASSERT_EQ(record.save(error), 1);
    EXPECT_DOUBLE_EQ(balance("C1"), 0);
    EXPECT_DOUBLE_EQ(balance("C2"), 15);

    RefundRecord found;
    ASSERT_EQ(found.findByUid(record.getUid()), 1);
    EXPECT_EQ(utf8(found.CustomerID), "C2");
    EXPECT_EQ(RefundRecord::remove(record.getUid()), 1);
    EXPECT_DOUBLE_EQ(balance("C2"), 0);
    EXPECT_EQ(count("Refund"), 0);
}

} // namespace

namespace {

// The shift close counts refunds by cashier: each refund carries one.
TEST_F(RefundRecordTest, ARefundWithoutACashierIsTheLoggedInUsers)
{
    struct Case {
        const char* name;
        const char16_t* given;
        const char16_t* loggedIn;
        const char* stored;
    };
    const Case cases[] = {
        {"none given", u"", u"E1", "E1"},
        {"one given is kept", u"E7", u"E1", "E7"},
        {"none given, nobody logged in", u"", u"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves this case's row as the only one, since the SELECT below has no WHERE.
        exec("DELETE FROM Refund");
        theApplication().setCurrentUser(c.loggedIn, u"clerk", u"");
        RefundRecord record;
        record.CustomerID = u"C1";
        record.EmployeeID = c.given;
        record.RefundAmount = 4;
        tyxString error;
        ASSERT_EQ(record.save(error), 1) << utf8(error);
        // COALESCE lets an empty cashier match whether it is stored as NULL or as empty text.
        EXPECT_EQ(single("SELECT COALESCE(EmployeeID, '') FROM Refund"), c.stored);
    }

    // Saved again by another user with the cashier emptied, it stays the first cashier's;
    // through the order save too.
    exec("DELETE FROM Refund");
    theApplication().setCurrentUser(u"E1", u"clerk", u"");
    RefundRecord record;
    record.CustomerID = u"C1";
    record.RefundAmount = 4;
    tyxString error;
    ASSERT_EQ(record.save(error), 1) << utf8(error);
    theApplication().setCurrentUser(u"E2", u"other", u"");
    record.EmployeeID = u"";
    record.RefundAmount = 5;
    ASSERT_EQ(record.save(error), 1) << utf8(error);
    EXPECT_EQ(single("SELECT EmployeeID FROM Refund"), "E1");
    EXPECT_EQ(count("Refund"), 1);

    // Customer C2 sets the order's refund apart from the C1 row above; E2 is still logged in and
    // is the cashier expected on it.
    OrderRecord order;
    order.CustomerID = u"C2";
    order.addLine(u"P1", u"SKU1", u"", u"", u"Counted", 1, 10, u"", 0, 0, 0, 0, u"1", 0, 0, u"");
    std::vector<PaymentData> payments = {cashPayment(10)};
    std::vector<RefundRecord> refunds = {refund(3)};
    ASSERT_EQ(order.save(payments, refunds, 1, 1, error), 1) << utf8(error);
    EXPECT_EQ(single("SELECT EmployeeID FROM Refund WHERE CustomerID = 'C2'"), "E2");
}

} // namespace

namespace {

// A refund given against a stored order later (returns with a receipt) moves the order's
// RefundsTotal with it, as its delete already did; a refused total keeps neither.
TEST_F(RefundRecordTest, ARefundAgainstAStoredOrderMovesItsTotal)
{
    OrderRecord order = simpleOrder(u"C1", 2);
    tyxString error;
    ASSERT_EQ(order.save({}, {}, 1, 1, error), 1) << utf8(error);
    const std::string total = "SELECT RefundsTotal FROM OrderHeader WHERE tyxuid = '" + utf8(order.getUid()) + "'";
    RefundRecord refund;
    refund.CustomerID = u"C1";
    refund.OrderID = order.getUid();
    refund.RefundAmount = 5.5;
    ASSERT_EQ(refund.saveAgainstOrder(error), 1) << utf8(error);
    // Compared as numbers, so the way an engine prints its decimals does not matter.
    EXPECT_EQ(std::stod(single(total)), 5.5);
    ASSERT_EQ(RefundRecord::remove(refund.getUid()), 1);
    EXPECT_EQ(std::stod(single(total)), 0.0);

    // Created only now, because the save and delete above have to update the header. From here on
    // a refund's order total cannot follow it.
    if (onMariaDb())
        exec("CREATE TRIGGER RefuseHeader BEFORE UPDATE ON OrderHeader FOR EACH ROW SIGNAL SQLSTATE '45000' "
             "SET MESSAGE_TEXT = 'header refused'");
    else
        exec("CREATE TRIGGER RefuseHeader BEFORE UPDATE ON OrderHeader BEGIN SELECT RAISE(ABORT, 'header refused'); END");
    RefundRecord refused;
    refused.CustomerID = u"C1";
    refused.OrderID = order.getUid();
    refused.RefundAmount = 3;
    EXPECT_EQ(refused.saveAgainstOrder(error), 0);
    // The record may not keep a key without a row. The earlier refund was removed, so a count of 0
    // proves that this one left nothing.
    EXPECT_TRUE(refused.getUid().isEmpty());
    EXPECT_EQ(single("SELECT COUNT(*) FROM Refund"), "0");
}

} // namespace
