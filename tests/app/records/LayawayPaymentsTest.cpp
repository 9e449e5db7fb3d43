/*
 * Checks that adding, removing and recalculating payments on one layaway item keeps its stored
 * total equal to the sum of its payment rows, with the customer balance moving along. SetUp saves
 * the item and keeps its key in itemId, on which the helpers and tests build. Changes go through
 * LayawayRecord's static calls while results are read back by SQL, so a right value in memory
 * cannot hide a wrong stored one. A trigger that refuses the total update shows that row, total
 * and balance are written together or not at all.
 */
#include "DocumentsFixture.h"

namespace {

// An item of 100.00 for C1 and the payments taken on it, read back by plain SELECTs.
class LayawayPaymentsTest : public DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        // A fatal assertion only leaves the function it fails in, so without this check the item
        // would be saved on a database that was not fully set up.
        if (HasFatalFailure())
            return;
        LayawayRecord record;
        record.CustomerID = u"C1";
        record.ProductID = u"P1";
        record.Sku = u"SKU1";
        record.Name = u"Bicycle";
        record.OrderQuantity = 1;
        record.UnitPrice = 100;
        tyxString error;
        ASSERT_EQ(record.save(error), 1) << utf8(error);
        itemId = record.getUid();
    }

    // Sets neither customer nor employee; the saved row must still carry them. The payment object
    // is local, so a test that needs the new row's key looks it up by amount with paymentKey().
    int pay(double amount, tyxString& error) const
    {
        OrderPaymentRecord payment;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = amount;
        return LayawayRecord::addPayment(itemId, payment, error);
    }
    // The amount goes into the SQL as a number, so "0.1" finds the payment of 0.10. The search is
    // not limited to the item, so an amount should occur once in the table.
    std::string paymentKey(const std::string& amount) const
    {
        return single("SELECT tyxuid FROM OrderPayment WHERE PaymentAmount = " + amount);
    }
    // Stored total | sum of the rows | balance due | customer balance.
    std::string figures() const
    {
        const std::string id = utf8(itemId);
        return single("SELECT printf('%.2f', PaymentsTotal) FROM Layaway WHERE tyxuid = '" + id + "'") + "|" +
               single("SELECT printf('%.2f', COALESCE(SUM(PaymentAmount), 0)) FROM OrderPayment WHERE "
                      "LayawayItemID = '" + id + "'") + "|" +
               single("SELECT printf('%.2f', ItemTotal - PaymentsTotal) FROM Layaway WHERE tyxuid = '" + id + "'") +
               "|" + single("SELECT printf('%.2f', Balance) FROM Customer WHERE tyxuid = 'C1'");
    }
    // Both variants put "total refused" into the database error, the text the test looks for in
    // the message it gets back.
    void refuseTotalUpdate() const
    {
        if (onMariaDb())
            exec("CREATE TRIGGER RefuseTotal BEFORE UPDATE ON Layaway FOR EACH ROW BEGIN "
                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'total refused'; END");
        else
            exec("CREATE TRIGGER RefuseTotal BEFORE UPDATE ON Layaway BEGIN SELECT RAISE(ABORT, 'total refused'); "
                 "END");
    }

    tyxString itemId;
};

TEST_F(LayawayPaymentsTest, EveryPaymentAndDeletionKeepsTheTotalEqualToTheRows)
{
    tyxString error;
    // Cents that add up to a whole as doubles would not (0.1 + 0.2).
    struct Step {
        double pay;
        const char* removeAmount;
        const char* figures;
    };
    // The steps run on one item and build on each other: 0.10 + 0.20 + 99.70 + 50 gives 150.00,
    // removing 50 leaves 100.00 and removing 0.1 leaves 99.90.
    const Step steps[] = {
        {0.10, nullptr, "0.10|0.10|99.90|-0.10"},
        {0.20, nullptr, "0.30|0.30|99.70|-0.30"},
        {99.70, nullptr, "100.00|100.00|0.00|-100.00"},
        // An overpayment is taken; the balance due goes below zero.
        {50, nullptr, "150.00|150.00|-50.00|-150.00"},
        {0, "50", "100.00|100.00|0.00|-100.00"},
        {0, "0.1", "99.90|99.90|0.10|-99.90"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.figures);
        if (step.removeAmount == nullptr)
            ASSERT_EQ(pay(step.pay, error), 1) << utf8(error);
        else
            ASSERT_EQ(LayawayRecord::removePayment(utf8ToWide(paymentKey(step.removeAmount)), error), 1)
                << utf8(error);
        EXPECT_EQ(figures(), step.figures);
    }
    EXPECT_EQ(LayawayRecord::countPayments(itemId), 2);
    EXPECT_EQ(single("SELECT COUNT(*) FROM OrderPayment WHERE LayawayItemID = '" + utf8(itemId) +
                     "' AND CustomerID = 'C1' AND EmployeeID = 'E1'"),
              "2");
}

TEST_F(LayawayPaymentsTest, ARefusedTotalLeavesNoPaymentAndNoDeletion)
{
    tyxString error;
    ASSERT_EQ(pay(40, error), 1) << utf8(error);
    // Taken before the trigger exists, because the payment of 40 itself has to update the total.
    const std::string before = snapshot({"OrderPayment", "Layaway", "Customer"});
    refuseTotalUpdate();

    OrderPaymentRecord payment;
    payment.PaymentType = u"Cash";
    payment.PaymentAmount = 10;
    EXPECT_EQ(LayawayRecord::addPayment(itemId, payment, error), 0);
    EXPECT_NE(utf8(error).find("total refused"), std::string::npos) << utf8(error);
    EXPECT_TRUE(payment.getUid().isEmpty());

    // Emptied so that the next search cannot match the text of the first refusal.
    error = tyxString();
    EXPECT_EQ(LayawayRecord::removePayment(utf8ToWide(paymentKey("40")), error), 0);
    EXPECT_NE(utf8(error).find("total refused"), std::string::npos) << utf8(error);
    EXPECT_EQ(snapshot({"OrderPayment", "Layaway", "Customer"}), before);
}

TEST_F(LayawayPaymentsTest, ATotalChangedOutsideIsCorrectedAndBadKeysAreRefused)
{
    tyxString error;
    ASSERT_EQ(pay(30, error), 1) << utf8(error);
    // Only the row changes here: the stored total and the balance still stand at 30. The
    // recalculation brings the total to 35.55 but leaves the customer at -30.00.
    exec("UPDATE OrderPayment SET PaymentAmount = 35.55");
    ASSERT_EQ(LayawayRecord::updatePaymentsTotal(itemId, error), 1) << utf8(error);
    EXPECT_EQ(figures(), "35.55|35.55|64.45|-30.00");

    OrderPaymentRecord payment;
    payment.PaymentType = u"Cash";
    payment.PaymentAmount = 10;
    EXPECT_EQ(LayawayRecord::addPayment(u"missing", payment, error), 0);
    EXPECT_EQ(utf8(error), "Invalid Layaway Item ID");
    EXPECT_EQ(LayawayRecord::removePayment(u"missing", error), 0);
    EXPECT_EQ(utf8(error), "Error retrieving the selected payment id");
    // The record's own refusal comes back as it is, nothing written.
    payment.PaymentAmount = 0;
    EXPECT_EQ(LayawayRecord::addPayment(itemId, payment, error), 0);
    EXPECT_EQ(utf8(error), "Payment amount cannot be zero");
    EXPECT_EQ(count("OrderPayment"), 1);
}

} // namespace
