#pragma once
#include "app/search/SearchDialog.h"

// The catalogue picker, by product name.
class ProductSearchDialog : public SearchDialog {
public:
    ProductSearchDialog();
};
