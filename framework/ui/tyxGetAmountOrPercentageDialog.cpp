#include "framework/ui/tyxGetAmountOrPercentageDialog.h"

#include "framework/ui/tyxTablePanel.h"

tyxGetAmountOrPercentageDialog::tyxGetAmountOrPercentageDialog() = default;

void tyxGetAmountOrPercentageDialog::setAllowedRange(double newMinimum, double newMaximum, int newDecimals)
{
    if (newMaximum < newMinimum)
        return;
    minimum = newMinimum;
    maximum = newMaximum;
    decimals = newDecimals;
    amountField.setNumericMask(decimals);
    rangeText = u"[Min Value = " + tyxString::fromDouble(minimum, 0) + u"]  [Max Value = " +
                tyxString::fromDouble(maximum, 0) + u"]";
}

void tyxGetAmountOrPercentageDialog::buildContent(tyxTablePanel* panel)
{
    layOut(500, 250, {-1, -1, 100, 100}, {25, 25, 25, 25, 25, 15, 30});
    percentageLabel.setText(u"Percentage:");
    panel->add(&promptLabel, 0, 0, 4, 1);
    panel->add(&amountField, 0, 1, 2, 1);
    panel->add(&rangeLabel, 0, 2, 4, 1);
    panel->add(&percentageLabel, 0, 3, 4, 1);
    panel->add(&spinner, 0, 4, 2, 1);
    panel->add(&okButton, 2, 6, 1, 1);
    panel->add(&cancelButton, 3, 6, 1, 1);
}

void tyxGetAmountOrPercentageDialog::prepare()
{
    rangeLabel.setText(rangeText);
    const tyxString amount = amountField.getText();
    amountField.setNumericMask(2);
    amountField.setText(amount);
    const tyxString percentage = spinner.getText();
    spinner.setRange(0, 100, 1);
    spinner.setText(percentage);
    setFocusTo(&amountField);
}

bool tyxGetAmountOrPercentageDialog::validateInput()
{
    const double amount = amountField.getText().toDouble();
    const double percentage = spinner.getText().toDouble();
    if (amount > 0.01 && percentage >= 0.01) {
        showWarningMessage(u"Please enter an amount or a ratio, but not both.", u"Too many entries.");
        return false;
    }
    if (amount < minimum || amount > maximum) {
        showWarningMessage(u"Amount is outside of the allowed range.", u"Please enter a new amount.");
        return false;
    }
    return true;
}
