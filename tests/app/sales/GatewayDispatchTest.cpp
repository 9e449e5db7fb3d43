/*
 * Tests the helper that stands between the program and a payment gateway. With no gateway chosen,
 * calls through it show one fixed error box and give an empty or zero result. Once a code is
 * accepted, the calls go to the gateway object it created. The last test covers the login step,
 * which fills the program-wide helper from the active database row.
 */
#include "SalesFixture.h"

#include "app/sales/tyxAuthorizeNet.h"

namespace {

class GatewayDispatch : public SalesFixture {
protected:
    // Counts boxes whose caption, text and kind all match. Compared with the total number of
    // boxes, it shows that no other box came up.
    int notSetBoxes() const
    {
        int count = 0;
        for (const Box& box : boxes)
            count += box.caption == "Payment Gateway not currently set" &&
                             box.text == "Card payments are not set up. Ask the manager to fill in the payment "
                                         "gateway settings." &&
                             box.kind == MessageBoxKind::Error
                         ? 1
                         : 0;
        return count;
    }
};

TEST_F(GatewayDispatch, EveryOperationWithoutAGatewayShowsTheBoxOnceAndGivesNothing)
{
    tyxPaymentGatewayHelper helper;
    tyxString code = u"c", id = u"i";
    // Each lambda returns true when its call gave nothing. The two setters have no result to test,
    // so they return true and only their box counts.
    const std::vector<std::pair<const char*, std::function<bool()>>> calls = {
        {"setTestMode", [&] { helper.setTestMode(1); return true; }},
        {"setCredentials", [&] { helper.setCredentials(u"a", u"b"); return true; }},
        {"getGatewayName", [&] { return helper.getGatewayName().isEmpty(); }},
        {"authorizeOnly",
         [&] { return helper.authorizeOnly(code, id, u"1", u"2", u"3", u"", u"", u"", u"", u"", u"") == 0; }},
        {"isApproved", [&] { return helper.isApproved() == 0; }},
        {"getResponseCode", [&] { return helper.getResponseCode().isEmpty(); }},
        {"getResponseReasonText", [&] { return helper.getResponseReasonText().isEmpty(); }},
        {"cancelTransaction", [&] { return helper.cancelTransaction(u"a", u"b", u"AUTH_ONLY") == 0; }},
    };
    for (const auto& [name, call] : calls) {
        boxes.clear();
        EXPECT_TRUE(call()) << name;
        EXPECT_EQ(notSetBoxes(), 1) << name;
        EXPECT_EQ(boxes.size(), 1u) << name;
    }
    // The outputs keep what the caller put in when there is no gateway.
    EXPECT_EQ(code.toUtf8(), "c");
    EXPECT_FALSE(helper.hasGateway());
}

TEST_F(GatewayDispatch, CodesCaseRefusalAndReplacement)
{
    tyxPaymentGatewayHelper helper;
    // The code is matched without regard to case, while the name comes back in the gateway's own
    // spelling.
    helper.SetPaymentGateway(u"authorize.net");
    ASSERT_TRUE(helper.hasGateway());
    EXPECT_EQ(helper.getGatewayName().toUtf8(), "Authorize.Net");
    helper.setTestMode(1);
    helper.setCredentials(u"me", u"key");
    PaymentGatewayBase* first = helper.getGateway();

    // An unknown code shows a box and leaves the present gateway in place, with its test flag
    // still set.
    helper.SetPaymentGateway(u"Stripe");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Invalid Payment Gateway Code");
    EXPECT_EQ(boxes[0].text, "Gateway Code: Stripe");
    EXPECT_EQ(helper.getGateway(), first);
    EXPECT_EQ(helper.getGateway()->getTestMode(), 1);

    // Setting even the same code again builds a new gateway without the old flag or credentials.
    // The pointer in first is not used after this.
    helper.SetPaymentGateway(u"Authorize.Net");
    EXPECT_EQ(helper.getGateway()->getTestMode(), 0) << "a new gateway starts with the test flag off";
    // Without credentials the request carries an empty login.
    ASSERT_NO_FATAL_FAILURE(requireStandIn());
    tyxString code, id;
    // The login is empty here, so the request cannot be found by it. The expiry field carries this
    // marker instead, with the process id to tell parallel runs apart.
    const std::string marker = "dispatch-" + std::to_string(::getpid());
    // The words name argument positions: the seventh is sent as the card code, while the sixth,
    // tenth and eleventh must not appear in the request.
    ASSERT_EQ(helper.authorizeOnly(code, id, u"904.00", u"4111111111111111", utf8ToWide(marker), u"six", u"seven",
                                   u"First", u"Last", u"ten", u"eleven"),
              1);
    EXPECT_EQ(helper.isApproved(), 0) << "held for review is not approved";
    EXPECT_EQ(helper.getResponseCode().toUtf8(), "4");
    const std::vector<Request> sent = requestsHolding(marker);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("&x_login=&x_password=&"), std::string::npos);
    EXPECT_NE(sent[0].body.find("&x_first_name=First&x_last_name=Last&x_card_code=seven"), std::string::npos);
    for (const char* unused : {"six", "ten", "eleven"})
        EXPECT_EQ(sent[0].body.find(unused), std::string::npos) << unused;
}

TEST_F(GatewayDispatch, TheLoginStepAppliesTheActiveRowOnly)
{
    openShopDatabase();
    // The helper exists before any gateway is chosen, and hasGateway() tells the two states apart.
    ASSERT_NE(installedPaymentGateway(), nullptr);
    EXPECT_EQ(configurePaymentGateway(), 0);
    EXPECT_FALSE(installedPaymentGateway()->hasGateway());
    tyxString code, id;
    EXPECT_EQ(installedPaymentGateway()->authorizeOnly(code, id, u"1", u"2", u"3", u"", u"", u"", u"", u"", u""), 0);
    EXPECT_TRUE(installedPaymentGateway()->getResponseReasonText().isEmpty());
    // One box each from authorizeOnly and getResponseReasonText, so the configuring call itself
    // stayed silent.
    EXPECT_EQ(notSetBoxes(), 2);

    PaymentGatewayRecord account;
    account.Code = u"Authorize.Net";
    account.AccessTokenId = u"merchant";
    account.AccessPassword = u"k3y";
    account.IsDefault = 1;
    account.IsTestAccount = 1;
    tyxString error;
    ASSERT_EQ(account.save(error), 1) << error.toUtf8();
    EXPECT_EQ(configurePaymentGateway(), 1);
    // The cast reaches buildVoidRequest, which shows the row's login and key in use without
    // sending a request.
    auto* gateway = dynamic_cast<tyxAuthorizeNet*>(installedPaymentGateway()->getGateway());
    ASSERT_NE(gateway, nullptr);
    EXPECT_EQ(gateway->getTestMode(), 1);
    EXPECT_EQ(gateway->buildVoidRequest(u"T").toUtf8(),
              "x_version=3.1&x_delim_data=True&x_delim_char=|&x_login=merchant&x_password=k3y&x_type=VOID&x_trans_id=T");
}

} // namespace
