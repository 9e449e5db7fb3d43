#pragma once
#include "framework/ui/tyxDialog.h"

// Placeholder until the screen is built.
class App_ReceivedInventoryHistoryDialog : public tyxDialog {
public:
    App_ReceivedInventoryHistoryDialog();
    int result = 0;
};
