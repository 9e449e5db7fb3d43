#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// Placeholder until the screen is built.
class App_TimeoffDialog : public tyxDialog {
public:
    App_TimeoffDialog();
    int result = 0;
};
