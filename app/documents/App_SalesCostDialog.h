#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// Placeholder until the screen is built.
class App_SalesCostDialog : public tyxDialog {
public:
    App_SalesCostDialog();
    int accepted = 0;
};
