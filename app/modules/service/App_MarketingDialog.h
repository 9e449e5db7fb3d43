#pragma once
#include "framework/ui/tyxDialog.h"

// Placeholder: being built.
class App_MarketingDialog : public tyxDialog {
public:
    App_MarketingDialog();
    int result = 0;
};
