#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// One day's store sales per product.
class App_GasStationStoreSalesDialog : public tyxDialog {
public:
    explicit App_GasStationStoreSalesDialog(const tyxString& date);

    void windowOpened(WindowEvent& event) override;

    // True when the dialog closed after a save.
    bool saved = false;

private:
    tyxString date;
};
