#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// Placeholder until the screen is built.
class App_ReturnsHistoryDialog : public tyxDialog {
public:
    App_ReturnsHistoryDialog();
    int accepted = 0;
};
