#include "app/modules/service/App_RepairOrderDialog.h"

App_RepairOrderDialog::App_RepairOrderDialog(const tyxString&) {}
