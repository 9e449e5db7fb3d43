#include "app/catalogue/App_ReceivedInventoryDialog.h"

App_ReceivedInventoryDialog::App_ReceivedInventoryDialog() = default;
