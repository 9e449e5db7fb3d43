#pragma once
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxValueDialog.h"

// A number within limits (both allowed), typed with two decimals whatever the caller
// asks; a value outside them warns and keeps the dialog open.
class tyxGetNumberDialog : public tyxValueDialog {
public:
    tyxGetNumberDialog();
    // Nothing when maximum is below minimum.
    void setAllowedRange(double minimum, double maximum, int decimals);
    tyxMaskedField& getField() { return field; }
    tyxString getRangeText() const { return rangeText; }
    double getMinimum() const { return minimum; }
    double getMaximum() const { return maximum; }

protected:
    void buildContent(tyxTablePanel* panel) override;
    void prepare() override;
    bool validateInput() override;

private:
    double minimum = -1999999999;
    double maximum = 1999999999;
    int decimals = 2;
    tyxString rangeText;
    tyxMaskedField field;
    tyxLabel rangeLabel;
};
