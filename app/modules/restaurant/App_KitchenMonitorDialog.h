#pragma once
#include "framework/ui/tyxDialog.h"

class App_KitchenMonitorDialog : public tyxDialog {
public:
    App_KitchenMonitorDialog();
    ~App_KitchenMonitorDialog() override;

    int result = 0;
};
