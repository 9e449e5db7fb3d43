#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// Placeholder until the screen is built.
class App_LayawayPaymentsDialog : public tyxDialog {
public:
    explicit App_LayawayPaymentsDialog(const tyxString& layawayItemId);
    int paymentsChanged = 0;
};
