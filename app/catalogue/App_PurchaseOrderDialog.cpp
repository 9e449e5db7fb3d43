#include "app/catalogue/App_PurchaseOrderDialog.h"

App_PurchaseOrderDialog::App_PurchaseOrderDialog() = default;
