#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// Placeholder until the screen is built.
class EmployeeDialog : public tyxDialog {
public:
    EmployeeDialog(int selectMode);
    int chosen = 0;
    tyxString chosenKey;
    tyxString chosenName;
};
