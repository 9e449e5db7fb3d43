#pragma once
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxSpinner.h"
#include "framework/ui/tyxValueDialog.h"

// An amount or a whole percentage, not both; the amount must lie within the limits.
class tyxGetAmountOrPercentageDialog : public tyxValueDialog {
public:
    tyxGetAmountOrPercentageDialog();
    // Nothing when maximum is below minimum.
    void setAllowedRange(double minimum, double maximum, int decimals);
    tyxMaskedField& getAmountField() { return amountField; }
    tyxSpinner& getSpinner() { return spinner; }
    tyxString getRangeText() const { return rangeText; }

protected:
    void buildContent(tyxTablePanel* panel) override;
    void prepare() override;
    bool validateInput() override;

private:
    double minimum = -1999999999;
    double maximum = 1999999999;
    int decimals = 2;
    tyxString rangeText;
    tyxMaskedField amountField;
    tyxLabel rangeLabel;
    tyxLabel percentageLabel;
    tyxSpinner spinner;
};
