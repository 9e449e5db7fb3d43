#pragma once
#include "framework/ui/tyxDialog.h"

// Placeholder until the screen is built.
class App_InventoryAdjustmentsDialog : public tyxDialog {
public:
    App_InventoryAdjustmentsDialog();
    int result = 0;
};
