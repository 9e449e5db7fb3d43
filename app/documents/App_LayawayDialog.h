#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// Placeholder until the screen is built.
class App_LayawayDialog : public tyxDialog {
public:
    App_LayawayDialog();
    int result = 0;
};
