/*
 * Lets the user enter, store and try out the merchant account that card payments go through. The
 * constructor builds the form and loads the active gateway row. Both save() and testConnection()
 * take the key from keyToUse(), so an empty key field stands for the stored key. load() and save()
 * keep storedKey in step with the row. A test works with what the form holds at that moment, saved
 * or not.
 */
#include "app/sales/App_AuthorizeDotNetSetupPanel.h"

#include "app/records/PaymentGatewayRecord.h"
#include "app/sales/App_CreditCardInfoDialog.h"
#include "app/sales/tyxAuthorizeNet.h"
#include "app/sales/tyxPaymentGatewayHelper.h"

App_AuthorizeDotNetSetupPanel::App_AuthorizeDotNetSetupPanel()
{
    titleLabel.setText(u"Authorize.Net Account Settings");
    titleLabel.setAlignment(1);
    titleLabel.setFont(u"Arial", 11, 1, 0);
    titleLabel.setUnderline(true);
    loginCaption.setText(u"LOGIN ID");
    loginCaption.setAlignment(1);
    loginCaption.setFont(u"Arial", 10, 1, 0);
    keyCaption.setText(u"TRAN ID");
    keyCaption.setAlignment(1);
    keyCaption.setFont(u"Arial", 10, 1, 0);
    keyField.setPasswordMode();
    testButton.setText(u"Test Connection");
    testButton.setActionHandler(this);
    testAccountBox.setText(u"This is a Test Acount");

    addColumn(-1);
    addColumn(200);
    addColumn(-1);
    // The row numbers given to add() count this list from 0: the title is in row 1, height 30, and
    // the test button in row 9, also 30. A height inserted here shifts every control below it.
    for (int height : {-1, 30, 10, 25, 25, 25, 25, 15, 25, 30, 40, 25, 30, -1})
        addRow(height);
    add(&titleLabel, 0, 1, 3, 1);
    add(&loginCaption, 1, 3);
    add(&loginField, 1, 4);
    add(&keyCaption, 1, 5);
    add(&keyField, 1, 6);
    add(&testAccountBox, 1, 8);
    add(&testButton, 1, 9);
    load();
}

bool App_AuthorizeDotNetSetupPanel::load()
{
    // Emptied before the row is read, so a load that finds no account leaves no login or key from
    // an earlier one.
    loginField.setText(tyxString());
    keyField.setText(tyxString());
    storedKey = tyxString();
    PaymentGatewayRecord account;
    if (account.loadActive() != 1) {
        testAccountBox.setChecked(false);
        return false;
    }
    loginField.setText(account.AccessTokenId);
    // The key goes into storedKey only. keyField stays empty, which is how keyToUse() tells an
    // untouched field from a newly typed key.
    storedKey = account.AccessPassword;
    testAccountBox.setChecked(account.IsTestAccount != 0);
    return true;
}

// Typed text wins over the stored key. With neither, the result is empty, and both callers refuse
// to go on.
tyxString App_AuthorizeDotNetSetupPanel::keyToUse() const
{
    const tyxString typed = keyField.getText();
    return typed.isEmpty() ? storedKey : typed;
}

bool App_AuthorizeDotNetSetupPanel::save()
{
    if (loginField.getText().isEmpty()) {
        showErrorMessage(u"You must enter your login id", u"");
        return false;
    }
    const tyxString key = keyToUse();
    if (key.isEmpty()) {
        showErrorMessage(u"You must enter your tran id", u"");
        return false;
    }
    // The active row is read first so that the values this form does not set are carried over into
    // the save.
    PaymentGatewayRecord account;
    account.loadActive();
    account.Code = authorizeNetGatewayCode();
    account.AccessTokenId = loginField.getText();
    account.AccessPassword = key;
    account.IsDefault = 1;
    account.IsTestAccount = testAccountBox.isChecked() ? 1 : 0;
    tyxString error;
    if (account.save(error) != 1) {
        showErrorMessage(error, u"");
        return false;
    }
    // Reached only after a successful save. Emptying the field makes the next save fall back on
    // storedKey, so it has to hold the new key by then; after a failed save the typed key stays in
    // the field.
    storedKey = key;
    keyField.setText(tyxString());
    return true;
}

void App_AuthorizeDotNetSetupPanel::testConnection()
{
    if (loginField.getText().isEmpty()) {
        showWarningMessage(u"Please enter your login id first!", u"");
        return;
    }
    const tyxString key = keyToUse();
    if (key.isEmpty()) {
        showWarningMessage(u"Please enter your tran id first!", u"");
        return;
    }
    App_CreditCardInfoDialog card;
    card.getAmountField().setText(u"8.95");
    card.getCardNumberField().setText(u"4111111111111111");
    card.getExpiryField().setText(u"0130");
    card.showModal(this);
    if (card.getAccepted() != 1)
        return;
    // Read after the dialog has closed, so an amount the user changed from the prefilled 8.95 is
    // the one sent and reported.
    const tyxString amount = card.getAmountField().getText();
    // A dispatch of its own: the running program's gateway stays as the last login set it.
    tyxPaymentGatewayHelper trial;
    trial.SetPaymentGateway(authorizeNetGatewayCode());
    // The check box as it stands now decides the mode, not the flag in the stored row.
    trial.setTestMode(testAccountBox.isChecked() ? 1 : 0);
    trial.setCredentials(loginField.getText(), key);
    tyxString authorizationCode, transactionId;
    if (trial.authorizeOnly(authorizationCode, transactionId, amount, card.getCardNumberField().getText(),
                            card.getExpiryField().getText(), card.getZipCodeField().getText(), u"", u"", u"", u"",
                            u"") != 1)
        return;
    showInfoMessage(u"Response: " + trial.getResponseReasonText() + u"\nAuthorization Code: " + authorizationCode +
                        u"\nTransaction ID: " + transactionId + u"\nAmount: " + amount,
                    u"Approval Status");
}

void App_AuthorizeDotNetSetupPanel::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == testButton.getId())
        testConnection();
}
