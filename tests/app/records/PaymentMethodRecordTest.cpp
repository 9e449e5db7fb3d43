/*
 * Exercises payment methods and gateway settings by saving them and reading them back, either
 * through the classes' own lookups or with plain SQL. A payment type can have one active method at
 * a time, so the first test has to deactivate the existing one before the second can be saved.
 * Refused calls are checked for their message and for what they leave alone.
 */
#include "OrderFixture.h"

namespace {

class PaymentMethodRecordTest : public OrderFixture {};

TEST_F(PaymentMethodRecordTest, OneActiveMethodPerType)
{
    PaymentMethodRecord second;
    second.Name = u"Other Cash";
    second.PaymentType = u"cash";
    tyxString error;
    // The fixture already holds an active Cash method, fetched below, and types are compared
    // without regard to letter case, so "cash" collides with it.
    EXPECT_EQ(second.save(error), 0);
    EXPECT_EQ(utf8(error), "A payment method for the selected payment type already exists");

    PaymentMethodRecord first;
    ASSERT_EQ(PaymentMethodRecord::findCash(first), 1);
    first.Name = u"Till  Cash Box";
    ASSERT_EQ(first.save(error), 1) << utf8(error);
    // Code follows from the name, lower-cased and without its spaces, while Name keeps its double
    // space.
    EXPECT_EQ(single("SELECT Code || '|' || Name FROM PaymentMethod"), "tillcashbox|Till  Cash Box");
    EXPECT_EQ(utf8(PaymentMethodRecord::getNameForType(u"CASH")), "Till  Cash Box");

    ASSERT_EQ(PaymentMethodRecord::deactivate(first.getUid()), 1);
    EXPECT_TRUE(PaymentMethodRecord::getNameForType(u"Cash").isEmpty());
    ASSERT_EQ(second.save(error), 1) << utf8(error);
    PaymentMethodRecord found;
    EXPECT_EQ(PaymentMethodRecord::findByType(u"CASH", found), 1);
    EXPECT_EQ(utf8(found.Name), "Other Cash");
    // A lookup that finds nothing must leave the caller's record as it was.
    found.Name = u"kept";
    EXPECT_EQ(PaymentMethodRecord::findGiftCard(found), 0);
    EXPECT_EQ(utf8(found.Name), "kept");
}

TEST_F(PaymentMethodRecordTest, SaveNeedsNameAndTypeAndTypesAreFixed)
{
    PaymentMethodRecord method;
    tyxString error;
    EXPECT_EQ(method.save(error), 0);
    EXPECT_EQ(utf8(error), "Payment method name is not set");
    method.Name = u"Cheque";
    EXPECT_EQ(method.save(error), 0);
    EXPECT_EQ(utf8(error), "Payment type must be set");

    std::vector<tyxString> types = {u"stale"};
    ASSERT_EQ(PaymentMethodRecord::listPaymentTypes(types), 1);
    std::string joined;
    for (const tyxString& type : types)
        joined += utf8(type) + ",";
    EXPECT_EQ(joined, "Cash,CreditCard,Check,GiftCard,Transfer,Other,");
}

TEST_F(PaymentMethodRecordTest, GatewayCredentialsAreEncipheredAndTheCodeIsKept)
{
    PaymentGatewayRecord gateway;
    tyxString error;
    EXPECT_EQ(gateway.loadActive(), 0);
    EXPECT_EQ(gateway.save(error), 0);
    EXPECT_EQ(utf8(error), "Payment gateway code is not set");
    EXPECT_EQ(count("PaymentGateway"), 0);

    gateway.Code = u"Authorize.Net";
    gateway.AccessTokenId = u"login-id";
    gateway.AccessPassword = u"secret-key";
    gateway.IsDefault = 1;
    ASSERT_EQ(gateway.save(error), 1);
    // The stored columns must not contain the plain text, though loadActive gives it back
    // readable.
    EXPECT_EQ(count("PaymentGateway", "AccessTokenId LIKE '%login%' OR AccessPassword LIKE '%secret%'"), 0);

    // A second save of the same record takes the new password and test flag but not the new code:
    // the first code is what loadActive returns afterwards.
    gateway.Code = u"Other";
    gateway.IsTestAccount = 1;
    gateway.AccessPassword = u"new-key";
    ASSERT_EQ(gateway.save(error), 1);
    PaymentGatewayRecord loaded;
    ASSERT_EQ(loaded.loadActive(), 1);
    EXPECT_EQ(utf8(loaded.Code), "Authorize.Net");
    EXPECT_EQ(utf8(loaded.AccessTokenId), "login-id");
    EXPECT_EQ(utf8(loaded.AccessPassword), "new-key");
    EXPECT_EQ(loaded.IsDefault, 1);
    EXPECT_EQ(loaded.IsTestAccount, 1);
}

} // namespace
