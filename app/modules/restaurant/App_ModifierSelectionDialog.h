#pragma once
#include "framework/core/tyxProperty.h"
#include "framework/ui/tyxDialog.h"

#include <vector>

// The modifiers chosen for an order line: read accepted, then result in order (name, price
// text).
class App_ModifierSelectionDialog : public tyxDialog {
public:
    App_ModifierSelectionDialog();
    ~App_ModifierSelectionDialog() override;

    int accepted = 0;
    std::vector<tyxProperty> result;
};
