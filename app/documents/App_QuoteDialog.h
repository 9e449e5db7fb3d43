#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// Placeholder until the screen is built.
class App_QuoteDialog : public tyxDialog {
public:
    App_QuoteDialog();
    int result = 0;
};
