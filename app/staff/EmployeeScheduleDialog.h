#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// Placeholder until the screen is built.
class EmployeeScheduleDialog : public tyxDialog {
public:
    EmployeeScheduleDialog();
    int result = 0;
};
