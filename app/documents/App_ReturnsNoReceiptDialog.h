#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// Placeholder until the screen is built.
class App_ReturnsNoReceiptDialog : public tyxDialog {
public:
    App_ReturnsNoReceiptDialog();
    int saved = 0;
};
