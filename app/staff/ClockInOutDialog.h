#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// Placeholder until the screen is built.
class ClockInOutDialog : public tyxDialog {
public:
    ClockInOutDialog();
    int result = 0;
};
