#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// "Product Inventory": the stock receipts of one product.
class ProductInventoryDialog : public tyxDialog {
public:
    explicit ProductInventoryDialog(const tyxString& productId);
    ~ProductInventoryDialog() override;

    int result = 0;
};
