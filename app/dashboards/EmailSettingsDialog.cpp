/*
 * Fills a mail account form from the stored settings and writes it back when the user accepts. The
 * constructor prepares the controls and loads their values, and windowOpened later places those
 * same controls on the content panel. From then on the fields are the only place the entries are
 * kept. The OK button and onAccept both lead to onOk, which closes the dialog only when save
 * returns 1.
 */
#include "app/dashboards/EmailSettingsDialog.h"

#include "app/dashboards/EmailSettings.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int rightAligned = 2;
constexpr int fill = -1;

// Takes its text by value because trim() changes the string in place; the caller's string stays as
// it was.
tyxString trimmed(tyxString text)
{
    text.trim();
    return text;
}

} // namespace

EmailSettingsDialog::EmailSettingsDialog()
{
    okButton.setText(u"OK");
    okButton.setImage(theApplication().getImagePath(u"ok.gif"), 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(theApplication().getImagePath(u"cancel.gif"), 0);
    helpButton.setText(u"Help");
    helpButton.setImage(theApplication().getImagePath(u"help.gif"), 0);
    for (tyxButton* button : {&okButton, &cancelButton, &helpButton})
        button->setActionHandler(this);
    // Remains only when no settings are loaded below: a successful load replaces it, even with an
    // empty port.
    portField.setText(u"25");
    sslBox.setText(u"Use SSL (Enable Secure Connection)");
    sslBox.setChecked(false);
    passwordField.setPasswordMode();
    confirmationField.setPasswordMode();
    const std::pair<tyxLabel*, const char16_t*> labels[] = {
        {&serverLabel, u"Server/Host:"},     {&portLabel, u"Port No:"},
        {&accountLabel, u"Email Address:"},  {&passwordLabel, u"Password:"},
        {&confirmationLabel, u"Confirm Password:"}, {&fromLabel, u"From Email:"},
    };
    for (const auto& [label, text] : labels) {
        label->setText(text);
        label->setAlignment(rightAligned);
    }
    serverField.setMaxLength(250);
    portField.setMaxLength(20);
    accountField.setMaxLength(100);
    passwordField.setMaxLength(100);
    confirmationField.setMaxLength(100);
    fromField.setMaxLength(250);

    EmailSettingsBlock block{};
    // Any result other than 1 keeps the defaults set above, port 25 and SSL off.
    if (loadEmailSettings(block.data()) == 1) {
        const EmailAccount account = emailAccountOf(block.data());
        serverField.setText(account.server);
        portField.setText(account.port);
        accountField.setText(account.userName);
        passwordField.setText(account.password);
        // Filled like the password field, so that pressing OK without touching either one passes
        // the comparison in save().
        confirmationField.setText(account.password);
        sslBox.setChecked(account.useSsl);
        fromField.setText(account.fromAddress);
    }
    // The plain password lives in the fields only.
    block.fill(0);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

EmailSettingsDialog::~EmailSettingsDialog() = default;

void EmailSettingsDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Email Setup");
    setCentered(1);
    setSize(650, 375);
    tyxTablePanel* panel = getContentPanel();
    // A later opening must not add the columns, rows and controls a second time. Without a panel,
    // built stays 0, so the layout can still be made at the next opening.
    if (panel == nullptr || built)
        return;
    built = 1;
    panel->setTitle(u"SMTP Account Information");
    panel->setInsets(20, 20, 20, 20);
    for (int width : {210, 90, fill, 100, 100})
        panel->addColumn(width);
    // Rows 0 to 8: row 7, only 10 high, holds no control and sets the buttons in row 8 apart from
    // the fields.
    for (int height : {30, 30, 30, 30, 30, 30, 30, 10, 30})
        panel->addRow(height);
    // The numbers are column, row, columns spanned and rows spanned: serverField starts in column
    // 1 and spans 4, so it ends in column 4, the last.
    panel->add(&sslBox, 1, 0, 3, 1);
    panel->add(&serverLabel, 0, 1);
    panel->add(&serverField, 1, 1, 4, 1);
    panel->add(&portLabel, 0, 2);
    panel->add(&portField, 1, 2);
    panel->add(&accountLabel, 0, 3);
    panel->add(&accountField, 1, 3, 4, 1);
    panel->add(&passwordLabel, 0, 4);
    panel->add(&passwordField, 1, 4, 2, 1);
    panel->add(&confirmationLabel, 0, 5);
    panel->add(&confirmationField, 1, 5, 2, 1);
    panel->add(&fromLabel, 0, 6);
    panel->add(&fromField, 1, 6, 4, 1);
    panel->add(&helpButton, 1, 8);
    panel->add(&okButton, 3, 8);
    panel->add(&cancelButton, 4, 8);
    setFocusTo(&serverField);
}

// Quotes captions set in the constructor, so a changed label or check box text has to be changed
// here too.
tyxString EmailSettingsDialog::helpText()
{
    return u"To send through a Gmail account:\n"
           u"1. Check \"Use SSL (Enable Secure Connection)\".\n"
           u"2. Server/Host: smtp.gmail.com\n"
           u"3. Port No: 465 (with SSL checked), or 587 with SSL unchecked (the connection is then secured "
           u"with STARTTLS).\n"
           u"4. Email Address and Password: the account's address, and an application password made for this "
           u"program in the account's security settings (with two-step verification on), not the account's "
           u"own password.\n"
           u"5. From Email: the same address.\n"
           u"Every message travels encrypted and the server's certificate is checked; a server that offers no "
           u"secure connection is refused.";
}

int EmailSettingsDialog::save()
{
    const tyxString password = trimmed(passwordField.getText());
    const tyxString confirmation = trimmed(confirmationField.getText());
    // Compares the trimmed texts, so "abc " and "abc" match and "abc" is stored. Two empty fields
    // pass and store an empty password; one filled and one empty are refused.
    if ((!password.isEmpty() || !confirmation.isEmpty()) && password != confirmation) {
        showErrorMessage(u"Confirmed password and password do not match.", u"Password mismatch");
        return 0;
    }
    EmailAccount account;
    account.server = serverField.getText();
    account.port = portField.getText();
    account.userName = accountField.getText();
    account.password = password;
    account.fromAddress = fromField.getText();
    account.useSsl = sslBox.isChecked() != 0;
    tyxString error;
    if (writeEmailSettings(account, error))
        return 1;
    showErrorMessage(error, u"Email Setup");
    return 0;
}

void EmailSettingsDialog::onOk()
{
    if (save() == 1) {
        close();
        return;
    }
    // save() has already shown its own message by now, so this one comes second; the fields keep
    // what was typed.
    showWarningMessage(u"Error saving the settings.", u"Database Error");
}

void EmailSettingsDialog::onAccept() { onOk(); }

void EmailSettingsDialog::onCancel() { close(); }

void EmailSettingsDialog::actionPerformed(ActionEvent& event)
{
    // The sender is recognised by its id; an event from any other control does nothing.
    if (event.sourceId == okButton.getId())
        onOk();
    else if (event.sourceId == cancelButton.getId())
        onCancel();
    else if (event.sourceId == helpButton.getId())
        showInfoMessage(helpText(), u"Email Settings Help...");
}
