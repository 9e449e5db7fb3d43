#pragma once
#include "app/setup/FuelEntryDialog.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxTextField.h"

// "Fuel Pump": one pump's number (trimmed), description and location. The opener fills the
// values (or leaves them empty to add), shows the dialog and reads them back when accepted.
// Nothing is stored here.
class FuelPumpDialog : public FuelEntryDialog {
public:
    FuelPumpDialog();
    ~FuelPumpDialog() override;

    void checkEntry() override;

    tyxTextField& getPumpNoField() { return pumpNoField; }
    tyxTextField& getDescriptionField() { return descriptionField; }
    tyxTextField& getLocationField() { return locationField; }

    tyxString pumpNo;
    tyxString description;
    tyxString location;

protected:
    void layOut(tyxFormLayout& layout) override;
    void showValues() override;

private:
    tyxTextField pumpNoField;
    tyxTextField descriptionField;
    tyxTextField locationField;
};
