#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// The cost break-down lines of one product.
class ProductCostingDialog : public tyxDialog {
public:
    explicit ProductCostingDialog(const tyxString& productId);
    ~ProductCostingDialog() override;

    int result = 0;
};
