/*
 * Declares a dialog that owns its account panel and buttons by value, so they live exactly as long
 * as it does.
 */
#pragma once
#include "app/sales/App_AuthorizeDotNetSetupPanel.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"

// The card service account setup; a saved account is used from the next login on.
class App_PaymentGatewaySetupDialog : public tyxDialog {
public:
    App_PaymentGatewaySetupDialog();

    int getResult() const { return result; }
    App_AuthorizeDotNetSetupPanel& getAccountPanel() { return accountPanel; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

private:
    App_AuthorizeDotNetSetupPanel accountPanel;
    tyxButton saveButton;
    tyxButton cancelButton;
    // Becomes 1 only after the account panel has saved.
    int result = 0;
    // Set once the controls are in the content panel, so that reopening does not add them again.
    int built = 0;
};
