#pragma once
#include "app/search/SearchDialog.h"

// The serial-numbered units of one product (only those in stock when asked); the pick is the
// serial number.
class ProductPartSearchDialog : public SearchDialog {
public:
    ProductPartSearchDialog(const tyxString& productId, int inStockOnly);
};
