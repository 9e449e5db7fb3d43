#include "app/setup/FuelPumpDialog.h"

#include "framework/ui/tyxTablePanel.h"

FuelPumpDialog::FuelPumpDialog()
{
    setUpButtons({{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
    // The lengths of the stored columns, so what is typed is what is kept.
    pumpNoField.setMaxLength(20);
    descriptionField.setMaxLength(60);
    locationField.setMaxLength(40);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

FuelPumpDialog::~FuelPumpDialog() = default;

void FuelPumpDialog::windowOpened(WindowEvent&) { buildUi(); }

void FuelPumpDialog::buildUi()
{
    setTitle(u"Fuel Pump");
    setSize(500, 210);
    setCentered(1);
    accepted = false;
    if (tyxTablePanel* content = getContentPanel(); content != nullptr && !form.isApplied())
        form.insets(20)
            .columns({120, 100, tyxFormLayout::fill, 100, 100})
            .repeatRows(3, 25)
            .rows({20, 30})
            .fields({{0, u"Pump No:", &pumpNoField, 1},
                     {1, u"Description:", &descriptionField, 4},
                     {2, u"Location:", &locationField, 3}})
            .cells({{&okButton, 3, 4}, {&cancelButton, 4, 4}})
            .applyTo(*content);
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
    accepted = true;
    dismiss();
}

void FuelPumpDialog::cancel()
{
    accepted = false;
    dismiss();
}

void FuelPumpDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        checkEntry();
    else if (event.sourceId == cancelButton.getId())
        cancel();
}
