/*
 * Checks what deleting a stored payment does to the customer's balance, the order's payments total
 * and the payment row, and when the card gateway is asked for a void first. The tests store
 * payments with store(), delete them by key through deleteStoredPayment() and compare state()
 * before and after. Customer C1 starts with a balance of 100, which each stored payment lowers and
 * each deletion raises again. Tests that need the gateway call useGateway() before they authorize
 * anything, and recognise their own requests by the login.
 */
#include "SalesFixture.h"

#include "app/sales/PaymentDeletion.h"
#include "app/sales/tyxAuthorizeNet.h"

namespace {

class PaymentDeletion : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be asked for
        // here before the database is used.
        if (HasFatalFailure())
            return;
        openShopDatabase();
        exec("INSERT INTO Customer (tyxuid, isActive, FirstName, LastName, Balance) VALUES ('C1', 'Y', 'Ann', 'Lee', 100)");
        exec("INSERT INTO OrderHeader (tyxuid, isActive, CustomerID, OrderTotal, PaymentsTotal) "
             "VALUES ('O1', 'Y', 'C1', 100, 0)");
        login = uniqueLogin();
    }
    // ASSERT_EQ needs a function returning void, and on failure it leaves only this one; the
    // calling test goes on unless it checks.
    void exec(const std::string& sql)
    {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(raw(), sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << sql << ": " << (message ? message : "");
    }
    void useGateway()
    {
        installedPaymentGateway()->SetPaymentGateway(u"Authorize.Net");
        installedPaymentGateway()->setCredentials(login, u"k");
    }
    // Without an authorization type and transaction ID the payment counts as saved but never
    // authorised, which decides later whether a void is needed.
    tyxString store(const char16_t* type, double amount, const char16_t* orderId, const char16_t* layawayId,
                    const tyxString& authorizationType = tyxString(), const tyxString& transactionId = tyxString())
    {
        OrderPaymentRecord payment;
        payment.CustomerID = u"C1";
        payment.PaymentType = type;
        payment.PaymentAmount = amount;
        payment.OrderID = orderId;
        payment.LayawayItemID = layawayId;
        payment.PaymentReferenceNo = u"4111111111111111";
        payment.GatewayAuthorizationType = authorizationType;
        payment.GatewayTransactionID = transactionId;
        // Set on every payment, also on those never authorised, so the code alone does not call
        // for a void.
        payment.GatewayAuthorizationCode = u"A1";
        tyxString error;
        EXPECT_EQ(payment.save(error), 1) << error.toUtf8();
        // The payments total of O1 is brought up to date here, also after a payment that belongs
        // to a layaway or to nothing.
        OrderRecord::updatePaymentsTotal(u"O1");
        return payment.tyxuid;
    }
    // Customer balance, order payments total and the number of payments, by plain SELECTs.
    std::string state() const
    {
        return single("SELECT (SELECT Balance FROM Customer WHERE tyxuid = 'C1'), "
                      "(SELECT PaymentsTotal FROM OrderHeader WHERE tyxuid = 'O1'), (SELECT COUNT(*) FROM OrderPayment)");
    }
    std::vector<Request> mine() const { return requestsHolding("x_login=" + login.toUtf8()); }
    tyxString login;
};

TEST_F(PaymentDeletion, CashAndLayawayPaymentsGoWithoutTheGateway)
{
    const tyxString cash = store(u"Cash", 30, u"O1", u"");
    const tyxString layaway = store(u"Cash", 5, u"", u"L1");
    // An order ID of blanks counts as no order, so this payment belongs to neither an order nor a
    // layaway.
    const tyxString neither = store(u"Cash", 7, u"  ", u"");
    // 100 - 30 - 5 - 7 = 58: all three lower the balance, but only the first counts towards O1.
    EXPECT_EQ(state(), "58|30|3");
    EXPECT_EQ(deleteStoredPayment(cash, nullptr), 1);
    EXPECT_EQ(state(), "88|0|2");
    EXPECT_EQ(deleteStoredPayment(layaway, nullptr), 1);
    EXPECT_EQ(state(), "93|0|1");
    // Refused with 0 and left stored. This refusal and the unknown key after it open one box
    // between them.
    EXPECT_EQ(deleteStoredPayment(neither, nullptr), 0);
    EXPECT_EQ(state(), "93|0|1");
    EXPECT_EQ(deleteStoredPayment(u"no-such-key", nullptr), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error retrieving the selected payment info");
}

TEST_F(PaymentDeletion, ACardPaymentGoesOnlyWhenItsVoidIsApprovedOrNotNeeded)
{
    ASSERT_NO_FATAL_FAILURE(requireStandIn());
    useGateway();
    tyxString code, id;
    // A real authorization gives a transaction ID the service knows, so the later void can be
    // approved.
    ASSERT_EQ(installedPaymentGateway()->authorizeOnly(code, id, u"20.000000", u"4111111111111111", u"1230", u"", u"",
                                                       u"", u"", u"", u""),
              1);
    const tyxString approved = store(u"CreditCard", 20, u"O1", u"", u"AUTH_ONLY", id);
    const tyxString unknown = store(u"CreditCard", 10, u"O1", u"", u"AUTH_ONLY", u"T-never-issued");
    const tyxString saved = store(u"CreditCard", 4, u"O1", u"");
    EXPECT_EQ(state(), "66|34|3");

    // The service does not know this transaction and declines the void, so the payment must stay
    // as the record of a charge that may still stand.
    EXPECT_EQ(deleteStoredPayment(unknown, nullptr), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Payment Processing Error");
    EXPECT_EQ(boxes[0].text, "A valid referenced transaction ID is required.");
    EXPECT_EQ(state(), "66|34|3") << "a payment whose void was declined was deleted";

    EXPECT_EQ(deleteStoredPayment(approved, nullptr), 1);
    // Compares from x_type to the end of the body, so the void carries the transaction ID and
    // nothing after it.
    EXPECT_EQ(mine().back().body.substr(mine().back().body.find("&x_type=")), "&x_type=VOID&x_trans_id=" + id.toUtf8());
    EXPECT_EQ(state(), "86|14|2");

    const std::size_t sent = mine().size();
    // Nothing was authorised for this payment, so it goes without a request. What remains is the
    // declined payment of 10: balance 90, order total 10.
    EXPECT_EQ(deleteStoredPayment(saved, nullptr), 1);
    EXPECT_EQ(mine().size(), sent) << "a payment never authorised was voided";
    EXPECT_EQ(state(), "90|10|1");
}

// The deletion is going to be refused, so the refusal must come before any void. Otherwise the
// charge would be cancelled while the payment still counted as paid.
TEST_F(PaymentDeletion, ACardPaymentOfNeitherAnOrderNorALayawayIsNeverVoided)
{
    ASSERT_NO_FATAL_FAILURE(requireStandIn());
    useGateway();
    tyxString code, id;
    ASSERT_EQ(installedPaymentGateway()->authorizeOnly(code, id, u"20.000000", u"4111111111111111", u"1230", u"", u"",
                                                       u"", u"", u"", u""),
              1);
    const tyxString orphan = store(u"CreditCard", 20, u" ", u"", u"AUTH_ONLY", id);
    const std::size_t sent = mine().size();
    EXPECT_EQ(deleteStoredPayment(orphan, nullptr), 0);
    EXPECT_EQ(mine().size(), sent) << "the charge of a payment that stays was voided";
    EXPECT_EQ(state(), "80|0|1");
}

// The same kind of payment is deleted without a request when a gateway is set. With none set it
// stays, although there is nothing to void.
TEST_F(PaymentDeletion, WithoutAGatewayACardPaymentStays)
{
    const tyxString saved = store(u"CreditCard", 4, u"O1", u"");
    EXPECT_EQ(deleteStoredPayment(saved, nullptr), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Payment Gateway not currently set");
    EXPECT_EQ(state(), "96|4|1");
}

} // namespace
