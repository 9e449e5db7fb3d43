#pragma once
#include "framework/ui/tyxDialog.h"

// Placeholder until the screen is built.
class App_PurchaseOrderDialog : public tyxDialog {
public:
    App_PurchaseOrderDialog();
    int result = 0;
};
