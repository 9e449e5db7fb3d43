/*
 * Saves payment rows through the record class and reads them back both through listForOrder and by
 * plain SQL, so what a caller sees and what the table holds are checked apart. A save validates
 * the record, ciphers its references, stores the row and moves the customer's balance by the
 * difference to what was stored before. A test that saves in a loop either empties OrderPayment
 * between rounds or expects the rows to add up.
 */
#include "OrderFixture.h"

#include "framework/core/FieldCipher.h"

namespace {

class OrderPaymentRecordTest : public OrderFixture {
protected:
    // PaymentDate is left unset; save then stores today's date, as BalanceFollowsTheRow checks.
    OrderPaymentRecord payment(const char16_t* customer, double amount)
    {
        OrderPaymentRecord record;
        record.CustomerID = customer;
        record.PaymentType = u"Cash";
        record.PaymentAmount = amount;
        return record;
    }
};

TEST_F(OrderPaymentRecordTest, SaveValidatesInOrder)
{
    struct Case {
        const char16_t* date;
        double amount;
        const char16_t* type;
        const char* error;
    };
    // Each row breaks one rule and keeps the others, so the message shows which check refused it.
    const std::vector<Case> cases = {
        {u"2026122", 5, u"Cash", "Payment date is invalid"},
        {u"202612211", 5, u"Cash", "Payment date is invalid"},
        {u"20261221", 0.01, u"Cash", "Payment amount cannot be zero"},
        {u"20261221", 0, u"Cash", "Payment amount cannot be zero"},
        {u"20261221", -3, u"Cash", "Payment amount cannot be zero"},
        {u"20261221", 5, u"", "Payment Type is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        OrderPaymentRecord record = payment(u"C1", c.amount);
        record.PaymentDate = c.date;
        record.PaymentType = c.type;
        tyxString error;
        EXPECT_EQ(record.save(error), 0);
        EXPECT_EQ(utf8(error), c.error);
    }
    EXPECT_EQ(count("OrderPayment"), 0);
    // The limit lies between one cent and two: 0.01 was refused as zero above, 0.02 is stored.
    OrderPaymentRecord smallest = payment(u"C1", 0.02);
    tyxString error;
    EXPECT_EQ(smallest.save(error), 1);
}

TEST_F(OrderPaymentRecordTest, ACardPaymentKeepsOnlyItsLastFourDigitsOtherReferencesStay)
{
    struct Case {
        const char16_t* type;
        const char16_t* reference;
        const char* kept;
    };
    // Masking depends on the payment type: the same sixteen digits are masked for CreditCard and
    // kept whole for GiftCard. Only digits are replaced, so a number written with hyphens keeps
    // them in place.
    const std::vector<Case> cases = {
        {u"CreditCard", u"4111111111111111", "************1111"},
        {u"CreditCard", u"4111-1111-1111-1234", "****-****-****-1234"},
        {u"GiftCard", u"4111111111111111", "4111111111111111"},
        {u"Check", u"100234", "100234"},
        {u"Cash", u"paid at the door", "paid at the door"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        // The list and the single-value query below both expect exactly one row, so the row of the
        // case before has to go.
        exec("DELETE FROM OrderPayment");
        OrderPaymentRecord record = payment(u"C1", 10);
        record.OrderID = u"O1";
        record.PaymentType = c.type;
        record.PaymentReferenceNo = c.reference;
        tyxString error;
        ASSERT_EQ(record.save(error), 1) << utf8(error);
        std::vector<OrderPaymentRecord> listed;
        OrderPaymentRecord::listForOrder(u"O1", listed);
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(utf8(listed[0].PaymentReferenceNo), c.kept);
        // The column is deciphered here without the record class, which proves the digits were
        // dropped before storing and not just hidden on reading.
        tyxString stored = utf8ToWide(single("SELECT PaymentReferenceNo FROM OrderPayment"));
        EXPECT_EQ(utf8(decryptString(stored)), c.kept);
    }

    // A row written whole before still loads; its next save keeps only the last four.
    exec("DELETE FROM OrderPayment");
    OrderPaymentRecord old = payment(u"C1", 10);
    old.OrderID = u"O1";
    tyxString error;
    ASSERT_EQ(old.save(error), 1) << utf8(error);
    tyxString whole = u"5500000000000004";
    // Writing by SQL goes past the masking in save, so the row holds all sixteen digits. The
    // number is still ciphered, because listForOrder deciphers what it reads.
    exec("UPDATE OrderPayment SET PaymentType = 'CreditCard', PaymentReferenceNo = '" +
         utf8(encryptString(whole)) + "'");
    std::vector<OrderPaymentRecord> listed;
    OrderPaymentRecord::listForOrder(u"O1", listed);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(utf8(listed[0].getDisplayReference()), "************0004");
    ASSERT_EQ(listed[0].save(error), 1) << utf8(error);
    tyxString stored = utf8ToWide(single("SELECT PaymentReferenceNo FROM OrderPayment"));
    EXPECT_EQ(utf8(decryptString(stored)), "************0004");
}

TEST_F(OrderPaymentRecordTest, BalanceFollowsTheRow)
{
    theApplication().setCurrentUser(u"E5", u"other", u"");
    OrderPaymentRecord record = payment(u"C1", 50);
    tyxString error;
    ASSERT_EQ(record.save(error), 1);
    // None of these three was set on the record: the date defaults to today, the employee to the
    // current user, and the name is that of the payment method for Cash.
    EXPECT_EQ(single("SELECT PaymentDate || '|' || EmployeeID || '|' || PaymentMethodName FROM OrderPayment"),
              today() + "|E5|House Cash");
    // Saved again by another cashier, it stays the first one's.
    theApplication().setCurrentUser(u"E6", u"third", u"");
    EXPECT_DOUBLE_EQ(balance("C1"), -50);

    // Only the difference reaches the balance: 30 saved over 50 takes C1 from -50 to -30.
    record.PaymentAmount = 30;
    ASSERT_EQ(record.save(error), 1);
    EXPECT_DOUBLE_EQ(balance("C1"), -30);
    // On a change of customer the old one gets the whole payment back, C1 from -30 to 0, and the
    // new one is credited 30. The row count stays 1 because the record keeps its key between
    // saves.
    record.CustomerID = u"C2";
    ASSERT_EQ(record.save(error), 1);
    EXPECT_DOUBLE_EQ(balance("C1"), 0);
    EXPECT_DOUBLE_EQ(balance("C2"), -30);
    EXPECT_EQ(count("OrderPayment"), 1);
    EXPECT_EQ(single("SELECT EmployeeID FROM OrderPayment"), "E5");

    // A payment that ends up without a method name is still accepted; the name is stored empty.
    OrderPaymentRecord walkIn = payment(u"99999999", 10);
    walkIn.PaymentType = u"Check";
    ASSERT_EQ(walkIn.save(error), 1);
    EXPECT_EQ(single("SELECT PaymentMethodName FROM OrderPayment WHERE PaymentType = 'Check'"), "");
}

TEST_F(OrderPaymentRecordTest, SecretsAreStoredEncipheredAndFoundByTheirCipherText)
{
    for (int i = 0; i < 2; ++i) {
        OrderPaymentRecord record = payment(u"C1", 10 + i);
        record.OrderID = u"O1";
        record.PaymentType = u"GiftCard";
        record.PaymentReferenceNo = u"GC-4711";
        record.GatewayTransactionID = u"T-1";
        record.GatewayAuthorizationCode = u"A-1";
        record.GatewayCancelAuthorizationCode = u"X-1";
        record.CreditCardSecurityCode = u"123";
        tyxString error;
        ASSERT_EQ(record.save(error), 1);
    }
    tyxString certificate = u"GC-4711";
    // Ciphering the same text twice has to give the same result, since rows are found by comparing
    // cipher texts. A random part in the cipher would bring this count down to 0.
    const std::string cipher = utf8(encryptString(certificate));
    EXPECT_EQ(count("OrderPayment", "PaymentReferenceNo = '" + cipher + "'"), 2);
    EXPECT_EQ(count("OrderPayment", "GatewayTransactionID LIKE '%T-1%' OR GatewayAuthorizationCode LIKE '%A-1%' OR "
                                    "GatewayCancelAuthorizationCode LIKE '%X-1%'"),
              0);
    // Pins the width of the table, so adding or dropping a column means changing this number too.
    EXPECT_EQ(columnNames("OrderPayment").size(), 24u);

    std::vector<OrderPaymentRecord> listed;
    ASSERT_EQ(OrderPaymentRecord::listForOrder(u"O1", listed), 1);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(utf8(listed[0].PaymentReferenceNo), "GC-4711");
    EXPECT_EQ(utf8(listed[0].GatewayCancelAuthorizationCode), "X-1");
    // The security code set before saving does not come back, unlike the other secrets.
    EXPECT_TRUE(listed[0].CreditCardSecurityCode.isEmpty());
    EXPECT_FALSE(listed[0].getUid().isEmpty());
    // An order without payments is a success with an empty list, and the two rows listed before
    // are cleared out of the vector.
    EXPECT_EQ(OrderPaymentRecord::listForOrder(u"none", listed), 1);
    EXPECT_TRUE(listed.empty());
}

} // namespace
