#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// One day's fuel sales per tank.
class App_FuelSalesDialog : public tyxDialog {
public:
    explicit App_FuelSalesDialog(const tyxString& date);

    void windowOpened(WindowEvent& event) override;

    // True when the dialog closed after a save.
    bool saved = false;

private:
    tyxString date;
};
