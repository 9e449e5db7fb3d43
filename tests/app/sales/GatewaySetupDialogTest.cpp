#include "DialogScript.h"

#include "app/sales/App_CreditCardInfoDialog.h"
#include "app/sales/App_PaymentGatewaySetupDialog.h"

namespace {

using SetupDialog = App_PaymentGatewaySetupDialog;
using CardInfo = App_CreditCardInfoDialog;

class GatewaySetupDialog : public DialogScript {
protected:
    void SetUp() override
    {
        DialogScript::SetUp();
        if (HasFatalFailure())
            return;
        openShopDatabase();
        login = uniqueLogin();
    }
    void runSetup(std::vector<Step> script)
    {
        // The dialog is created anew for each run, so a second run shows what it loads from the
        // database.
        run(std::move(script), [](tyxFrame& main) {
            SetupDialog setup;
            setup.showModal(&main);
        });
    }
    // Only fills the fields. Nothing is stored or sent until a later step saves or tests.
    static Step typeAccount(const tyxString& loginId, const char16_t* key, bool test)
    {
        return with<SetupDialog>([loginId, key, test](SetupDialog& d) {
            d.getAccountPanel().getLoginField().setText(loginId);
            d.getAccountPanel().getKeyField().setText(key);
            d.getAccountPanel().getTestAccountBox().setChecked(test);
        });
    }
    static Step clickSave() { return click<SetupDialog>([](SetupDialog& d) -> const tyxButton& { return d.getSaveButton(); }); }
    static Step clickTest()
    {
        return click<SetupDialog>([](SetupDialog& d) -> const tyxButton& { return d.getAccountPanel().getTestButton(); });
    }
    // Reads the columns as stored, without the record class. The subquery puts the number of rows
    // in the last field.
    std::string storedRow() const
    {
        return single("SELECT Code, AccessTokenId, AccessPassword, IsDefault, IsTestAccount, "
                      "(SELECT COUNT(*) FROM PaymentGateway) FROM PaymentGateway");
    }
    tyxString login;
};

TEST_F(GatewaySetupDialog, OneRowInsertedThenUpdatedWithTheKeyKeptOrReplaced)
{
    // The first save lacks the login and the second the key, so each shows its message and the
    // dialog stays open. The third one stores the row.
    runSetup({with<SetupDialog>([](SetupDialog& d) {
                  EXPECT_TRUE(d.getAccountPanel().getLoginField().getText().isEmpty());
                  EXPECT_FALSE(d.getAccountPanel().getTestAccountBox().isChecked());
                  EXPECT_EQ(d.getAccountPanel().getKeyField().isPasswordMode(), 1);
              }),
              clickSave(), typeAccount(u"merchant", u"", false), clickSave(), typeAccount(u"merchant", u"first-key", true),
              clickSave()});
    EXPECT_EQ(shown, (std::vector<std::string>{": You must enter your login id", ": You must enter your tran id"}));
    const std::string first = storedRow();
    // Fourteen characters cover the thirteen of the code and the separator after it.
    EXPECT_EQ(first.substr(0, 14), "Authorize.Net|");
    EXPECT_EQ(first.find("merchant"), std::string::npos) << "login id stored in the clear: " << first;
    EXPECT_EQ(first.find("first-key"), std::string::npos) << "key stored in the clear: " << first;
    // The last six characters are the default flag, the test flag and the row count.
    EXPECT_EQ(first.substr(first.size() - 6), "|Y|Y|1");

    // Reopened: the key is not shown; saving with the key left empty keeps it.
    shown.clear();
    // The key field comes back empty although a key is stored, so an empty key on saving must mean
    // no change. Here the Enter key saves in place of the button.
    runSetup({with<SetupDialog>([](SetupDialog& d) {
                  EXPECT_EQ(d.getAccountPanel().getLoginField().getText().toUtf8(), "merchant");
                  EXPECT_TRUE(d.getAccountPanel().getKeyField().getText().isEmpty());
                  EXPECT_TRUE(d.getAccountPanel().getTestAccountBox().isChecked());
              }),
              typeAccount(u"merchant2", u"", false), pressKey(native::vk::returnKey)});
    EXPECT_TRUE(shown.empty());
    // The record class gives back the readable login and key, which the raw row above does not
    // show.
    PaymentGatewayRecord account;
    ASSERT_EQ(account.loadActive(), 1);
    EXPECT_EQ(account.AccessTokenId.toUtf8(), "merchant2");
    EXPECT_EQ(account.AccessPassword.toUtf8(), "first-key");
    EXPECT_EQ(account.IsTestAccount, 0);

    runSetup({typeAccount(u"merchant2", u"second-key", false), clickSave()});
    ASSERT_EQ(account.loadActive(), 1);
    EXPECT_EQ(account.AccessPassword.toUtf8(), "second-key");
    // Three saves went to the same row.
    EXPECT_EQ(single("SELECT COUNT(*) FROM PaymentGateway"), "1");
}

TEST_F(GatewaySetupDialog, TestConnectionUsesTheTypedAccountBeforeAnySave)
{
    ASSERT_NO_FATAL_FAILURE(requireStandIn());
    // The first two tests stop for want of a login and a key, and the third opens the card dialog
    // with its values already filled in. Enter sends the request, then Escape leaves the setup
    // dialog without saving.
    runSetup({clickTest(), typeAccount(login, u"", true), clickTest(), typeAccount(login, u"typed-key", true),
              clickTest(), with<CardInfo>([](CardInfo& c) {
                  EXPECT_EQ(c.getAmountField().getText().toUtf8(), "8.95");
                  EXPECT_EQ(c.getCardNumberField().getText().toUtf8(), "4111111111111111");
                  EXPECT_EQ(c.getExpiryField().getText().toUtf8(), "0130");
                  c.getZipCodeField().setText(u"99999");
              }),
              pressKey(native::vk::returnKey), pressKey(native::vk::escape)});
    // Lists each stray box with its text, which says more than a failed count would.
    for (const Box& box : boxes)
        ADD_FAILURE() << "ownerless box " << box.caption << ": " << box.text;
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], ": Please enter your login id first!");
    EXPECT_EQ(shown[1], ": Please enter your tran id first!");
    // The 52 characters stop right after "has been", so the check does not depend on the outcome
    // word that follows.
    EXPECT_EQ(shown[2].substr(0, 52), "Approval Status: Response: This transaction has been");
    EXPECT_NE(shown[2].find("\nAmount: 8.95"), std::string::npos) << shown[2];
    EXPECT_EQ(shown[2].find("4111111111111111"), std::string::npos);
    EXPECT_EQ(shown[2].find("typed-key"), std::string::npos);
    const std::vector<Request> sent = requestsHolding("x_login=" + login.toUtf8());
    ASSERT_EQ(sent.size(), 1u);
    // The test box was ticked, so the request goes to the test host.
    EXPECT_EQ(sent[0].port, portOf(standIn().testHost));
    EXPECT_NE(sent[0].body.find("&x_password=typed-key&x_type=AUTH_ONLY&x_exp_date=0130&x_card_num=4111111111111111"
                                "&x_amount=8.95&x_first_name=&x_last_name="),
              std::string::npos)
        << sent[0].body;
    // The typed postal code is not part of the request.
    EXPECT_EQ(sent[0].body.find("99999"), std::string::npos);
    EXPECT_EQ(single("SELECT COUNT(*) FROM PaymentGateway"), "0");
    EXPECT_FALSE(installedPaymentGateway()->hasGateway()) << "the trial replaced the program's gateway";
}

TEST_F(GatewaySetupDialog, ACancelledCardDialogSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(requireStandIn());
    // Cancelling the card dialog returns to the setup dialog, which needs its own Cancel to end
    // the script.
    runSetup({typeAccount(login, u"k", false), clickTest(),
              click<CardInfo>([](CardInfo& c) -> const tyxButton& { return c.getCancelButton(); }),
              click<SetupDialog>([](SetupDialog& d) -> const tyxButton& { return d.getCancelButton(); })});
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(requestsHolding("x_login=" + login.toUtf8()).empty());
    EXPECT_EQ(single("SELECT COUNT(*) FROM PaymentGateway"), "0");
}

} // namespace
