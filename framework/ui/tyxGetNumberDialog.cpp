#include "framework/ui/tyxGetNumberDialog.h"

#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextFieldHelper.h"

tyxGetNumberDialog::tyxGetNumberDialog() = default;

void tyxGetNumberDialog::setAllowedRange(double newMinimum, double newMaximum, int newDecimals)
{
    if (range.set(newMinimum, newMaximum, newDecimals, 2))
        field.setNumericMask(range.decimals);
}

void tyxGetNumberDialog::buildContent(tyxTablePanel* panel)
{
    layOut(500, 200, {150, -1, 100, 100}, {25, 25, 25, 15, 30});
    panel->add(&promptLabel, 0, 0, 4, 1);
    panel->add(&field, 0, 1, 1, 1);
    panel->add(&rangeLabel, 0, 2, 4, 1);
    panel->add(&okButton, 2, 4, 1, 1);
    panel->add(&cancelButton, 3, 4, 1, 1);
}

void tyxGetNumberDialog::prepare()
{
    rangeLabel.setText(range.text);
    // The field always takes two decimals, whatever the caller passed.
    const tyxString value = field.getText();
    field.setNumericMask(2, range.minimum < 0);
    field.setText(value);
    setFocusTo(&field);
}

bool tyxGetNumberDialog::validateInput()
{
    if (!tyxTextFieldHelper::isNumberText(field.getText(), 2, range.minimum < 0)) {
        showWarningMessage(u"Please enter a number", u"");
        return false;
    }
    const double value = field.getText().toDouble();
    if (range.isOutside(value)) {
        showWarningMessage(u"Value is outside of the allowed range.", u"Please enter a new value.");
        return false;
    }
    return true;
}
