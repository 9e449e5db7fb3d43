#include "app/setup/FuelPumpDialog.h"

#include "framework/ui/tyxFormLayout.h"

FuelPumpDialog::FuelPumpDialog() : FuelEntryDialog(u"Fuel Pump", 500, 210)
{
    // The lengths of the stored columns, so what is typed is what is kept.
    pumpNoField.setMaxLength(20);
    descriptionField.setMaxLength(60);
    locationField.setMaxLength(40);
}

FuelPumpDialog::~FuelPumpDialog() = default;

void FuelPumpDialog::layOut(tyxFormLayout& layout)
{
    layout.columns({120, 100, tyxFormLayout::fill, 100, 100})
        .repeatRows(3, 25)
        .rows({20, 30})
        .fields({{0, u"Pump No:", &pumpNoField, 1},
                 {1, u"Description:", &descriptionField, 4},
                 {2, u"Location:", &locationField, 3}})
        .cells({{&okButton, 3, 4}, {&cancelButton, 4, 4}});
}

void FuelPumpDialog::showValues()
{
    pumpNoField.setText(pumpNo);
    descriptionField.setText(description);
    locationField.setText(location);
    setFocusTo(&pumpNoField);
}

void FuelPumpDialog::checkEntry()
{
    pumpNo = pumpNoField.getTrimmedText();
    description = descriptionField.getText();
    location = locationField.getText();
    if (pumpNo.isEmpty()) {
        showErrorMessage(u"Please enter the pump number", u"");
        return;
    }
    accept();
}
