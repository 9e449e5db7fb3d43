#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxDialog.h"

// "Product Parts": the serial-numbered units of one product.
class ProductPartsDialog : public tyxDialog {
public:
    explicit ProductPartsDialog(const tyxString& productId);
    ~ProductPartsDialog() override;

    int result = 0;
};
