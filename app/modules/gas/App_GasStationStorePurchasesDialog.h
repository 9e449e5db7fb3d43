#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// The store's purchase invoices of one day, each written whole.
class App_GasStationStorePurchasesDialog : public tyxDialog {
public:
    explicit App_GasStationStorePurchasesDialog(const tyxString& date);

    void windowOpened(WindowEvent& event) override;

    // True when the dialog closed after a save.
    bool saved = false;

private:
    tyxString date;
};
