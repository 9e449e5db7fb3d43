#include "app/documents/App_SalesCostDialog.h"

App_SalesCostDialog::App_SalesCostDialog() {}
