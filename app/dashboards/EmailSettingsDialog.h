#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTextField.h"

// "Email Setup": the store's outgoing mail account, read from and saved to
// "emailsetup.dat". OK saves and closes; a refused save keeps the dialog open.
class EmailSettingsDialog : public tyxDialog {
public:
    EmailSettingsDialog();
    ~EmailSettingsDialog() override;

    // 1 when the file was written; 0 after telling the user why not.
    int save();

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

    tyxCheckBox& getSslBox() { return sslBox; }
    tyxTextField& getServerField() { return serverField; }
    tyxTextField& getPortField() { return portField; }
    tyxTextField& getAccountField() { return accountField; }
    tyxTextField& getPasswordField() { return passwordField; }
    tyxTextField& getConfirmationField() { return confirmationField; }
    tyxTextField& getFromField() { return fromField; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    const tyxButton& getHelpButton() const { return helpButton; }

    static tyxString helpText();

private:
    void onOk();

    tyxLabel serverLabel;
    tyxLabel portLabel;
    tyxLabel accountLabel;
    tyxLabel passwordLabel;
    tyxLabel confirmationLabel;
    tyxLabel fromLabel;
    tyxCheckBox sslBox;
    tyxTextField serverField;
    tyxTextField portField;
    tyxTextField accountField;
    tyxTextField passwordField;
    tyxTextField confirmationField;
    tyxTextField fromField;
    tyxButton helpButton;
    tyxButton okButton;
    tyxButton cancelButton;
    int built = 0;
};
