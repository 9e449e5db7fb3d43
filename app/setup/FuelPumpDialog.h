#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxTextField.h"

// "Fuel Pump": one pump's number (trimmed), description and location. The opener fills the
// values (or leaves them empty to add), shows the dialog and reads them back when accepted.
// Nothing is stored here.
class FuelPumpDialog : public tyxDialog {
public:
    FuelPumpDialog();
    ~FuelPumpDialog() override;

    void windowOpened(WindowEvent& event) override;
    void actionPerformed(ActionEvent& event) override;
    void onAccept() override { checkEntry(); }
    void onCancel() override { cancel(); }

    void checkEntry();
    void cancel();

    tyxTextField& getPumpNoField() { return pumpNoField; }
    tyxTextField& getDescriptionField() { return descriptionField; }
    tyxTextField& getLocationField() { return locationField; }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

    tyxString pumpNo;
    tyxString description;
    tyxString location;
    bool accepted = false;

private:
    void buildUi();

    tyxTextField pumpNoField;
    tyxTextField descriptionField;
    tyxTextField locationField;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxFormLayout form;
};
