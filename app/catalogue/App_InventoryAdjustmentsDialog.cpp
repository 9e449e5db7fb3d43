#include "app/catalogue/App_InventoryAdjustmentsDialog.h"

App_InventoryAdjustmentsDialog::App_InventoryAdjustmentsDialog() = default;
