#pragma once
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxRadioButton.h"
#include "framework/ui/tyxSeparator.h"
#include "framework/ui/tyxTextField.h"

// How the cash drawer opens: through the receipt printer, or by code bytes on a port.
// OK and Test Connection store the settings; a test then opens the drawer.
class App_CashDrawerSetupDialog : public tyxDialog {
public:
    App_CashDrawerSetupDialog();

    tyxCheckBox& getPrinterBox() { return printerBox; }
    tyxCheckBox& getOpenOnPaidBox() { return openOnPaidBox; }
    tyxCheckBox& getDrawerButtonBox() { return drawerButtonBox; }
    tyxRadioButton& getPortTypeGroup() { return portTypeGroup; }
    tyxComboBox& getPortList() { return portList; }
    tyxTextField& getCodesField() { return codesField; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    const tyxButton& getTestButton() const { return testButton; }

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

    bool saveCashDrawerSettings();
    void loadSettings();
    void applyEnablingRule();
    void onOk();
    void onTest();

private:
    void buildUi();
    // False, after telling the user which piece is wrong, when the codes text is refused.
    bool codesAccepted();

    tyxButton okButton;
    tyxButton cancelButton;
    tyxButton testButton;
    tyxCheckBox printerBox;
    tyxCheckBox openOnPaidBox;
    tyxCheckBox drawerButtonBox;
    tyxRadioButton portTypeGroup;
    tyxComboBox portList;
    tyxLabel codesCaption;
    tyxLabel exampleLabel;
    tyxLabel portCaption;
    tyxLabel portTypeCaption;
    tyxSeparator portSeparator;
    tyxSeparator plainSeparator;
    tyxTextField codesField;
    int built = 0;
};
