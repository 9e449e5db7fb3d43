#include "app/catalogue/App_ReceivedInventoryHistoryDialog.h"

App_ReceivedInventoryHistoryDialog::App_ReceivedInventoryHistoryDialog() = default;
