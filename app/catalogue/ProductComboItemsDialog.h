#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// The products that make up one combo, each with its quantity.
class ProductComboItemsDialog : public tyxDialog {
public:
    ProductComboItemsDialog(const tyxString& comboId, const tyxString& comboName);
    ~ProductComboItemsDialog() override;

    int result = 0;
};
