#pragma once
#include "framework/ui/tyxDialog.h"

class App_ModifierSetupDialog : public tyxDialog {
public:
    App_ModifierSetupDialog();
    ~App_ModifierSetupDialog() override;

    int result = 0;
};
