#pragma once
#include "framework/ui/tyxDialog.h"

// Placeholder until the screen is built.
class App_ReceivedInventoryDialog : public tyxDialog {
public:
    App_ReceivedInventoryDialog();
    int result = 0;
};
