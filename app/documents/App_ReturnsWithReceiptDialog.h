#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// Placeholder until the screen is built.
class App_ReturnsWithReceiptDialog : public tyxDialog {
public:
    App_ReturnsWithReceiptDialog();
    int accepted = 0;
};
