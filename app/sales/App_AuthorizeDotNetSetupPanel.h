#pragma once
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"

// The merchant account: login id, transaction key and the test-account flag, stored in the
// active PaymentGateway row. The key field is a password field that starts empty: left
// empty, a save keeps the stored key; typed, it replaces it. "Test Connection" sends one
// trial authorisation with the account as entered (the typed key, else the stored one).
class App_AuthorizeDotNetSetupPanel : public tyxTablePanel, public tyxActionHandler {
public:
    App_AuthorizeDotNetSetupPanel();

    bool load();
    bool save();
    void testConnection();

    tyxTextField& getLoginField() { return loginField; }
    tyxTextField& getKeyField() { return keyField; }
    tyxCheckBox& getTestAccountBox() { return testAccountBox; }
    const tyxButton& getTestButton() const { return testButton; }
    bool hasStoredKey() const { return !storedKey.isEmpty(); }

    void actionPerformed(ActionEvent& event) override;

private:
    tyxString keyToUse() const;

    tyxLabel titleLabel;
    tyxLabel loginCaption;
    tyxTextField loginField;
    tyxLabel keyCaption;
    tyxTextField keyField;
    tyxButton testButton;
    tyxCheckBox testAccountBox;
    // The key of the stored row, never shown.
    tyxString storedKey;
};
