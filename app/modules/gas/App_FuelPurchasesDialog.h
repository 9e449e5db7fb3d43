#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// The fuel purchase invoices of one day, each written whole.
class App_FuelPurchasesDialog : public tyxDialog {
public:
    explicit App_FuelPurchasesDialog(const tyxString& date);

    void windowOpened(WindowEvent& event) override;

    // True when the dialog closed after a save.
    bool saved = false;

private:
    tyxString date;
};
