#pragma once
#include "framework/ui/tyxDialog.h"

// Placeholder: being built.
class App_GeneralRepair : public tyxDialog {
public:
    App_GeneralRepair(const tyxString& orderNumber, const tyxString& customerKey);
    bool saved = false;
};
