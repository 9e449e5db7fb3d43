#pragma once
#include "app/search/SearchDialog.h"

// The products whose SKU holds a typed text, when more than one does.
class ProductPartialSkuSearchDialog : public SearchDialog {
public:
    explicit ProductPartialSkuSearchDialog(const tyxString& sku);
};
