#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// One day's package price adjustments per product.
class App_PriceAdjustmentsDialog : public tyxDialog {
public:
    explicit App_PriceAdjustmentsDialog(const tyxString& date);

    void windowOpened(WindowEvent& event) override;

    // True when the dialog closed after a save.
    bool saved = false;

private:
    tyxString date;
};
