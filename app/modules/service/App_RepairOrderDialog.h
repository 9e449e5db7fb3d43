#pragma once
#include "framework/ui/tyxDialog.h"

// Placeholder: being built.
class App_RepairOrderDialog : public tyxDialog {
public:
    App_RepairOrderDialog(const tyxString& orderNumber);
    bool saved = false;
};
