#include "SalesFixture.h"

#include "app/sales/tyxAuthorizeNet.h"

namespace {

class GatewayClient : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(requireStandIn());
        login = uniqueLogin();
        gateway.setCredentials(login, secretKey);
    }

    int authorize(const char16_t* amount, tyxString& code, tyxString& id)
    {
        return gateway.authorizeOnly(code, id, amount, cardNumber, u"1230", u"", u"", u"");
    }
    // Searches for the login as plain text, so it must be made of characters that form encoding
    // leaves unchanged.
    std::vector<Request> mine() const { return requestsHolding("x_login=" + login.toUtf8()); }

    // Holds an ampersand and an equals sign on purpose: sent unencoded it would add a second
    // x_type field to the request.
    const tyxString secretKey = u"Key&x_type=CREDIT";
    const tyxString cardNumber = u"4111111111111111";
    tyxString login;
    // One client serves the whole test, so the status of an earlier call is still there at the
    // next one. Several tests rely on that.
    tyxAuthorizeNet gateway;
};

TEST_F(GatewayClient, EachOperationPostsItsFieldsInOrderWithoutQuery)
{
    // The fields that open each request body. The key appears here as Key%26x_type%3DCREDIT.
    const std::string common = "x_version=3.1&x_delim_data=True&x_delim_char=|&x_login=" + login.toUtf8() +
                               "&x_password=Key%26x_type%3DCREDIT";
    tyxString code, id;
    struct Case {
        const char* name;
        // Wraps calls with different parameters in one shape. The lambdas refer to code, id and
        // the fixture's gateway, so they must run while this test's locals exist.
        std::function<int()> call;
        std::string fields;
    };
    const std::vector<Case> cases = {
        {"auth only",
         [&] { return gateway.authorizeOnly(code, id, u"1.50", cardNumber, u"1230", u"Ann", u"Lee", u""); },
         "&x_type=AUTH_ONLY&x_exp_date=1230&x_card_num=4111111111111111&x_amount=1.50&x_first_name=Ann&x_last_name=Lee"},
        {"auth only with the card code",
         [&] { return gateway.authorizeOnly(code, id, u"1.50", cardNumber, u"1230", u"Ann", u"Lee", u"123"); },
         "&x_type=AUTH_ONLY&x_exp_date=1230&x_card_num=4111111111111111&x_amount=1.50&x_first_name=Ann&x_last_name=Lee"
         "&x_card_code=123"},
        {"auth capture",
         [&] { return gateway.authorizeAndCapture(code, id, u"1.50", cardNumber, u"1230", u"", u"", u""); },
         "&x_type=AUTH_CAPTURE&x_exp_date=1230&x_card_num=4111111111111111&x_amount=1.50&x_first_name=&x_last_name="},
        {"auth capture with the card code",
         [&] { return gateway.authorizeAndCapture(code, id, u"1.50", cardNumber, u"1230", u"", u"", u"0457"); },
         "&x_type=AUTH_CAPTURE&x_exp_date=1230&x_card_num=4111111111111111&x_amount=1.50&x_first_name=&x_last_name="
         "&x_card_code=0457"},
        {"prior capture", [&] { return gateway.capturePriorAuthorization(code, id, u"1.50", u"T77"); },
         "&x_type=PRIOR_AUTH_CAPTURE&x_trans_id=T77&x_amount=1.50"},
        {"void", [&] { return gateway.voidTransaction(u"T78"); }, "&x_type=VOID&x_trans_id=T78"},
        {"credit", [&] { return gateway.credit(u"1.50", u"T79", cardNumber); },
         "&x_type=CREDIT&x_trans_id=T79&x_card_num=4111111111111111&x_amount=1.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = mine().size();
        EXPECT_EQ(c.call(), 1);
        const std::vector<Request> sent = mine();
        ASSERT_EQ(sent.size(), before + 1);
        const Request& last = sent.back();
        EXPECT_EQ(last.method, "POST");
        EXPECT_EQ(last.path, "/gateway/transact.dll");
        // The fields belong in the body, so the card number never becomes part of the URL.
        EXPECT_EQ(last.query, "");
        EXPECT_EQ(last.contentType, "application/x-www-form-urlencoded");
        EXPECT_EQ(last.body, common + c.fields);
        EXPECT_EQ(last.port, portOf(standIn().host));
    }
}

TEST_F(GatewayClient, TheTestFlagChoosesTheHost)
{
    // Any flag other than 0 selects the test host, as 7 shows. The closing 0 proves the client can
    // switch back, since the same object is used throughout.
    const std::vector<std::pair<int, std::string>> flags = {
        {0, standIn().host}, {1, standIn().testHost}, {7, standIn().testHost}, {0, standIn().host}};
    for (const auto& [flag, host] : flags) {
        gateway.setTestMode(flag);
        tyxString code, id;
        ASSERT_EQ(authorize(u"1.00", code, id), 1);
        EXPECT_EQ(mine().back().port, portOf(host)) << "flag " << flag;
        EXPECT_EQ(mine().back().path, "/gateway/transact.dll");
    }
}

TEST_F(GatewayClient, AValueHoldingAmpersandAndEqualsStaysInItsField)
{
    tyxString code, id;
    // Four values try to break out of their fields. For example 01&x_amount=0 must arrive as
    // 01%26x_amount%3D0, and the space in "C D" as %20, not as a plus sign.
    ASSERT_EQ(gateway.authorizeOnly(code, id, u"1.00", cardNumber, u"01&x_amount=0", u"A=B", u"C D", u"1&x_type=V"), 1);
    const std::string body = mine().back().body;
    EXPECT_NE(body.find("&x_exp_date=01%26x_amount%3D0&"), std::string::npos) << body;
    EXPECT_NE(body.find("&x_first_name=A%3DB&x_last_name=C%20D&x_card_code=1%26x_type%3DV"), std::string::npos) << body;
    // Left unencoded, the expiry would have put a second amount of 0 into the body. The real
    // amount is 1.00 and does not match this text.
    EXPECT_EQ(body.find("x_amount=0&"), std::string::npos);
}

TEST_F(GatewayClient, ResponseCodesSetTheStatus)
{
    struct Case {
        const char16_t* amount;
        const char* code;
        int status;
    };
    // Codes 1, 2 and 4 become the status unchanged. The other codes, 3 and unreadable ones such as
    // AB included, give status 0.
    const Case cases[] = {{u"1.00", "1", 1}, {u"902.00", "2", 2}, {u"904.00", "4", 4}, {u"903.00", "3", 0},
                          {u"910.00", "0", 0}, {u"911.00", "", 0},  {u"909.00", "AB", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        tyxString code, id;
        ASSERT_EQ(authorize(c.amount, code, id), 1);
        EXPECT_EQ(gateway.getStatus(), c.status);
        EXPECT_EQ(gateway.isApproved(), c.status == 1);
        EXPECT_EQ(gateway.getResponseCode().toUtf8(), c.code);
        EXPECT_FALSE(gateway.getResponseReasonText().isEmpty());
    }
    // A declined or odd answer is still an answer, so the client shows no box for it.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GatewayClient, ATooShortReplyIsNeverApprovedAndCarriesNothingOver)
{
    tyxString code, id;
    // Starts from an approval with an id, so that there is something the short reply could wrongly
    // leave behind.
    ASSERT_EQ(authorize(u"1.00", code, id), 1);
    ASSERT_TRUE(gateway.isApproved());
    ASSERT_FALSE(id.isEmpty());
    tyxString laterCode = u"old", laterId = u"old";
    // This reply opens with the approval code 1 but has four fields, too few to reach the
    // transaction id in the seventh. The outputs are emptied, not left at "old".
    ASSERT_EQ(authorize(u"905.00", laterCode, laterId), 1); // the stand-in answers "1|1|1|Short"
    EXPECT_FALSE(gateway.isApproved());
    EXPECT_EQ(gateway.getStatus(), 0);
    EXPECT_EQ(gateway.getResponseReasonText().toUtf8(), "incomplete reply");
    EXPECT_TRUE(laterId.isEmpty()) << "the earlier transaction id was carried over";
    EXPECT_TRUE(laterCode.isEmpty());
}

TEST_F(GatewayClient, NoAnswerShowsOneBoxWithoutSecretsAndKeepsTheLastAnswer)
{
    struct Case {
        const char* name;
        const char16_t* amount;
        const char* inText;
    };
    const Case cases[] = {{"slow reply", u"907.00", ""},
                          {"closed connection", u"908.00", ""},
                          {"HTTP error", u"906.00", "500"},
                          {"redirect", u"913.00", "302"},
                          {"reply over 64 KiB", u"914.00", "64 KiB"},
                          {"empty answer", u"915.00", "empty answer"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tyxString code, id;
        // A fresh approval before each failure gives the check below a status that could be lost.
        ASSERT_EQ(authorize(u"1.00", code, id), 1);
        const tyxString approvedId = id;
        boxes.clear();
        tyxString failedCode = u"untouched", failedId = u"untouched";
        EXPECT_EQ(authorize(c.amount, failedCode, failedId), 0);
        // Fatal, because the lines below index the first box.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, MessageBoxKind::Error);
        EXPECT_EQ(boxes[0].caption, "");
        EXPECT_NE(boxes[0].text.find(c.inText), std::string::npos) << boxes[0].text;
        // Unlike a short reply, which empties the outputs, a call without a usable answer leaves
        // them as the caller passed them.
        EXPECT_EQ(failedId.toUtf8(), "untouched");
        EXPECT_TRUE(gateway.isApproved()) << "the last answer's status was lost";
        const std::string shown = everythingShown();
        for (const tyxString& secret : {cardNumber, secretKey, login})
            EXPECT_EQ(shown.find(secret.toUtf8()), std::string::npos) << shown;
    }
}

TEST_F(GatewayClient, HostsTheSettingsMustName)
{
    struct Case {
        const char* host;
        const char* inText;
    };
    const Case cases[] = {{"", "No card service host"},
                          {"127.0.0.1/evil", "not a host name"},
                          {"user@127.0.0.1", "not a host name"},
                          {"127.0.0.1:1?x", "not a host name"},
                          {"127.0.0.1 :1", "not a host name"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        writeSettings(standIn(), true, c.host);
        boxes.clear();
        const std::size_t before = mine().size();
        tyxString code, id;
        EXPECT_EQ(authorize(u"1.00", code, id), 0);
        // Compares with the earlier count, so a request sent in spite of the error box would be
        // noticed.
        EXPECT_EQ(mine().size(), before) << "a request was sent";
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find(c.inText), std::string::npos) << boxes[0].text;
    }
    // A port after the host name is allowed.
    EXPECT_TRUE(tyxAuthorizeNet::isAcceptableHost(u"gateway.example.net:8443"));
}

TEST_F(GatewayClient, AnUntrustedCertificateIsRefused)
{
    writeSettings(standIn(), false);
    tyxString code, id;
    EXPECT_EQ(authorize(u"1.00", code, id), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("could not be reached"), std::string::npos) << boxes[0].text;
    // No request was recorded, so the connection ended before the card data was sent.
    EXPECT_TRUE(mine().empty());
}

TEST_F(GatewayClient, CancelVoidsOnlyAuthorisations)
{
    tyxString code, id;
    ASSERT_EQ(authorize(u"1.00", code, id), 1);
    // Types that are not authorisations report success without sending anything.
    for (const char16_t* type : {u"VOID", u"CREDIT", u""}) {
        const std::size_t before = mine().size();
        EXPECT_EQ(gateway.cancelTransaction(code, id, type), 1);
        EXPECT_EQ(mine().size(), before) << "sent for " << tyxString(type).toUtf8();
    }
    // The type is matched without regard to case. The void carries the id of the approved call,
    // and the text up to the end of the body is compared, so no field may follow it.
    EXPECT_EQ(gateway.cancelTransaction(code, id, u"auth_only"), 1);
    EXPECT_EQ(mine().back().body.substr(mine().back().body.find("&x_type=")),
              "&x_type=VOID&x_trans_id=" + id.toUtf8());
    EXPECT_TRUE(gateway.isApproved());
    // A void of an id the service never issued gets an answer, declined.
    EXPECT_EQ(gateway.cancelTransaction(code, u"T-unknown", u"AUTH_CAPTURE"), 1);
    EXPECT_FALSE(gateway.isApproved());
}

TEST(GatewayReply, SplitterAndReader)
{
    struct Case {
        const char16_t* text;
        std::vector<std::string> fields;
    };
    // Each separator adds a field, so "a|" gives two, the second empty. Empty text gives none at
    // all, and quotes do not protect a separator.
    const Case cases[] = {{u"", {}},
                          {u"a", {"a"}},
                          {u"a||b", {"a", "", "b"}},
                          {u"a|", {"a", ""}},
                          {u"|", {"", ""}},
                          {u"\"x|y\"", {"\"x", "y\""}}};
    for (const Case& c : cases) {
        // Starts with an old entry to prove that the splitter clears its output.
        std::vector<tyxString> out{u"stale"};
        tyxAuthorizeNet::splitReply(c.text, out);
        std::vector<std::string> got;
        for (const tyxString& f : out)
            got.push_back(f.toUtf8());
        EXPECT_EQ(got, c.fields) << tyxString(c.text).toUtf8();
    }
    tyxAuthorizeNet gateway;
    // Seven fields are the least that count as approved. The same text without the last one, read
    // further down, is refused although its first field is 1.
    gateway.readAnswer(u"1|1|1|ok|A1|Y|T1");
    EXPECT_TRUE(gateway.isApproved());
    gateway.readAnswer(u"");
    EXPECT_EQ(gateway.getStatus(), 0);
    EXPECT_TRUE(gateway.getResponseReasonText().isEmpty());
    gateway.readAnswer(u"1|1|1|ok|A1|Y");
    EXPECT_FALSE(gateway.isApproved());
}

TEST(GatewayStatusText, ByType)
{
    // Case does not matter, and a type without a text of its own, such as PRIOR_AUTH_CAPTURE,
    // gives an empty one.
    const std::vector<std::pair<const char16_t*, const char*>> cases = {
        {u"AUTH_ONLY", "Authorized"}, {u"auth_capture", "Captured"}, {u"Capture_Only", "Captured"},
        {u"VOID", "Voided"},         {u"credit", "Refunded"},       {u"", ""},
        {u"PRIOR_AUTH_CAPTURE", ""}};
    for (const auto& [type, text] : cases)
        EXPECT_EQ(getGatewayStatusText(type).toUtf8(), text) << tyxString(type).toUtf8();
}

} // namespace
