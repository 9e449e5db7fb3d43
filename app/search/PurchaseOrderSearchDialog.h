#pragma once
#include "app/search/SearchDialog.h"

// Purchase orders, newest number first.
class PurchaseOrderSearchDialog : public SearchDialog {
public:
    PurchaseOrderSearchDialog();
};
