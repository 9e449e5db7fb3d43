#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// Placeholder until the screen is built.
class PayrollDialog : public tyxDialog {
public:
    PayrollDialog();
    int result = 0;
};
